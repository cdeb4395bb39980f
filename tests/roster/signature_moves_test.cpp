// Moves and traits that only some of the fighters have.

#include <gtest/gtest.h>

#include "core/states/computer_states.h"
#include "core/states/player_states.h"
#include "opponents/opponents.h"
#include "roster/roster.h"
#include "support/move_trial.h"

namespace ember::testing {
namespace {

struct RushCase {
    const FighterKind* fighter;
    Slot slot;
    int steps;
    int drainSteps; ///< three to a frame, strictly between the flurry's bounds
    double blows;   ///< the health that the opener, the re-hits and the finisher take

    const State& move() const { return *(fighter->moves.*slot); }
};

// An opponent that has stopped flinching is struck again: the computer after 35 steps, player one after 20 and then 12.
const std::array<RushCase, 4> rushes{{
    {&objBoss5, &MoveSlots::form0special1, 77, 32, 2 + 2},
    {&objPrimo, &MoveSlots::form0special2, 59, 23, 2 + 1.5},
    {&objIABoss5, &MoveSlots::form0special1, 79, 32, 2 + 3 * 2},
    {&objIAPrimo, &MoveSlots::form0special2, 58, 23, 2 + 2 + 1.5},
}};

TEST(Rush, DrainsThroughItsFlurryAndPaysAtItsEnd) {
    for (const RushCase& rush : rushes) {
        SCOPED_TRACE(rush.fighter->kind.name);
        MoveTrial trial({.fighter = rush.fighter, .distance = 300});
        const MoveOutcome outcome =
            trial.run(rush.move(), [&] { EXPECT_EQ(trial.fighter().ki < 200, !trial.fighter().isIn(rush.move())); });
        EXPECT_EQ(outcome.steps, rush.steps);
        // For objIABoss5 this is 8 + 0.35 * 32, or 19.2; for objPrimo it is 3.5 + 0.35 * 23, or
        // 11.55.
        EXPECT_NEAR(outcome.damage, rush.blows + 0.35 * rush.drainSteps, tolerance);
        // Player one's health is held in two places, which must agree after the rush whether
        // player one struck or was struck.
        EXPECT_EQ(trial.global.hp, trial.player().hp);
    }
}

TEST(Rush, BlockedOpenerCallsItOffAtNoCost) {
    for (const RushCase& rush : rushes) {
        SCOPED_TRACE(rush.fighter->kind.name);
        MoveTrial trial({.fighter = rush.fighter, .distance = 300});
        // The opponent is already blocking when the opener arrives, so the rush ends after ten
        // steps, before any drain, and only the 0.8 that gets through the block is lost.
        trial.opponent().enter(trial.opponent().side.block);
        const MoveOutcome outcome = trial.run(rush.move());
        EXPECT_TRUE(outcome.ended);
        EXPECT_EQ(outcome.steps, 10);
        EXPECT_EQ(outcome.kiPaid, 0);
        EXPECT_EQ(outcome.damage, 0.8);
    }
}

TEST(Rush, KnockOutByTheDrainEndsTheCloseUpAndTheMatch) {
    for (const RushCase& rush : rushes) {
        SCOPED_TRACE(rush.fighter->kind.name);
        MoveTrial trial({.fighter = rush.fighter});
        // The opener takes 2 and leaves 1, which the drain of 0.35 a step uses up in its third
        // step, well before the finisher.
        trial.opponent().hp = 3;
        trial.run(rush.move(), {}, rush.steps);
        EXPECT_EQ(trial.fighter().action, Pose::Win);
        EXPECT_EQ(trial.mode(), WorldMode::Fight);
        EXPECT_TRUE(trial.stepUntil([&] { return trial.room().id == RoomId::Character_Select_LocalVS; }));
    }
}

TEST(BorrowedMoves, ChainIntoTheBorrowersOwnSlots) {
    struct Case {
        const FighterKind* borrower;
        const FighterKind* lender;
        const State* reaction; ///< to the borrower's third hit; the lender's draws another
    };
    for (const auto& [borrower, lender, reaction] : std::vector<Case>{
             {&objNembra, &objBase, &EnemyState_Damage1},
             {&objRealBoss, &objBoss1, &EnemyState_Damage1},
             {&objIANembra, &objIABase, &PlayerState_Hurt4},
             {&objIARealBoss, &objIABoss1, &PlayerState_Hurt3},
         }) {
        SCOPED_TRACE(borrower->kind.name);
        // Both fighters share this very state, so the state itself cannot name the next link; it
        // has to be taken from the moves of whoever is using it.
        ASSERT_EQ(borrower->moves.attack2, lender->moves.attack2);
        MoveTrial trial({.fighter = borrower});
        trial.fighter().enter(*lender->moves.attack2);
        // Player one's chain needs a key press to go on, the computer's does not.
        if (borrower->kind.is(objPlayer1)) trial.tap(Key::R);
        // The opponent's reaction shows that the borrower's own third hit landed; the state
        // checked after it shows which slot the chain went to.
        EXPECT_TRUE(trial.stepUntilIn(trial.opponent(), *reaction, seconds(1)));
        EXPECT_EQ(trial.fighter().state, borrower->moves.attack3);
    }
}

TEST(Specials, DashStopsShortOfTheOpponentAndLeapGoesOverIt) {
    struct Case {
        const FighterKind* fighter;
        // Where the fighter must be after 17 steps, measured from the opponent, who starts 300 to
        // the right. The dash ends 45 short at the same height; the leap ends 50 beyond and, as y
        // grows downwards, 40 above.
        Vec fromOpponent;
    };
    for (const auto& [fighter, fromOpponent] : std::vector<Case>{
             {&objWhite, {-45, 0}}, {&objIAWhite, {-45, 0}}, {&objRogue, {50, -40}}, {&objIARogue, {50, -40}}}) {
        MoveTrial trial({.fighter = fighter, .distance = 300});
        trial.run(*fighter->moves.form0special1, {}, 17);
        EXPECT_EQ(trial.fighter().x, trial.opponent().x + fromOpponent.x) << fighter->kind.name;
        EXPECT_EQ(trial.fighter().y, trial.opponent().y + fromOpponent.y) << fighter->kind.name;
    }
}

TEST(Traits, WispJumpsLowerThanTheOthers) {
    for (const auto& [fighter, speed] : {std::pair(&objBoss5, 7.90), {&objBoss6, 11.17}}) {
        MoveTrial trial({.fighter = fighter});
        trial.hold(Key::W);
        trial.step();
        // Upward speed is negative, hence the sign. It is read after a single step of holding the
        // key.
        EXPECT_NEAR(-trial.fighter().yspeed, speed, 0.01);
    }
}

} // namespace
} // namespace ember::testing
