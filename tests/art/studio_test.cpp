/*
 * Smoke tests for the studio: sprites with an extent leave a mark, name sprites grow away from
 * their origin, and lettering starts at its top left corner.
 */
#include "art/studio.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "assets/catalogue.h"
#include "assets/screen_layout.h"

namespace ember::art {
namespace {

bool showsAnything(const Bitmap& bitmap) {
    return std::ranges::any_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel != 0; });
}

TEST(Studio, EverySpriteWithAnExtentPaintsSomething) {
    const Studio studio;
    for (const Sprite& sprite : allSprites()) {
        if (sprite.extent.empty()) continue;
        // Scales the longer side to 48 pixels, so 96 by 24 is painted at 0.5 as 48 by 12. Skipping
        // empty extents first also avoids a division by zero.
        const double thumbnail = 48 / std::max(sprite.extent.width(), sprite.extent.height());
        const int middleFrame = sprite.frames / 2;
        EXPECT_TRUE(showsAnything(studio.paint(sprite, middleFrame, thumbnail, sprite.extent))) << sprite.name;
    }
}

TEST(Studio, ANameOfAnyLengthCanStartOrEndAtItsOrigin) {
    const Studio studio;
    for (const Sprite& sprite : allSprites()) {
        if (!sprite.name.ends_with("Name")) continue;
        SCOPED_TRACE(sprite.name);
        // The sign mirrors the probes: a Start name has ink at 2 and none at -5, an End name has
        // ink at -2 and none at 5.
        for (const auto& [anchor, way] : {std::pair{NameAnchor::Start, 1.0}, {NameAnchor::End, -1.0}}) {
            const auto isInkAt = [&, frame = frameOf(anchor)](double x) {
                return showsAnything(studio.paint(sprite, frame, 1, Box::around({x, 0}, {2, 28})));
            };
            EXPECT_TRUE(isInkAt(2 * way));
            EXPECT_FALSE(isInkAt(-5 * way));
            EXPECT_FALSE(isInkAt(sprite.extent.right * way)) << "cut off";
        }
    }
}

TEST(Studio, LettersTextFromItsTopLeftCorner) {
    const Bitmap line = Studio().letter("Emberfist", {"test", 20, 24}, 2);
    EXPECT_TRUE(showsAnything(line));
    EXPECT_GT(line.left + line.width, 120);
    // The 24 given in the style doubles to 48 pixels at scale 2.
    EXPECT_GE(line.top + line.height, 48);
}

} // namespace
} // namespace ember::art
