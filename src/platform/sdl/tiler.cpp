#include "platform/sdl/tiler.h"

#include <algorithm>

#include "platform/sdl/pixels.h"

namespace ember::sdl {
namespace {

constexpr std::size_t scalesRemembered = 4;

/// An animation seldom moves on by more pictures than this in one step.
constexpr int picturesAhead = 2;

/// How far around the view a large picture is painted ahead, as a share of the view. A teleport or a close-up moves
/// the view sideways by up to half its width at once; up and down it moves less.
constexpr Vec lookAround{0.5, 0.25};

} // namespace

void Tiler::draw(const Sprite& sprite, int picture, float scale, const Placement& placement) {
    const TileGrid grid(sprite, scale);
    const Box inSight = placement.partInSight();
    if (!inSight.overlaps(sprite.extent)) return;

    if (!grid.isOnePiece()) {
        remember(scale);
        const Vec margin{inSight.width() * lookAround.x, inSight.height() * lookAround.y};
        paintAhead(grid.tilesOver(inSight.grown(margin), picture));
    }
    for (int later = picture + picturesAhead; later > picture; --later) {
        paintAhead(grid.tilesOver(inSight, later % (sprite.frames * sprite.picturesPerFrame)));
    }
    for (const Tile& tile : grid.tilesOver(inSight, picture)) {
        if (!cache_.hasReady(tile) && drawStandIn(grid, tile, placement)) {
            paintAhead({tile});
        } else {
            drawTile(tile, placement);
        }
    }
}

void Tiler::paintAhead(const std::vector<Tile>& tiles) {
    for (const Tile& tile : tiles) cache_.paintAhead(cache_.pictureOf(tile));
}

void Tiler::drawTile(const Tile& tile, Placement placement) {
    Picture& picture = cache_.pictureOf(tile);
    cache_.paintNow(picture);
    placement.transform.scale = placement.transform.scale * (1.0 / tile.scale);
    list_.add(picture, placement);
}

bool Tiler::drawStandIn(const TileGrid& grid, const Tile& tile, Placement placement) {
    if (placement.transform.angle != 0) return false;
    const Box area = grid.pixelsOf(tile).scaled(1.0 / tile.scale);
    placement.clip = placement.clip.within(snapped(area, placement.transform));
    for (const float scale : recentScales_) {
        const auto others = TileGrid(*tile.sprite, scale).tilesOver(placement.partInSight(), tile.picture);
        if (!std::ranges::all_of(others, [&](const Tile& other) { return cache_.hasReady(other); })) continue;
        for (const Tile& other : others) drawTile(other, placement);
        return true;
    }
    return false;
}

void Tiler::remember(float scale) {
    std::erase(recentScales_, scale);
    recentScales_.push_front(scale);
    if (recentScales_.size() > scalesRemembered) recentScales_.pop_back();
}

} // namespace ember::sdl
