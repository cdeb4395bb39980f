#pragma once

#include <deque>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/picture_cache.h"

namespace ember::sdl {

/// Draws a sprite as those of its tiles that are in sight, and sees to it that frames seldom wait for a painter: what
/// may come into sight next is painted ahead, and a tile that is not ready at a new scale is shown
/// from an earlier scale until it is.
class Tiler {
public:
    Tiler(PictureCache& cache, DrawList& list) : cache_(cache), list_(list) {}

    /// The placement leads from the sprite's pixels to the device's. `scale` is the one to paint at.
    void draw(const Sprite& sprite, int picture, float scale, const Placement& placement);

private:
    void paintAhead(const std::vector<Tile>& tiles);
    void drawTile(const Tile& tile, Placement placement);
    /// False if no other scale has all of the tile's area ready.
    bool drawStandIn(const TileGrid& grid, const Tile& tile, Placement placement);
    void remember(float scale);

    PictureCache& cache_;
    DrawList& list_;
    std::deque<float> recentScales_; ///< of large pictures, latest first
};

} // namespace ember::sdl
