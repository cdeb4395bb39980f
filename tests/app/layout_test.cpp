// Where the screens' rules and their pictures must fit together.

#include <gtest/gtest.h>

#include <map>

#include "art/lettering.h"
#include "art/studio.h"
#include "assets/arena.h"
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

/// The smallest box that holds what a picture paints, about its origin.
class InkedBounds {
public:
    Box of(const Sprite& sprite, int picture) {
        const auto [place, fresh] = known_.try_emplace({&sprite, picture});
        if (!fresh) return place->second;
        const Bitmap bitmap = studio_.paint(sprite, picture, 1, sprite.extent);
        Box inked{1e9, 1e9, -1e9, -1e9};
        for (int row = 0; row < bitmap.height; ++row) {
            for (int column = 0; column < bitmap.width; ++column) {
                if ((bitmap.pixels[std::size_t(row) * bitmap.width + column] >> 24) < 16) continue;
                inked = {std::min(inked.left, bitmap.left + column + 0.0), std::min(inked.top, bitmap.top + row + 0.0),
                         std::max(inked.right, bitmap.left + column + 1.0),
                         std::max(inked.bottom, bitmap.top + row + 1.0)};
            }
        }
        return place->second = inked;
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
    const auto toScreen = [&](Vec point) { return fromPort(toPort(point, room), screen); };
    std::vector<Box> drawn;
    for (const auto& sprite : frame.sprites) {
        const Vec at = sprite.transform.position;
        if (at != fight.player().position() && at != fight.computer().position()) continue;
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
    for (std::size_t pair = 0; pair < players.size(); ++pair) {
        Fight fight({.player = players[pair], .computer = computers[pair], .layers = baseFighterLayers()});
        for (const int form : {0, players[pair]->formMax}) {
            fight.player().form = std::min(form, fight.player().formMax);
            fight.computer().form = std::min(form, fight.computer().formMax);
            const double widest = arena::inside.width() - 2 * arena::fighterShape.right;
            for (double apart = 30; apart <= widest; apart += 36) {
                for (const double playerOnTheLeft : {1, -1}) {
                    SCOPED_TRACE(std::string(players[pair]->kind.name) + " in form " + std::to_string(form) + ", " +
                                 std::to_string(apart * playerOnTheLeft) + " apart");
                    const double middle = arena::inside.centre().x;
                    fight.place(middle - apart * playerOnTheLeft / 2, middle + apart * playerOnTheLeft / 2);
                    const std::vector<Box> pictures = fightersOnTheScreen(fight, inked);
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
