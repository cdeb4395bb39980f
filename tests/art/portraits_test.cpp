/*
 * Paints each roster portrait and checks that it is opaque throughout and unlike the others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "art/studio.h"
#include "assets/catalogue.h"
#include "assets/portrait_sprites.h"

namespace ember::art {
namespace {

TEST(Portraits, EachRosterFighterHasAnOpaqueFaceOfItsOwn) {
    const Studio studio;
    // A set drops equal pixel lists, so two identical faces would leave it smaller than the
    // roster.
    std::set<std::vector<std::uint32_t>> faces;
    for (const std::string_view prefix : portraitPrefixes) {
        const Bitmap face = studio.paint(spriteNamed(std::string(prefix) + "Face"), 0, 1, faceBox);
        EXPECT_TRUE(std::ranges::all_of(face.pixels, [](std::uint32_t pixel) { return pixel >> 24U == 0xffU; }))
            << prefix;
        faces.insert(face.pixels);
    }
    EXPECT_EQ(faces.size(), portraitPrefixes.size());
}

} // namespace
} // namespace ember::art
