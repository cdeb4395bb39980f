#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/picture_cache.h"

namespace ember::sdl {

/// Draws a sprite as those of its tiles that are in sight, and sees to it that frames do not wait for a painter: what
/// may come into sight next is painted ahead, and a tile that is not painted yet is shown from something that is until
/// it is: the same picture at an earlier scale, or else one of the few pictures before it, or else, for a sprite in one
/// piece, what the same drawing of the same instance showed in the last frame, such as a fighter's pose before the one
/// that it takes now. An instance's tile for which nothing stands in, such as the first picture of an effect, shows a
/// frame or two late. Only the room's backdrop, and every picture of a room's first frame, is waited for.
class Tiler {
public:
    Tiler(PictureCache& cache, DrawList& list) : cache_(cache), list_(list) {}

    /// Whose drawings follow: every drawing of an instance is known by its place among them.
    void drawingsOf(std::uint64_t room, std::uint64_t drawer) {
        room_ = room;
        drawer_ = drawer;
        drawing_ = -1;
    }
    /// Comes before each drawing, also one that shows nothing, and so before `draw`.
    void nextDrawing() { ++drawing_; }
    /// The placement leads from the sprite's pixels to the device's. `scale` is the one to paint at.
    void draw(const Sprite& sprite, int picture, float scale, const Placement& placement);
    /// Answers how many tiles were shown by a stand-in in the frame.
    int endFrame();

private:
    void paintAhead(const std::vector<Tile>& tiles);
    void drawTile(const Tile& tile, Placement placement);
    /// False if no other scale has all of the tile's area ready.
    bool drawAtAnotherScale(const TileGrid& grid, const Tile& tile, const Placement& placement);
    /// False if none of the few pictures before it is ready at this scale.
    bool drawAnEarlierPicture(const Tile& tile, const Placement& placement);
    /// False if the drawing showed nothing ready in the last frame that has the sprite's shape.
    bool drawWhatWasShownBefore(const Sprite& sprite, const Placement& placement);
    void remember(const Sprite& sprite, float scale);
    /// The drawings of this frame are of the room whose instances drew in the last one.
    bool roomGoesOn() const { return room_ == roomBefore_; }

    PictureCache& cache_;
    DrawList& list_;
    std::deque<float> recentScales_; ///< of large pictures, latest first
    /// The scale that each sprite was drawn at before the one that it is drawn at now.
    std::unordered_map<const Sprite*, std::pair<float, float>> scalesOf_;
    int standIns_ = 0;

    std::uint64_t drawer_ = 0;
    std::uint64_t room_ = 0;
    std::uint64_t roomBefore_ = 0; ///< whose instances drew in the last frame
    int drawing_ = -1;
    /// What each drawing of a sprite in one piece showed, by drawer and place: in the last frame and in this one.
    std::unordered_map<std::uint64_t, std::vector<std::optional<Tile>>> shownBefore_;
    std::unordered_map<std::uint64_t, std::vector<std::optional<Tile>>> shownNow_;
    std::optional<Tile> lastDrawn_;
};

} // namespace ember::sdl
