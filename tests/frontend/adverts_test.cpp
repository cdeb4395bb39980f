/*
 * Runs the whole game to check when adverts are shown and loaded, and how the controls card covers
 * the menu. A showing and a matching load report must both have happened before another load is
 * asked for. Reports are queued and handled as the game steps.
 */
#include <gmock/gmock.h>

#include "frontend/main_menu.h"
#include "whole_game/whole_game.h"

namespace ember::testing {
namespace {

TEST(Adverts, TheNextLoadWaitsForBothAShowingAndTheLastLoadsReport) {
    WholeGame g({.controlsCard = false});
    const auto report = [&g](const Notification& notification) {
        g.adverts.toReport.push_back(notification);
        g.step(2);
    };
    g.press(objCredits); // The controller outlives its room.
    g.game.showAdvert();
    g.game.showAdvert();
    report({{"type", "banner_load"}});
    report({{"name", "intersitial_load"}});
    // Both showings count, but neither report matches: one has another type, the other has the
    // right word under the wrong key.
    EXPECT_EQ(g.adverts.shows, 2);
    EXPECT_EQ(g.adverts.loads, 1);

    report({{"type", "intersitial_load"}});
    EXPECT_EQ(g.adverts.loads, 2);
    report({{"type", "intersitial_load"}});
    // A second report without a new showing loads nothing.
    EXPECT_EQ(g.adverts.loads, 2);
    g.game.showAdvert();
    g.step(2);
    EXPECT_EQ(g.adverts.loads, 3);
    EXPECT_EQ(g.adverts.units, std::vector(3, g.global.interID));
    // One message for each of the four reports, ignored ones included.
    EXPECT_EQ(g.log.messages, std::vector<std::string>(4, "Social async event..."));
}

TEST(ControlsCard, LeavesAfterThreeSecondsAndIsLoadedAgain) {
    WholeGame g;
    g.game.showAdvert();
    g.step(seconds(3) - 1);
    EXPECT_EQ(g.draw().spriteNames(), std::vector<std::string>{"ControlsCard"});
    g.step();
    EXPECT_EQ(g.draw().find("ControlsCard"), nullptr);
    g.step(3);
    EXPECT_FALSE(g.global.callInter);
    EXPECT_FALSE(g.global.interCargado);
}

TEST(ControlsCard, ThePressThatDismissesItDoesNothingElse) {
    WholeGame g;
    for (const ButtonKind* button : {&objSimpleMatch, &objPractice}) {
        g.game.showAdvert();
        g.press(*button);
        // The press lands on a menu button, yet the room must stay the same.
        EXPECT_FALSE(g.card.covering());
        EXPECT_EQ(g.roomId(), RoomId::MainMenu);
    }
    g.game.showAdvert();
    g.tap(Key::Other);
    EXPECT_FALSE(g.card.covering());
}

} // namespace
} // namespace ember::testing
