// Where the screens' rules and their pictures must fit together.

#include <gtest/gtest.h>

#include <climits>

#include "art/lettering.h"
#include "art/studio.h"
#include "assets/catalogue.h"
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

/// Finer than the screen's pixels, so that a margin is measured to a quarter of one.
constexpr double fine = 4;

/// Where the bitmap is not clear, about the origin of what was painted.
Box inkOf(const Bitmap& bitmap) {
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            if (bitmap.pixels[std::size_t(row) * bitmap.width + column] >> 24 == 0) continue;
            left = std::min(left, column);
            right = std::max(right, column + 1);
            top = std::min(top, row);
            bottom = std::max(bottom, row + 1);
        }
    }
    if (left > right) return {};
    return Box{double(left), double(top), double(right), double(bottom)}
        .shifted({double(bitmap.left), double(bitmap.top)})
        .scaled(1 / fine);
}

Box inkOf(const art::Studio& studio, const Sprite& sprite, int frame) {
    return inkOf(studio.paint(sprite, frame, fine, sprite.extent));
}

/// How far the words stay inside the field at their closest.
double marginOf(const Box& words, const Box& field) {
    return std::min(
        {words.left - field.left, field.right - words.right, words.top - field.top, field.bottom - words.bottom});
}

TEST(Layout, EveryChoiceIsWrittenWellInsideItsField) {
    constexpr double room = 4;
    const art::Studio studio;
    const Sprite& field = spriteNamed("sprLabel");
    const Box fieldInk = inkOf(studio, field, 0);

    for (const char* choices : {"sprHairChoice", "sprOutfitChoice"}) {
        const Sprite& names = spriteNamed(choices);
        for (int frame = 0; frame < names.frames; ++frame) {
            EXPECT_GE(marginOf(inkOf(studio, names, frame), fieldInk), room) << choices << ' ' << frame;
        }
    }

    // The specials' names are written over their fields, each at a point of its own.
    WholeGame g;
    for (int choice = 0; choice < 5; ++choice) {
        const RecordingCanvas frame = g.draw();
        ASSERT_EQ(frame.lines.size(), 2U);
        for (const auto& line : frame.lines) {
            const auto under = std::ranges::find_if(frame.sprites, [&](const RecordingCanvas::DrawnSprite& drawn) {
                return drawn.sprite == &field && fieldInk.shifted(drawn.transform.position).contains(line.corner);
            });
            ASSERT_NE(under, frame.sprites.end()) << line.text;
            const Box words = inkOf(studio.letter(line.text, *line.font, fine)).shifted(line.corner);
            EXPECT_GE(marginOf(words, fieldInk.shifted(under->transform.position)), room) << line.text;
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
