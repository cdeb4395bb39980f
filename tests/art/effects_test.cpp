/*
 * Checks the effect sprites by the opacity of chosen regions: nothing noticeable just outside an
 * extent, trails uniform along their length, and auras faint over the fighter's face and chest.
 * The fixture owns the studio that paints each region.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "art/studio.h"
#include "assets/catalogue.h"

namespace ember::art {
namespace {

class Effects : public testing::Test {
protected:
    /// The opacity, from 0 to 1, of the most opaque pixel in `part`.
    double peakOpacity(const Sprite& sprite, double frame, const Box& part, double scale = 1) const {
        // Alpha is the top byte, so the largest packed pixel is also the most opaque one and no
        // separate alpha scan is needed. An alpha of 128 gives about 0.5. The region must yield at
        // least one pixel.
        return (std::ranges::max(studio.paint(sprite, frame, scale, part).pixels) >> 24U) / 255.0;
    }

    const Studio studio;
};

TEST_F(Effects, NoneIsCutOffByItsExtent) {
    for (const Sprite& listed : sections::effectSprites()) {
        const Sprite& sprite = spriteNamed(listed.name);
        const bool bleeds = sprite.name == "sSpecialWall" || sprite.name == "sFlash";
        if (bleeds || sprite.name.find("Trail") != std::string::npos) continue;
        const auto [left, top, right, bottom] = sprite.extent;
        for (int frame = 0; frame < sprite.frames; ++frame) {
            // Four strips, one unit thick, lie against the outer sides of the extent. Alpha 25
            // (0.098) still passes there and 26 (0.102) fails.
            for (const Box& outside : {Box{left - 1, top, left, bottom}, Box{right, top, right + 1, bottom},
                                       Box{left, top - 1, right, top}, Box{left, bottom, right, bottom + 1}}) {
                EXPECT_LT(peakOpacity(sprite, frame, outside), 0.1) << sprite.name << " frame " << frame;
            }
        }
    }
}

TEST_F(Effects, TrailsAreTheSameAllAlongSoThatTheyCanBeStretched) {
    for (const Sprite& sprite : allSprites()) {
        if (sprite.name.find("Trail") == std::string::npos) continue;
        // Two one-unit slices, 31 units apart, must match bit for bit.
        EXPECT_EQ(studio.paint(sprite, 1, 2, {0, -18, 1, 18}).pixels,
                  studio.paint(sprite, 1, 2, {31, -18, 32, 18}).pixels)
            << sprite.name;
    }
}

TEST_F(Effects, AurasLeaveTheFighterVisible) {
    constexpr Box faceAndChest{-8, -22, 8, 8};
    for (const Sprite& sprite : allSprites()) {
        if (!sprite.name.starts_with('s') || sprite.name.find("Aura") == std::string::npos) continue;
        // Frames 0 to 2 are exempt from the limit.
        for (int frame = 3; frame < sprite.frames; ++frame) {
            EXPECT_LT(peakOpacity(sprite, frame, faceAndChest), 0.3) << sprite.name << " frame " << frame;
        }
    }
}

} // namespace
} // namespace ember::art
