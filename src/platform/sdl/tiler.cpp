#include "platform/sdl/tiler.h"

#include <algorithm>

namespace ember::sdl {
namespace {

/// An animation seldom moves on by more pictures than this in one step.
constexpr int picturesAhead = 3;

/// How far around the view a large picture is painted ahead, as a share of the view. A teleport or a close-up moves
/// the view sideways by up to half its width at once; up and down it moves less.
constexpr Vec lookAround{0.5, 0.25};

} // namespace

void Tiler::draw(const Sprite& sprite, int picture, float scale, const Placement& placement) {
    const TileGrid grid(sprite, scale);
    const Box inSight = placement.partInSight();
    if (!inSight.overlaps(sprite.extent)) return;

    if (!grid.isOnePiece()) {
        const Vec margin{inSight.width() * lookAround.x, inSight.height() * lookAround.y};
        paintAhead(grid.tilesOver(inSight.grown(margin), picture));
    }
    for (int later = picture + picturesAhead; later > picture; --later) {
        paintAhead(grid.tilesOver(inSight, later % (sprite.frames * sprite.picturesPerFrame)));
    }
    for (const Tile& tile : grid.tilesOver(inSight, picture)) {
        Picture& shown = cache_.pictureOf(tile);
        cache_.paintNow(shown);
        Placement own = placement;
        own.transform.scale = placement.transform.scale * (1.0 / tile.scale);
        list_.add(shown, own);
    }
}

void Tiler::expect(const Sprite& sprite, float scale, int first, int count) {
    const TileGrid grid(sprite, scale);
    const int end = std::min(first + count, sprite.frames * sprite.picturesPerFrame);
    // After the next pictures of what shows, which a frame may want sooner.
    for (int picture = std::max(first, 0); picture < end; ++picture) {
        for (const Tile& tile : grid.tilesOver(sprite.extent, picture)) cache_.paintSometime(cache_.pictureOf(tile));
    }
}

void Tiler::paintAhead(const std::vector<Tile>& tiles) {
    for (const Tile& tile : tiles) cache_.paintAhead(cache_.pictureOf(tile));
}

} // namespace ember::sdl
