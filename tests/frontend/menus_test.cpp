/*
 * Drives the whole game from the outside: pointer and key events go in, steps are run, and the
 * current room, the drawn picture, the opened web pages, the adverts and the started sounds are
 * read back. Most cases hinge on when a button acts, on the press or on the release, and so send
 * the two edges apart with steps between them. The credits cases rely on the scroll position
 * changing by a fixed amount a step. Tests build their own game, so no room or sound count carries
 * over between them.
 */
#include <gmock/gmock.h>

#include <set>

#include "frontend/credits.h"
#include "frontend/customisation.h"
#include "frontend/main_menu.h"
#include "frontend/pause_menu.h"
#include "opponents/opponents.h"
#include "platform/web_address.h"
#include "roster/roster.h"
#include "whole_game/whole_game.h"

namespace ember::testing {
namespace {

using enum PointerEvent::Phase;
using ::testing::Each;

TEST(MainMenu, EachModeButtonActsOnItsOwnEdgeOfAClick) {
    struct Case {
        const ButtonKind& button;
        RoomId leadsTo;
        bool onPress;
    };
    // The two match buttons wait for the release, while Practice and Credits have already changed
    // room while the pointer is still down. For those two the release falls in the new room and
    // must neither move on again nor start a second sound.
    for (const auto& [button, leadsTo, onPress] :
         {Case{objSimpleMatch, RoomId::Character_Select_LocalVS, false},
          Case{objTournament, RoomId::Character_Select_Tournament, false},
          Case{objPractice, RoomId::Character_Select_Practice, true}, Case{objCredits, RoomId::Credits, true}}) {
        SCOPED_TRACE(button.kind.name);
        WholeGame g;
        // The one start of the sound expected below holds with this switched off, unlike a pick on
        // a selection screen, which is silent then.
        g.global.volume = false;
        const Vec place = g.placeOf(button);
        g.point(Down, place);
        g.step(3);
        EXPECT_EQ(g.roomId(), onPress ? leadsTo : RoomId::MainMenu);
        g.point(Up, place);
        g.step(3);
        EXPECT_EQ(g.roomId(), leadsTo);
        EXPECT_EQ(g.speaker.timesStarted(soundSelect), 1);
    }
}

TEST(MainMenu, AButtonShowsHoverAndPressAndLetsThePointerSlideOff) {
    WholeGame g;
    const auto look = [&g] {
        g.step();
        return static_cast<ButtonLook>(g.draw().find("sprSimpleMatch")->picture);
    };
    EXPECT_EQ(look(), ButtonLook::Resting);
    g.point(Move, g.placeOf(objSimpleMatch));
    EXPECT_EQ(look(), ButtonLook::Hovered);
    g.point(Down, g.placeOf(objSimpleMatch));
    EXPECT_EQ(look(), ButtonLook::Pressed);
    // Letting go away from the button cancels the click: the look returns to resting and no room
    // change is under way.
    g.point(Up, {300, 10});
    EXPECT_EQ(look(), ButtonLook::Resting);
    EXPECT_FALSE(g.game.leavingRoom());
}

TEST(MainMenu, HoldsTheModesAndLinksOnItsLeftAndTheCustomisationOnItsRight) {
    WholeGame g;
    const double middle = screen::size.x / 2;
    const auto boundsOf = [&g](const ButtonKind* button) { return g.room().find(button->kind)->shape().bounds(); };
    for (const ButtonKind* button :
         {&objSimpleMatch, &objTournament, &objPractice, &objCredits, &objTwitter, &objInstagram, &objTwitch}) {
        EXPECT_LT(boundsOf(button).right, middle) << button->kind.name;
    }
    for (const ButtonKind* button : {&objHairMinus, &objHairPlus, &objRopaMinus, &objRopaPlus, &objSpecial1Minus,
                                     &objSpecial1Plus, &objSpecial2Minus, &objSpecial2Plus}) {
        EXPECT_GT(boundsOf(button).left, middle) << button->kind.name;
    }
    for (const auto& label : g.draw().lines) EXPECT_GT(label.corner.x, middle) << label.text;
}

TEST(MainMenu, LinksOpenThreeWebPagesInSilence) {
    WholeGame g;
    for (const ButtonKind* link : {&objTwitter, &objInstagram, &objTwitch}) g.press(*link);
    EXPECT_EQ(g.browser.opened.size(), 3U);
    // A set drops duplicates, so a size of three proves that no two links share an address.
    EXPECT_EQ(std::set(g.browser.opened.begin(), g.browser.opened.end()).size(), 3U);
    EXPECT_THAT(g.browser.opened, Each(::testing::Truly(isWebAddress)));
    EXPECT_EQ(g.speaker.timesStarted(soundSelect), 0);
    EXPECT_EQ(g.roomId(), RoomId::MainMenu);
}

TEST(MainMenu, HoldingExitLeavesOnceAndPressesNothingOnTheMenu) {
    WholeGame g;
    g.open(GameMode::Practice);
    const Vec exit = g.placeOf(objExit);
    g.point(Down, exit);
    g.step(5);
    // Exit acts on its press, so by now the menu is showing and the held pointer is let go over a
    // button that acts on release. That button saw no press of its own and must stay idle.
    g.point(Up, g.placeOf(objSimpleMatch));
    g.step(2);
    EXPECT_EQ(g.roomId(), RoomId::MainMenu);
    // One start comes from opening Practice and one from Exit. Five steps of holding add none.
    EXPECT_EQ(g.speaker.timesStarted(soundSelect), 2);
    EXPECT_TRUE(g.browser.opened.empty());
}

TEST(PauseMenu, EachButtonActsOnThePress) {
    for (const auto& [button, leadsTo, adverts] :
         {std::tuple(&objResume, RoomId::Fight_LocalVS, 0), std::tuple(&objPauseExit, RoomId::MainMenu, 1)}) {
        SCOPED_TRACE(button->kind.name);
        WholeGame g({.controlsCard = false});
        g.open(GameMode::SingleMatch);
        g.startFight(objRogue, objIABoss1);
        g.tap(Key::Escape);
        g.step();
        ASSERT_EQ(g.roomId(), RoomId::PauseMenu);
        g.point(Down, g.placeOf(*button));
        g.step(2);
        EXPECT_EQ(g.roomId(), leadsTo);
        EXPECT_EQ(g.adverts.shows, adverts);
    }
}

TEST(Credits, ScrollWhollyIntoViewAndWrap) {
    WholeGame g;
    g.press(objCredits);
    g.draw();
    // The exact comparison works because the text moves half a pixel a step, which a double holds
    // exactly. A pass from 510 to -60 is 570 pixels, or 1140 steps, which is 38 seconds at thirty
    // steps a second and so fits in the limit.
    ASSERT_TRUE(g.stepUntil([&g] { return g.draw().lines.front().corner.y == -60; }, seconds(40)));

    const auto lines = g.draw().lines;
    ASSERT_EQ(lines.size(), 29U);
    EXPECT_EQ(lines.front().text, "   SPRITES BY:");
    EXPECT_EQ(lines.front().font, &font0);
    EXPECT_EQ(lines[1].corner, (Vec{220, -60 + 2 * font0.lineHeight}));
    // At its highest point the last line's lower edge is still on the screen, so every credit can
    // be read before the wrap.
    EXPECT_LE(lines.back().corner.y + font0.lineHeight, 480);

    // The step after -60 draws at 510 itself. Only the following one moves up by the half pixel.
    g.step();
    EXPECT_EQ(g.draw().lines.front().corner.y, 510);
    g.step();
    EXPECT_EQ(g.draw().lines.front().corner.y, 509.5);
}

TEST(Credits, LeaveTheMenuTrackUndisturbed) {
    WholeGame g;
    g.press(objCredits);
    g.press(objCreditsExit);
    EXPECT_EQ(g.roomId(), RoomId::MainMenu);
    EXPECT_TRUE(g.speaker.isPlaying(music2));
    // A count of one shows that the track ran on through both room changes and was not stopped and
    // started anew.
    EXPECT_EQ(g.speaker.timesStarted(music2), 1);
}

} // namespace
} // namespace ember::testing
