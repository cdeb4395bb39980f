#pragma once

#include <vector>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/picture_cache.h"

namespace ember::sdl {

/// Draws a sprite as those of its tiles that are in sight, each from its own picture: a frame shows exactly what its
/// step draws, and waits for what is not painted yet. What may come into sight next is painted ahead, so that it
/// seldom has to: the next pictures of each animation, scenery around the view, and what the room expects.
class Tiler {
public:
    Tiler(PictureCache& cache, DrawList& list) : cache_(cache), list_(list) {}

    /// The placement leads from the sprite's pixels to the device's. `scale` is the one to paint at.
    void draw(const Sprite& sprite, int picture, float scale, const Placement& placement);
    /// Has every tile of `count` of the sprite's pictures from `first` on, at `scale`, painted ahead and kept through
    /// this frame.
    void expect(const Sprite& sprite, float scale, int first, int count);

private:
    void paintAhead(const std::vector<Tile>& tiles);

    PictureCache& cache_;
    DrawList& list_;
};

} // namespace ember::sdl
