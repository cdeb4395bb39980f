/*
 * Cuts a sprite's picture, scaled to bitmap pixels, into tiles numbered by column and row from its
 * top left. The constructor fixes the tile size, from which both the search for tiles and their
 * boxes are worked out. Tiles carry the sprite's address, so the sprite must outlive them.
 */
#include "platform/sdl/tile_grid.h"

#include "platform/sdl/pixels.h"

namespace ember::sdl {
namespace {

// In bitmap pixels. Each tile runs the painter anew, so smaller tiles cost more in all; larger ones share out badly.
constexpr double tileSide = 384;
constexpr double largestPieceArea = 640 * 640;
constexpr double longestPieceSide = 2048;

// Both limits must hold: 2048 x 200 stays whole, 2049 x 100 is cut up.
Vec tileSizeFor(Vec size) {
    const bool small = size.x * size.y <= largestPieceArea && std::max(size.x, size.y) <= longestPieceSide;
    return small ? size : Vec{tileSide, tileSide};
}

} // namespace

TileGrid::TileGrid(const Sprite& sprite, float scale)
    : sprite_(&sprite),
      scale_(scale),
      pixels_(wholePixelsAround(sprite.extent.scaled(scale))),
      tileSize_(tileSizeFor(pixels_.size())) {}

bool TileGrid::isOnePiece() const {
    return tileSize_ == pixels_.size();
}

std::vector<Tile> TileGrid::tilesOver(const Box& part, int picture) const {
    const Box wanted = wholePixelsAround(part.scaled(scale_)).within(pixels_).shifted({-pixels_.left, -pixels_.top});
    std::vector<Tile> tiles;
    // This also keeps a sprite without area, whose tile size is zero, from the divisions below.
    if (wanted.empty()) return tiles;
    // Rows from 400 to 800 lie in tiles 1 and 2, since tile 3 starts at 1152.
    for (int row = static_cast<int>(wanted.top / tileSize_.y); row * tileSize_.y < wanted.bottom; ++row) {
        for (int column = static_cast<int>(wanted.left / tileSize_.x); column * tileSize_.x < wanted.right; ++column) {
            tiles.push_back({sprite_, picture, scale_, column, row});
        }
    }
    return tiles;
}

Box TileGrid::pixelsOf(const Tile& tile) const {
    const Vec corner{pixels_.left + tile.column * tileSize_.x, pixels_.top + tile.row * tileSize_.y};
    // The last column and row are cut short: at a width of 1000, column 2 starts at 768 and is 232
    // wide.
    return Box::sized(corner, tileSize_).within(pixels_);
}

Box TileGrid::partToPaint(const Tile& tile) const {
    return pixelsOf(tile).grown({1, 1}).within(pixels_).scaled(1.0 / scale_);
}

} // namespace ember::sdl
