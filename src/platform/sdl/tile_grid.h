#pragma once

#include <compare>
#include <vector>

#include "platform/media.h"

namespace ember::sdl {

/// A part of one picture of a sprite, at one scale. The only tile of a small picture is all of it.
struct Tile {
    const Sprite* sprite;
    int picture;
    float scale; ///< bitmap pixels to the sprite's one
    int column;
    int row;

    friend auto operator<=>(const Tile&, const Tile&) = default; // NOLINT(modernize-use-nullptr)
};

/// How a sprite's pictures are cut up at one scale.
class TileGrid {
public:
    TileGrid(const Sprite& sprite, float scale);

    bool isOnePiece() const;

    /// The tiles that show any of `part`, which is in the sprite's pixels.
    std::vector<Tile> tilesOver(const Box& part, int picture) const;
    /// The bitmap pixels that a tile shows.
    Box pixelsOf(const Tile& tile) const;
    /// What to paint for a tile, in the sprite's pixels. It overlaps its neighbours, so that filtering leaves no seam.
    Box partToPaint(const Tile& tile) const;

private:
    const Sprite* sprite_;
    float scale_;
    Box pixels_;
    Vec tileSize_;
};

} // namespace ember::sdl
