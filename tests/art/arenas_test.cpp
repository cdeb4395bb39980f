/*
 * Paints each map's scenery once whole and again as a ten by ten grid of tiles, then checks that
 * the tiles show the same picture without holes. A tile passes with zero flaws, so one see-through
 * or visibly different pixel fails it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "art/studio.h"
#include "assets/arena.h"
#include "assets/catalogue.h"

namespace ember::art {
namespace {

int channelGap(std::uint32_t a, std::uint32_t b) {
    int widest = 0;
    // The bytes become int before subtraction because unsigned values would wrap: 0x10 against
    // 0x14 must give 4, not a huge number.
    for (const unsigned shift : {0U, 8U, 16U, 24U}) {
        widest =
            std::max(widest, std::abs(static_cast<int>(a >> shift & 0xffU) - static_cast<int>(b >> shift & 0xffU)));
    }
    return widest;
}

/// How many pixels of `tile` let the void through, or differ visibly from the same pixels of `whole`.
int flawsIn(const Bitmap& tile, const Bitmap& whole) {
    // Cairo rounds an edge a little differently where a tile cuts it.
    constexpr int unnoticed = 12;
    int flaws = 0;
    for (int y = 0; y < tile.height; ++y) {
        for (int x = 0; x < tile.width; ++x) {
            const std::uint32_t pixel = tile.pixels[y * tile.width + x];
            // Both bitmaps carry their own offset, so the tile must lie inside the whole. With a
            // whole 100 wide at 0, 0 and a tile at left 10, top 20, tile pixel x 3, y 1 is index
            // 21 * 100 + 13 = 2113.
            const int inWhole = (tile.top - whole.top + y) * whole.width + tile.left - whole.left + x;
            if (pixel >> 24U != 0xffU || channelGap(pixel, whole.pixels[inWhole]) > unnoticed) ++flaws;
        }
    }
    return flaws;
}

TEST(Arenas, TilesJoinIntoThePicturePaintedWhole) {
    constexpr double scale = 1;
    constexpr Vec tileSize{arena::viewable.width() / 10, arena::viewable.height() / 10};
    const Studio studio;
    for (int map = 0; map < arena::mapCount; ++map) {
        const Sprite& sprite = spriteNamed(arena::sceneryName(map));
        const Bitmap whole = studio.paint(sprite, 0, scale, sprite.extent);
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 10; ++column) {
                const Vec corner{sprite.extent.left + column * tileSize.x, sprite.extent.top + row * tileSize.y};
                EXPECT_EQ(flawsIn(studio.paint(sprite, 0, scale, Box::sized(corner, tileSize)), whole), 0)
                    << sprite.name << " at " << corner.x << ", " << corner.y;
            }
        }
    }
}

} // namespace
} // namespace ember::art
