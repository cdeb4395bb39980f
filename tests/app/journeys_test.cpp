// Whole visits to the game, from the main menu and back.

#include <gmock/gmock.h>

#include "frontend/credits.h"
#include "frontend/customisation.h"
#include "frontend/main_menu.h"
#include "frontend/pause_menu.h"
#include "opponents/opponents.h"
#include "roster/roster.h"
#include "whole_game/whole_game.h"

namespace ember::testing {
namespace {

// Steps of a visit that the tests string together. An ASSERT that fails in a helper leaves only
// that helper, so the test itself runs on.
class Visit : public WholeGame {
public:
    using WholeGame::WholeGame;

    void fight(GameMode mode, const FighterKind& playerKind = objRogue, const FighterKind& computerKind = objIABoss1) {
        open(mode);
        startFight(playerKind, computerKind);
        awaitBell();
    }

    // Until the director's mode is `Fight` the bout has not begun, so the tests wait here before
    // they change health or press keys.
    void awaitBell() {
        ASSERT_TRUE(stepUntil([this] { return directorOf(room()).special == WorldMode::Fight; }));
    }

    /// Runs on into whichever room comes after the fight.
    void awaitEnd(int limit = seconds(20)) {
        // The game first says that it is leaving; the step after that brings in the next room.
        ASSERT_TRUE(stepUntil([this] { return game.leavingRoom(); }, limit));
        step();
    }

    // Waits for the bell itself, so it can be called again straight after the last win, as the
    // tournament tests do. The player's health goes into `global`, the computer's into the
    // fighter.
    void winWith(double health) {
        awaitBell();
        global.hp = health;
        computer().hp = 0;
        awaitEnd();
    }

    void pause() {
        tap(Key::Escape);
        step();
        ASSERT_EQ(roomId(), RoomId::PauseMenu);
    }

    // Any key will do, but the card must be up, or the tap would go to the room instead.
    void dismissCard() {
        EXPECT_TRUE(card.covering());
        tap(Key::Other);
    }

    // Needs a fight under way, since it goes by the pause menu. It ends in the main menu, behind a
    // card that it dismisses.
    void quit() {
        pause();
        press(objPauseExit);
        dismissCard();
    }
};

TEST(Journey, ChoicesOutliveTheRun) {
    Visit first;
    // Two presses for hair, one each for outfit and second special, and none for the first
    // special, so the four values expected below are 2, 1, 0 and 1, and a mix-up would show.
    for (const ButtonKind* control : {&objHairPlus, &objHairPlus, &objRopaPlus, &objSpecial2Plus})
        first.press(*control);
    // The second visit gets nothing from the first but the text of its settings.
    const Visit second({first.settings()});
    EXPECT_EQ(second.global.hairNumber, 2);
    EXPECT_EQ(second.global.ropaNumber, 1);
    EXPECT_EQ(second.global.special1, 0);
    EXPECT_EQ(second.global.special2, 1);
}

TEST(Journey, ASingleMatchIsFoughtToItsEndAndLeadsBackToAnEmptySelection) {
    Visit g;
    g.fight(GameMode::SingleMatch);
    // No key is pressed, so the fight has to end by itself, which may take far longer than the
    // usual 20 seconds.
    g.awaitEnd(seconds(300));
    g.dismissCard();
    EXPECT_EQ(g.roomId(), RoomId::Character_Select_LocalVS);
    EXPECT_EQ(g.global.player1Character, nullptr);
    // Other fighters than before, to show that the emptied selection can be filled again.
    g.startFight(objBase, objIABase);
    EXPECT_EQ(g.player().hp, 100);
}

TEST(Journey, PracticeEndsOnTheSingleMatchScreenWhichIsWholeFromItsFirstFrame) {
    Visit g;
    g.fight(GameMode::Practice);
    g.step(seconds(5));
    // Five seconds of practice against the computer have cost the player nothing.
    EXPECT_EQ(g.player().hp, 100);
    g.computer().hp = -10;
    g.awaitEnd();
    g.dismissCard();
    EXPECT_EQ(g.roomId(), RoomId::Character_Select_LocalVS);
    // Drawn without a further step, so anything that the screen sets up late would be missing.
    EXPECT_THAT(g.draw().spriteNames(), ::testing::IsSupersetOf({"ArenaPreview0", "sprMusic"}));
}

TEST(Journey, APausedFightResumesAsItWasLeftWithItsTrack) {
    for (const GameMode mode : {GameMode::SingleMatch, GameMode::Practice, GameMode::Tournament}) {
        Visit g;
        // Song 1 is `music2`, which the main menu plays too. That is the track that a pause halts;
        // the next test keeps the default, `music1`, which plays on.
        g.global.songs = 1;
        g.fight(mode);
        const Room* fight = &g.room();
        g.computer().hp = 40;
        g.pause();
        g.step(seconds(2));
        EXPECT_TRUE(g.speaker.isPaused(music2));

        g.press(objResume);
        g.step(2);
        // The same address means that the room itself came back, not a new one like it.
        ASSERT_EQ(&g.room(), fight);
        // Not exactly 40, because the fight has already run on for a few steps.
        EXPECT_LT(g.computer().hp, 50);
        EXPECT_FALSE(g.speaker.isPaused(music2));
        EXPECT_EQ(g.global.i, 0);
    }
}

TEST(Journey, APauseLetsAnyFightTrackButTheMenusPlayOnUntouched) {
    Visit g;
    g.fight(GameMode::SingleMatch);
    g.pause();
    g.step(seconds(2));
    EXPECT_TRUE(g.speaker.isPlaying(music1));
    EXPECT_FALSE(g.speaker.isPaused(music1));
    g.press(objResume);
    EXPECT_EQ(g.roomId(), RoomId::Fight_LocalVS);
    EXPECT_TRUE(g.speaker.isPlaying(music1));
    // One start in all: neither the pause nor the return began the track again.
    EXPECT_EQ(g.speaker.timesStarted(music1), 1);
}

TEST(Journey, AfterAQuitEveryModeStartsAFreshFight) {
    Visit g;
    g.fight(GameMode::SingleMatch);
    // Each turn quits the fight that the turn before began, the first turn the one above. So a
    // single match is followed by a single match and by a tournament, and a tournament by a
    // tournament and by practice.
    for (const GameMode mode :
         {GameMode::SingleMatch, GameMode::Tournament, GameMode::Tournament, GameMode::Practice}) {
        // Lowered in both places where health is kept, so that a leftover would show as 30 below.
        g.player().hp = g.global.hp = 30;
        g.quit();
        EXPECT_EQ(g.roomId(), RoomId::MainMenu);
        EXPECT_TRUE(g.speaker.isPlaying(music2));
        EXPECT_FALSE(g.speaker.isPlaying(music1));

        g.fight(mode, objPrimo);
        EXPECT_EQ(&g.player().fighterKind, &objPrimo);
        EXPECT_EQ(directorOf(g.room()).playerHealth(), 100);
        EXPECT_EQ(g.global.i, 0);
    }
}

TEST(Journey, ATournamentIsWonAfterThirteenFightsWithNoAdvertBetween) {
    Visit g;
    g.fight(GameMode::Tournament);
    // Twelve wins that each lead to another fight; the thirteenth, after the loop, ends the
    // tournament.
    for (int won = 1; won < 13; ++won) {
        g.winWith(50);
        ASSERT_EQ(g.roomId(), RoomId::Fight_Tournament);
        EXPECT_FALSE(g.card.covering());
        EXPECT_EQ(g.global.i, won);
        // A win with 50 carries 64 into the next fight. `winWith` sets 50 afresh each time, so the
        // gain does not add up over the rounds.
        EXPECT_EQ(g.global.hp, 64);
    }
    g.winWith(50);
    g.dismissCard();
    EXPECT_EQ(g.roomId(), RoomId::Character_Select_Tournament);
}

TEST(Journey, ALostOrAbandonedTournamentLeavesNothingToTheNext) {
    for (const bool lost : {true, false}) {
        Visit g;
        g.fight(GameMode::Tournament);
        // One win first, so that the count and the health have moved from their starting values
        // and could leak into the next tournament.
        g.winWith(50);
        g.awaitBell();
        if (lost) {
            g.awaitEnd(seconds(300));
            g.dismissCard();
        } else {
            // Quitting leads to the main menu, so the selection must be opened again; a loss leads
            // there directly.
            g.quit();
            g.open(GameMode::Tournament);
        }
        ASSERT_EQ(g.roomId(), RoomId::Character_Select_Tournament);
        g.startFight(objWhite, objIABase);
        EXPECT_EQ(g.global.i, 0);
        EXPECT_EQ(g.global.hp, 100);
    }
}

TEST(Journey, F5StartsOverFromTheSettingsFile) {
    Visit g;
    // This and the values set below differ from those expected at the end, so no check can pass
    // just because nothing changed.
    g.global.imapa = 3;
    g.global.songs = 2;
    g.fight(GameMode::SingleMatch);
    // Written while the game is running, so a hair of 4 can only come from reading the settings
    // again.
    g.settings() = "[Caracter]\nHair=4\n";
    g.global.hp = 30;
    g.global.i = 4;
    g.tap(Key::F5);
    g.step();
    EXPECT_EQ(g.roomId(), RoomId::MainMenu);
    EXPECT_EQ(g.global.hairNumber, 4);
    EXPECT_EQ(g.global.imapa, 0);
    EXPECT_EQ(g.global.songs, 0);
    EXPECT_EQ(g.global.hp, 100);
    EXPECT_EQ(g.global.i, 0);
    EXPECT_EQ(g.global.room_behind_pause2, std::nullopt);
    EXPECT_FALSE(g.global.Rpersistent || g.global.callInter);
    EXPECT_EQ(g.global.mapas.size(), 8U);
    EXPECT_TRUE(g.speaker.isPlaying(music2));
    EXPECT_FALSE(g.speaker.isPlaying(music1));
}

TEST(Journey, AFightWithoutTheFightersThatItNeedsLeadsToTheMainMenu) {
    struct Case {
        RoomId fight;
        const FighterKind* player;
        const FighterKind* computer;
        int fightsWon;
        bool fights;
    };
    // A tournament finds its own opponent, so it needs only the player: after 12 wins the
    // thirteenth opponent is left, after 13 none. Practice needs both, and each on the proper
    // side, so the swapped pair is turned away.
    for (const auto& [fight, player, computer, fightsWon, fights] : {
             Case{RoomId::Fight_LocalVS, nullptr, nullptr, 0, false},
             Case{RoomId::Fight_LocalVS, &objRogue, nullptr, 0, false},
             Case{RoomId::Fight_Practice, nullptr, &objIARogue, 0, false},
             Case{RoomId::Fight_Practice, &objIARogue, &objRogue, 0, false},
             Case{RoomId::Fight_Practice, &objRogue, &objIARogue, 0, true},
             Case{RoomId::Fight_Tournament, nullptr, &objIARogue, 0, false},
             Case{RoomId::Fight_Tournament, &objRogue, nullptr, 13, false},
             Case{RoomId::Fight_Tournament, &objRogue, nullptr, 12, true},
         }) {
        SCOPED_TRACE(static_cast<int>(fight));
        Visit g;
        // Leaves the main menu first; otherwise a `goTo` that did nothing would pass in the cases
        // that should lead there.
        g.press(objCredits);
        g.global.player1Character = player;
        g.global.player2Character = computer;
        g.global.i = fightsWon;
        g.game.goTo(fight);
        g.step();
        EXPECT_EQ(g.roomId(), fights ? fight : RoomId::MainMenu);
    }
}

TEST(Journey, NoSettingsFileCanBreakAScreenOrAFight) {
    const auto allSetTo = [](const std::string& value) {
        return "[Caracter]\nHair=" + value + "\nRopa=" + value + "\nSpecial1=" + value + "\nSpecial2=" + value;
    };
    // Empty, cut short, binary and very long files, then values that are no number, not whole,
    // negative or too big for an integer: -4e19 is beyond even 64 bits. The binary text needs its
    // length of 8, as it holds a zero byte that would otherwise end it.
    for (const std::string& contents :
         {std::string(), std::string("[Carac"), std::string("\xff\0[\x01=\n=]", 8), std::string(100'000, '['),
          allSetTo("many"), allSetTo("nan"), allSetTo("2.5"), allSetTo("-3"), allSetTo("1e308"), allSetTo("-4e19")}) {
        for (const bool readOnly : {false, true}) {
            SCOPED_TRACE(contents.substr(0, 30) + (readOnly ? " (read-only)" : ""));
            Visit g({contents});
            // Set after the visit has read its settings, so only saving is affected.
            g.storage.writable = !readOnly;
            g.draw();
            for (const ButtonKind* control : {&objHairMinus, &objRopaPlus, &objCredits, &objCreditsExit})
                g.press(*control);
            for (const GameMode mode : {GameMode::SingleMatch, GameMode::Tournament}) {
                g.open(mode);
                g.draw();
                g.press(objExit);
            }
            g.open(GameMode::Practice);
            g.pick(objBase);
            g.pick(objBase);
            g.step();
            g.draw();
            g.press(objStartMatch);
            g.awaitBell();
            for (const Key key : {Key::O, Key::I, Key::H, Key::Z, Key::X}) {
                // Filled up before each key, so that no move depends on what the last one spent.
                g.player().ki = 300;
                g.tap(key);
                g.step(seconds(2));
                g.draw();
            }
            EXPECT_EQ(g.roomId(), RoomId::Fight_Practice);
            // The presses above changed choices, yet a file that cannot be written must keep its
            // text.
            if (readOnly) {
                EXPECT_EQ(g.settings(), contents);
            }
        }
    }
}

} // namespace
} // namespace ember::testing
