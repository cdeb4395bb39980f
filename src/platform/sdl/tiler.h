#pragma once

#include <deque>
#include <unordered_map>
#include <utility>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/picture_cache.h"

namespace ember::sdl {

/// Draws a sprite as those of its tiles that are in sight, and sees to it that frames seldom wait for a painter: what
/// may come into sight next is painted ahead, and a tile that is not painted yet is shown from something that is until
/// it is: the same picture at an earlier scale, or else one of the few pictures before it. Only a picture of which
/// nothing was ever painted is waited for.
class Tiler {
public:
    Tiler(PictureCache& cache, DrawList& list) : cache_(cache), list_(list) {}

    /// The placement leads from the sprite's pixels to the device's. `scale` is the one to paint at.
    void draw(const Sprite& sprite, int picture, float scale, const Placement& placement);
    /// How many tiles were shown by a stand-in since the last call.
    int takeStandIns() { return std::exchange(standIns_, 0); }

private:
    void paintAhead(const std::vector<Tile>& tiles);
    void drawTile(const Tile& tile, Placement placement);
    /// False if no other scale has all of the tile's area ready.
    bool drawAtAnotherScale(const TileGrid& grid, const Tile& tile, const Placement& placement);
    /// False if none of the few pictures before it is ready at this scale.
    bool drawAnEarlierPicture(const Tile& tile, const Placement& placement);
    void remember(const Sprite& sprite, float scale);

    PictureCache& cache_;
    DrawList& list_;
    std::deque<float> recentScales_; ///< of large pictures, latest first
    /// The scale that each sprite was drawn at before the one that it is drawn at now.
    std::unordered_map<const Sprite*, std::pair<float, float>> scalesOf_;
    int standIns_ = 0;
};

} // namespace ember::sdl
