// Where the screens' rules and their pictures must fit together.

#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "art/lettering.h"
#include "art/studio.h"
#include "assets/arena.h"
#include "assets/catalogue.h"
#include "assets/touch_layout.h"
#include "frontend/customisation.h"
#include "frontend/main_menu.h"
#include "opponents/opponents.h"
#include "overlays/layers.h"
#include "platform/viewport.h"
#include "roster/roster.h"
#include "support/fight.h"
#include "whole_game/whole_game.h"

namespace ember::testing {
namespace {

// The corner is the line's left end, and the width follows from the text and the font's size
// alone.
double rightEndOf(const RecordingCanvas::DrawnLine& line) {
    return line.corner.x + art::widthOf(line.text, {.size = line.font->size});
}

TEST(Layout, EverySpecialsNameSitsCentredBetweenItsControls) {
    WholeGame g;
    // Taken from the first special's controls but applied to both labels, so the second special's
    // must sit in the same columns.
    const double middle = (g.placeOf(objSpecial1Minus).x + g.placeOf(objSpecial1Plus).x) / 2;
    // Both specials move on together, so five rounds show each of the five names in both places.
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
    // The edges start inside out, so the first inked pixel replaces all four. If there is none,
    // `left` stays above `right` and the box comes back empty.
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            // The top eight bits are the alpha, so even the faintest edge of a stroke counts as
            // ink.
            if (bitmap.pixels[std::size_t(row) * bitmap.width + column] >> 24 == 0) continue;
            left = std::min(left, column);
            // Right and bottom lie just past the last pixel: a single dot in column 3 spans 3 to
            // 4.
            right = std::max(right, column + 1);
            top = std::min(top, row);
            bottom = std::max(bottom, row + 1);
        }
    }
    if (left > right) return {};
    // The bitmap's offset is in painted pixels, so it is added before the scaling. With a `left`
    // of -50, column 10 is at -40, which is -10 in the sprite's own measures.
    return Box{double(left), double(top), double(right), double(bottom)}
        .shifted({double(bitmap.left), double(bitmap.top)})
        .scaled(1 / fine);
}

// Painted at `fine`, the scale that the other `inkOf` divides out again.
Box inkOf(const art::Studio& studio, const Sprite& sprite, int frame) {
    return inkOf(studio.paint(sprite, frame, fine, sprite.extent));
}

/// How far the words stay inside the field at their closest.
double marginOf(const Box& words, const Box& field) {
    // The smallest of the four gaps. A field from 0 to 100 with words from 4 to 97 gives 3 at
    // best, and words that stick out on any side give a negative margin.
    return std::min(
        {words.left - field.left, field.right - words.right, words.top - field.top, field.bottom - words.bottom});
}

TEST(Layout, EveryChoiceIsWrittenWellInsideItsField) {
    constexpr double room = 4;
    const art::Studio studio;
    const Sprite& field = spriteNamed("sprLabel");
    // The margin is measured from the field's ink, not from its extent, which may be larger than
    // what is painted.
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
            // The same sprite may be drawn for several fields, so the right one is found by place:
            // the one whose ink holds the line's corner.
            const auto under = std::ranges::find_if(frame.sprites, [&](const RecordingCanvas::DrawnSprite& drawn) {
                return drawn.sprite == &field && fieldInk.shifted(drawn.transform.position).contains(line.corner);
            });
            // Stops here if a line starts outside every field, since `under` is dereferenced
            // below.
            ASSERT_NE(under, frame.sprites.end()) << line.text;
            // The lettering is measured about its own origin, so it has to be moved to where the
            // line is drawn.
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

/// What each picture paints, remembered.
class InkedBounds {
public:
    Box of(const Sprite& sprite, int picture) {
        // A new key comes with an empty box, which is filled in only then. The test below asks for
        // the same pictures at many distances, and each is painted just once.
        const auto [place, fresh] = known_.try_emplace({&sprite, picture});
        if (!fresh) return place->second;
        return place->second = inkOf(studio_, sprite, picture);
    }

private:
    art::Studio studio_;
    std::map<std::pair<const Sprite*, int>, Box> known_;
};

/// What the fighters and their layers paint, in the screen layer's measures, as the frame shows them.
std::vector<Box> fightersOnTheScreen(Fight& fight, InkedBounds& inked) {
    const RecordingCanvas frame = fight.draw();
    const Box room = frame.views.front();
    const Box screen = fight.room().visibleScreen();
    // Goes by way of the port, the one measure that the room's view and the screen layer share.
    // The touch keys are laid out in the screen layer.
    const auto toScreen = [&](Vec point) { return fromPort(toPort(point, room), screen); };
    std::vector<Box> drawn;
    for (const auto& sprite : frame.sprites) {
        const Vec at = sprite.transform.position;
        // Fighters and their layers are told from the rest of the frame by being drawn at exactly
        // a fighter's position, so a layer drawn at an offset would not be checked.
        if (at != fight.player().position() && at != fight.computer().position()) continue;
        // The transform is applied before the bounds are taken, so a mirrored or scaled picture is
        // measured as it appears.
        const Box inRoom = Shape{inked.of(*sprite.sprite, sprite.picture), sprite.transform}.bounds();
        const Vec corner = toScreen({inRoom.left, inRoom.top});
        drawn.push_back(Box::sized(corner, toScreen({inRoom.right, inRoom.bottom}) - corner));
    }
    return drawn;
}

// The port is letterboxed into any window whole, so what holds in the port holds in every window.
TEST(Layout, FightersWhoStandAreClearOfEveryTouchKey) {
    InkedBounds inked;
    const auto players = playerFighters();
    const auto computers = tournamentOpponents();
    // Each player meets the opponent with the same index, not every opponent, so there must be at
    // least as many opponents as players.
    for (std::size_t pair = 0; pair < players.size(); ++pair) {
        Fight fight({.player = players[pair], .computer = computers[pair], .layers = baseFighterLayers()});
        // The plain form and the player's highest. The computer's is held to its own limit: a
        // highest of 3 against one of 1 gives forms 3 and 1.
        for (const int form : {0, players[pair]->formMax}) {
            fight.player().form = std::min(form, fight.player().formMax);
            fight.computer().form = std::min(form, fight.computer().formMax);
            // A fighter's middle stays half a body from either wall, which takes two halves off
            // the arena's width.
            const double widest = arena::inside.width() - 2 * arena::fighterShape.right;
            for (double apart = 30; apart <= widest; apart += 36) {
                // The sign swaps the sides: 30 apart puts the player 15 left of the middle, then
                // 15 right of it.
                for (const double playerOnTheLeft : {1, -1}) {
                    SCOPED_TRACE(std::string(players[pair]->kind.name) + " in form " + std::to_string(form) + ", " +
                                 std::to_string(apart * playerOnTheLeft) + " apart");
                    const double middle = arena::inside.centre().x;
                    fight.place(middle - apart * playerOnTheLeft / 2, middle + apart * playerOnTheLeft / 2);
                    const std::vector<Box> pictures = fightersOnTheScreen(fight, inked);
                    // Without both fighters in the list, the loops below could pass with nothing
                    // to check.
                    ASSERT_GE(pictures.size(), 2U);
                    for (const Box& picture : pictures) {
                        for (const TouchKey& key : touchKeys) {
                            EXPECT_FALSE(picture.overlaps(key.area))
                                << "under key " << static_cast<int>(key.key) << ": " << picture.left << ","
                                << picture.top << " to " << picture.right << "," << picture.bottom;
                        }
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace ember::testing
