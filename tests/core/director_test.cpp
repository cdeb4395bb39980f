/*
 * Runs fights step by step through simulated input and checks how a fight opens, is framed,
 * judged, paused and left. A test builds a Fight, sets health, ki or position directly on the
 * fighters, and then steps the game so that its rules react. The outcome is read back from the
 * room id, the world mode, the speaker's counts or a drawn frame. Step counts are exact, so
 * several tests look just before a change and again one step later.
 */
#include <gtest/gtest.h>

#include "assets/arena.h"
#include "core/base_fighter/base_moves.h"
#include "support/fight.h"

namespace ember::testing {
namespace {

/// From the knock-out being found to the first step of whatever follows.
constexpr int resultSteps = 1 + seconds(5) + 1;

// Ninety-eight steps leave the banner almost opaque, the 99th removes it while the mode is still
// Intro, and the 100th starts the fight. D is held throughout, so the position {700, 679} shows
// that the key moves nobody yet.
TEST(Director, IntroHoldsTheFightersForAHundredSteps) {
    Fight fight({.skipIntro = false});
    fight.hold(Key::D);
    fight.step(98);
    const RecordingCanvas frame = fight.draw();
    const auto* banner = frame.find("sRound1");
    EXPECT_NEAR(banner->tint.alpha, 0.99, tolerance);
    EXPECT_EQ(banner->transform.angle, 1); // the banners lean a little, on purpose
    fight.step();
    EXPECT_EQ(fight.draw().find("sRound1"), nullptr);
    EXPECT_EQ(fight.mode(), WorldMode::Intro);
    EXPECT_EQ(fight.player().position(), (Vec{700, 679}));
    EXPECT_TRUE(fight.player().onLastFrame() && fight.computer().onLastFrame());
    EXPECT_EQ(fight.room().view.size, (Vec{480, 240}));
    fight.step();
    EXPECT_EQ(fight.mode(), WorldMode::Fight);
    EXPECT_EQ(fight.room().view.size, (Vec{560, 320})); // already in the frame of the step that starts the fight
    EXPECT_TRUE(fight.speaker.timesStarted(soundRoundOne) == 1 && fight.speaker.timesStarted(soundFight) == 1);
}

// The view must reach more than 12 past both fighters. A close-up centres on 1169, its own
// fighter, and not on the midpoint of 900.
TEST(Director, CameraFramesBothFightersOrTheOneInCloseUp) {
    Fight fight;
    fight.place(631, 1169);
    const Box both = fight.room().visibleArea();
    EXPECT_TRUE(both.left < 631 - 12 && both.right > 1169 + 12);
    EXPECT_EQ(both.centre().y, arena::standingY); // the room's bottom never pushes it up

    fight.computer().beginCloseUp();
    fight.step();
    EXPECT_EQ(fight.room().view.size, (Vec{480, 240}));
    EXPECT_EQ(fight.room().visibleArea().centre(), (Vec{1169, arena::standingY}));
}

TEST(Director, FlawlessWinIsAnnouncedAfterTheWinAndTheMatchEndsWithAnAdvert) {
    Fight fight;
    fight.computer().hp = 0;
    fight.step(10);
    EXPECT_NE(fight.draw().find("sWin"), nullptr);
    EXPECT_EQ(fight.speaker.timesStarted(soundFlawlessVictory), 0);
    // With the 10 steps above this makes resultSteps - 1, the last step still spent in the fight
    // room.
    fight.step(resultSteps - 11);
    EXPECT_EQ(fight.room().id, RoomId::Fight_LocalVS);
    fight.step();
    EXPECT_EQ(fight.room().id, RoomId::Character_Select_LocalVS);
    EXPECT_TRUE(fight.speaker.timesStarted(soundPlayer1Wins) == 1 &&
                fight.speaker.timesStarted(soundFlawlessVictory) == 1);
    EXPECT_TRUE(fight.adverts.shows == 1 && fight.global.callInter && !fight.speaker.isPlaying(music1));
}

// Health comes from player().hp in the local room and from global.hp in the tournament, while
// practice reports no loss at zero. In the first row both fighters stand at 0 and player one still
// loses, so its health is judged first. The local and tournament rows set the two values at odds:
// with hp 1 and tournament health 0, the local fight goes on.
TEST(Director, JudgesPlayerOneFirstAndByItsRoomsOwnHealth) {
    const struct {
        RoomId room;
        bool lost;
        double hp;
        double tournamentHp;
        double computerHp;
    } cases[] = {{RoomId::Fight_LocalVS, true, 0, 100, 0},
                 {RoomId::Fight_LocalVS, false, 1, 0, 100},
                 {RoomId::Fight_Tournament, true, 100, 0, 100},
                 {RoomId::Fight_Tournament, false, 0, 1, 100},
                 {RoomId::Fight_Practice, false, 0, 0, 100}};
    for (const auto& [room, lost, hp, tournamentHp, computerHp] : cases) {
        Fight fight({.room = room});
        fight.player().hp = hp;
        fight.global.hp = tournamentHp;
        fight.computer().hp = computerHp;
        fight.step();
        EXPECT_EQ(fight.player().isIn(PlayerState_Dead), lost);
        EXPECT_EQ(fight.draw().find("sLose") != nullptr, lost);
    }
}

TEST(Director, KnockOutEndsTheWinnersCloseUp) {
    Fight fight;
    fight.tap(Key::Z);
    fight.step(5);
    ASSERT_EQ(fight.mode(), WorldMode::PlayerCloseUp);
    fight.computer().hp = 0;
    fight.step();
    EXPECT_EQ(fight.mode(), WorldMode::Fight);
}

// The wait for the Dead pose absorbs the fall from y 500, however long it takes. The room must
// then last exactly seconds(5) more steps and change on the next one.
TEST(Director, KnockOutInTheAirCountsFiveSecondsFromTheLanding) {
    Fight fight;
    fight.player().y = 500;
    fight.player().form = 3;
    fight.player().hp = 0;
    ASSERT_TRUE(fight.stepUntil([&] { return fight.player().action == Pose::Dead; }));
    EXPECT_EQ(fight.player().form, 0);
    fight.step(seconds(5));
    EXPECT_EQ(fight.room().id, RoomId::Fight_LocalVS);
    fight.step();
    EXPECT_EQ(fight.room().id, RoomId::Character_Select_LocalVS);
}

TEST(Director, TournamentTopsUpHealthAndEndsAfterThirteenWins) {
    Fight fight({.room = RoomId::Fight_Tournament});
    fight.global.hp = 65;
    std::vector<Real> health;
    // The bound of 20 ends the loop if the tournament does not, and the comparison below then
    // fails on the surplus entries.
    while (fight.room().id == RoomId::Fight_Tournament && health.size() < 20) {
        health.push_back(fight.global.hp);
        fight.computer().hp = 0;
        ASSERT_TRUE(fight.stepUntil([&] { return fight.game.leavingRoom(); }));
        fight.step();
    }
    // Health is noted at the start of each fight: 65 + 14 = 79, 79 + 14 = 93, and 93 + 14 = 107 is
    // cut to 100. Thirteen entries mean thirteen wins.
    EXPECT_EQ(health, (std::vector<Real>{65, 79, 93, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}));
    EXPECT_EQ(fight.room().id, RoomId::Character_Select_Tournament);
    EXPECT_TRUE(fight.global.i == 0 && fight.adverts.shows == 1);
}

TEST(Director, FightQuitFromPauseStartsOverWhenEnteredAgain) {
    for (const bool resumed : {true, false}) {
        Fight fight;
        fight.computer().hp = 42;
        fight.tap(Key::Escape);
        fight.step();
        ASSERT_EQ(fight.room().id, RoomId::PauseMenu);
        EXPECT_FALSE(fight.speaker.isPaused(music1));
        // False resumes the fight and keeps the computer's 42 health; true makes the room start
        // over, with 100.
        fight.global.Rpersistent = !resumed;
        fight.game.goTo(RoomId::Fight_LocalVS);
        fight.step(2);
        EXPECT_EQ(fight.computer().hp, resumed ? 42 : 100);
    }
}

TEST(Director, PauseSilencesOnlyTheSecondTrack) {
    Fight fight;
    fight.speaker.loop(music2, 1);
    fight.tap(Key::Escape);
    fight.step();
    ASSERT_EQ(fight.room().id, RoomId::PauseMenu);
    EXPECT_TRUE(fight.speaker.isPaused(music2));
    EXPECT_TRUE(fight.speaker.isPlaying(music1) && !fight.speaker.isPaused(music1));
}

TEST(Director, FightRoomWithoutItsFightersGoesBackToTheMenu) {
    EXPECT_EQ(Fight({.player = nullptr}).room().id, RoomId::MainMenu);
    EXPECT_EQ(Fight({.computer = nullptr}).room().id, RoomId::MainMenu);
    EXPECT_EQ(Fight({.player = &objIABase}).room().id, RoomId::MainMenu);
}

// A lap of the bar is 100 ki, drawn over the colour of the lap before. The sides differ at exact
// hundreds: at 100 player one shows an empty lap on red, while the computer still shows a full red
// lap on black. Above 300 neither bar is drawn.
TEST(Director, KiBarLapsInRedOrangeAndYellow) {
    constexpr Color black{0, 0, 0};
    constexpr Color red{255, 68, 48};
    constexpr Color orange{255, 136, 0};
    constexpr Color yellow{255, 250, 0};
    const Box playerBar{25, 7, 63, 11};
    const Box computerBar{254.7, 7, 295, 12}; // filled from its right-hand end
    const struct {
        double ki;
        double share; ///< of the bar filled over the background
        Color background;
        Color fill;
        bool computer;
        bool shown;
    } cases[] = {
        {50, 0.5, black, red, false, true},    {100, 0, red, {}, false, true},
        {125, 0.25, red, orange, false, true}, {300, 1, orange, yellow, false, true},
        {100, 1, black, red, true, true},      {100.5, 0.005, red, orange, true, true},
        {200, 1, red, orange, true, true},     {305, 0, {}, {}, false, false},
        {300.5, 0, {}, {}, true, false},
    };
    for (const auto& [ki, share, background, fill, computer, shown] : cases) {
        SCOPED_TRACE(::testing::Message() << (computer ? "computer " : "player ") << ki);
        Fight fight;
        (computer ? fight.computer() : fight.player()).ki = ki;
        const auto boxes = fight.draw().boxes;
        const Box bar = computer ? computerBar : playerBar;
        // The fill is expected right after the background. At a share of 1 both have the same
        // extent, so the first match has to be the background.
        const auto whole = std::ranges::find(boxes, bar, &RecordingCanvas::DrawnBox::box);
        ASSERT_EQ(whole != boxes.end(), shown);
        if (!shown) continue;
        EXPECT_EQ(whole->tint.blend, background);
        if (share == 0) continue;
        // For player one at 125 ki the share is 0.25 and the right end lies at 25 + 9.5 = 34.5.
        // The computer's bar grows leftwards from 295.
        const Box filled = computer ? Box{295 - 40.3 * share, 7, 295, 12} : Box{25, 7, 25 + 38 * share, 11};
        ASSERT_NE(whole + 1, boxes.end());
        EXPECT_NEAR((whole + 1)->box.left, filled.left, 1e-9);
        EXPECT_NEAR((whole + 1)->box.right, filled.right, 1e-9);
        EXPECT_EQ((whole + 1)->tint.blend, fill);
    }
}

} // namespace
} // namespace ember::testing
