// Where the screens' rules and their pictures must fit together.

#include <gtest/gtest.h>

#include "art/lettering.h"
#include "frontend/customisation.h"
#include "frontend/main_menu.h"
#include "whole_game/whole_game.h"

namespace ember::testing {
namespace {

double rightEndOf(const RecordingCanvas::DrawnLine& line) {
    return line.corner.x + art::widthOf(line.text, {.size = line.font->size});
}

TEST(Layout, EverySpecialsNameSitsCentredBetweenItsControls) {
    WholeGame g;
    const double middle = (g.placeOf(objSpecial1Minus).x + g.placeOf(objSpecial1Plus).x) / 2;
    for (int choice = 0; choice < 5; ++choice) {
        const auto labels = g.draw().lines;
        ASSERT_EQ(labels.size(), 2U);
        for (const auto& label : labels) {
            EXPECT_NEAR((label.corner.x + rightEndOf(label)) / 2, middle, 7) << label.text;
        }
        g.press(objSpecial1Plus);
        g.press(objSpecial2Plus);
    }
}

TEST(Layout, TheCreditsKeepToTheirColumn) {
    WholeGame g;
    g.press(objCredits);
    g.draw();
    const auto lines = g.draw().lines;
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) EXPECT_LT(rightEndOf(line), 430) << line.text;
}

} // namespace
} // namespace ember::testing
