/*
 * Paints hair and outfit layers on their own and compares them pixel by pixel with the body or
 * with each other. Pictures of one scale and one region have the same size, so an index means the
 * same place in each of them. On this rest the tests that layers hide the default clothes and that
 * hair silhouettes are distinct, while the extent test compares amounts of ink.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "art/studio.h"
#include "assets/catalogue.h"
#include "assets/fighter_sprites.h"
#include "assets/layer_sprites.h"

namespace ember::art {
namespace {

// Alpha 201 and up counts as solid, which leaves out most of a smoothed edge.
bool isSolid(std::uint32_t pixel) {
    return pixel >> 24U > 200;
}

// Even the faintest pixel counts, unlike in isSolid.
std::ptrdiff_t inkIn(const Bitmap& bitmap) {
    return std::ranges::count_if(bitmap.pixels, [](std::uint32_t pixel) { return pixel != 0; });
}

/// The colours of the Challenger's vest, trousers, wraps, sash, shoes and cropped hair, where the light falls on them.
bool isTrainingGear(std::uint32_t pixel) {
    constexpr std::array colours{0x1fa8a0U, 0x38427cU, 0xf6ecd8U, 0xff7a26U, 0x4a3038U, 0x3a2428U};
    // Only fully opaque, exact matches count: 0x1fa8a0 has to appear as 0xff1fa8a0. Shaded or
    // smoothed pixels are passed over.
    return std::ranges::any_of(colours, [&](std::uint32_t colour) { return pixel == (colour | 0xff000000U); });
}

class Layers : public ::testing::Test {
protected:
    Bitmap picture(std::string_view prefix, std::string_view suffix, double frame, double scale,
                   const Box& part = fighterExtent) const {
        return studio_.paint(spriteNamed(layerSpriteName(prefix, suffix)), frame, scale, part);
    }

    /// The square pixels that one of two layers fills and the other does not.
    int silhouetteDifference(std::string_view prefix, std::string_view otherPrefix) const {
        const Bitmap a = picture(prefix, "Idle", 0, 1);
        const Bitmap b = picture(otherPrefix, "Idle", 0, 1);
        int count = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) count += isSolid(a.pixels[i]) != isSolid(b.pixels[i]) ? 1 : 0;
        return count;
    }

private:
    Studio studio_;
};

TEST_F(Layers, HideTheTrainingClothesAndTheCroppedHair) {
    constexpr double scale = 4;
    for (const char* suffix : {"Idle", "Left", "Right", "Block", "Combo1Attack2", "Combo1Attack5", "Damage4", "Dead"}) {
        const Bitmap body = picture("Base", suffix, 1, scale);
        // Without this guard a change of palette would leave no gear pixel to find, and the test
        // would pass without checking anything.
        ASSERT_GT(std::ranges::count_if(body.pixels, isTrainingGear), 1000) << "the Challenger has changed its colours";
        for (int choice = 1; choice < outfitCount; ++choice) {
            const Bitmap outfit = picture(outfitPrefix(choice), suffix, 1, scale);
            // A form also dyes the brows, which are the colour of the cropped hair.
            const Bitmap hair = picture(hairPrefix(choice, HairTag::Blue), suffix, 1, scale);
            int showing = 0;
            for (std::size_t i = 0; i < body.pixels.size(); ++i) {
                // A gear pixel shows if neither the outfit nor the hair is solid over it. Up to
                // two such pixels are tolerated.
                showing +=
                    isTrainingGear(body.pixels[i]) && !isSolid(outfit.pixels[i]) && !isSolid(hair.pixels[i]) ? 1 : 0;
            }
            EXPECT_LE(showing, 2) << suffix << " in hair style and outfit " << choice;
        }
    }
}

TEST_F(Layers, AreNotCutOffByTheirExtents) {
    for (const LayerFamily& family : layerFamilies()) {
        for (const auto& [suffix, frame] :
             {std::pair{"Entrance", 0}, {"Down", 1}, {"Special7", 8}, {"Damage4", 1}, {"Dead", 10}}) {
            const Box extent = spriteNamed(layerSpriteName(family.prefix, suffix)).extent;
            // Equal ink inside the extent and inside a larger box means that nothing was painted
            // beyond the extent.
            EXPECT_EQ(inkIn(picture(family.prefix, suffix, frame, 1, extent)),
                      inkIn(picture(family.prefix, suffix, frame, 1, Box::around({}, {200, 200}))))
                << family.prefix << suffix;
        }
    }
}

TEST_F(Layers, EveryHairStyleAndEveryFormOfItHasASilhouetteOfItsOwn) {
    constexpr int obvious = 30;
    for (int style = 1; style < hairStyleCount; ++style) {
        const std::string plain = hairPrefix(style, HairTag::None);
        for (const LayerFamily& other : layerFamilies()) {
            // Exactly one of the two conditions must hold. That picks the forms of the same style
            // and the plain versions of other styles, and leaves out the plain style itself as
            // well as the forms of other styles.
            const bool isRival = (other.hairStyle == style) != (other.tag == HairTag::None);
            if (other.outfit == 0 && isRival) {
                // More than 30 pixels at scale 1 must be solid in one silhouette and not in the
                // other.
                EXPECT_GT(silhouetteDifference(plain, other.prefix), obvious) << plain << " and " << other.prefix;
            }
        }
    }
}

} // namespace
} // namespace ember::art
