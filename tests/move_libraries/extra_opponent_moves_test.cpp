/*
 * Pins down what sets single moves of the computer's extra library apart: when a rush is called
 * off, when ki is paid, where the caster ends up and what it fires. Each case builds a trial from
 * one move set, arranges the opponent, runs a state and reads the outcome's steps, states, losses
 * and ki. A callback passed to the run is used to keep interfering while the move goes on, and a
 * step limit stops it at a chosen frame. Every test runs once with the player on either side.
 */
#include "extra_opponent_moves/extra_opponent_moves.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "core/effects.h"
#include "core/moves/moves.h"
#include "core/projectiles.h"
#include "support/move_trial.h"

namespace ember::testing {
namespace {

using namespace extra_opponent;
using ::testing::ElementsAre;

/// At ten frames a second. A move's first step is its frame 0.
constexpr int stepsThrough(int frame) {
    // Each frame lasts three steps, so frame 3 is reached on step 10 and frame 14 on step 43.
    return 3 * frame + 1;
}

// The key stays held afterwards, so the guard is still up when the move arrives.
void raiseGuard(MoveTrial& trial) {
    trial.hold(Key::T);
    trial.step(2);
}

/// The parameter is 1 with player one on the computer's right, and -1 with it on its left.
class ExtraOpponentMoves : public ::testing::TestWithParam<int> {
protected:
    // Multiplying by the parameter mirrors the starting position, so a test can state its distance
    // for one side only.
    static TrialPlan with(const MoveSet& set, int form = 0, double distance = 120) {
        return {.fighter = &objIABase, .moves = set.moves, .form = form, .distance = distance * GetParam()};
    }
};
INSTANTIATE_TEST_SUITE_P(EitherSide, ExtraOpponentMoves, ::testing::Values(1, -1));

TEST_P(ExtraOpponentMoves, BlockedRushIsCalledOffAtItsTestFrameAndCostsNothing) {
    struct Case {
        const MoveSet& set;
        int form;
        Special special;
        int testFrame;
    };
    // The frame differs from move to move, and with it the length of the run: calling off at frame
    // 3 gives 10 steps, at frame 8 it gives 25. No ki may be gone by then, so payment has to come
    // after the test for a block.
    for (const auto& [set, form, special, testFrame] : {Case{fighter2, 1, Special::Two, 6},
                                                        {lusk, 0, Special::Two, 3},
                                                        {tessun, 0, Special::Two, 3},
                                                        {zorez, 1, Special::Two, 5},
                                                        {rasmirVeyl, 0, Special::One, 8},
                                                        {rasmirVeyl, 1, Special::One, 7},
                                                        {rasmirVeyl, 1, Special::Two, 6}}) {
        SCOPED_TRACE(::testing::Message() << set.name << " at frame " << testFrame);
        MoveTrial trial(with(set, form));
        raiseGuard(trial);
        const MoveOutcome outcome = trial.run(*set.moves.special(form, special));
        EXPECT_TRUE(outcome.ended);
        EXPECT_EQ(outcome.reaction, &PlayerState_BlockDamage);
        EXPECT_EQ(outcome.steps, stepsThrough(testFrame));
        EXPECT_EQ(outcome.kiPaid, 0);
    }
}

TEST_P(ExtraOpponentMoves, OnlySomeCloseUpsLookForAWallThatIsStillUp) {
    struct Case {
        const MoveSet& set;
        int form;
        Special special;
        bool looksFirst;
    };
    for (const auto& [set, form, special, looksFirst] : {Case{doriakTovan, 0, Special::One, true},
                                                         {yuvane, 0, Special::Two, true},
                                                         {lusk, 0, Special::Two, true},
                                                         {rasmirVeyl, 1, Special::Two, true},
                                                         {fighter2, 0, Special::One, false},
                                                         {rasmirKirra4, 0, Special::Two, false},
                                                         {tessun, 0, Special::Two, false}}) {
        for (const bool wallIsUp : {false, true}) {
            SCOPED_TRACE(::testing::Message() << set.name << (wallIsUp ? " with a wall up" : ""));
            MoveTrial trial(with(set, form));
            if (wallIsUp) {
                // Sets up a close-up that is already running, with both its mode and its wall,
                // before the move starts its own.
                directorOf(trial.room()).special = WorldMode::ComputerCloseUp;
                trial.room().create<SpecialWall>(trial.fighter().position(), SpecialWall::ownDepth);
            }
            const int depth = trial.fighter().depth;
            trial.run(*set.moves.special(form, special), {}, 1);
            // Only a move that does not look first adds a second wall to the standing one. In the
            // three other combinations there is exactly one, whether it was there before or has
            // just been made.
            EXPECT_EQ(trial.count(objSpecialWall), wallIsUp && !looksFirst ? 2 : 1);
            // Every wall stands behind both fighters, and the caster keeps its place among them.
            for (const Instance* wall : trial.room().all(objSpecialWall)) EXPECT_EQ(wall->depth, SpecialWall::ownDepth);
            EXPECT_EQ(trial.fighter().depth, depth);
        }
    }
}

TEST_P(ExtraOpponentMoves, Fighter2RushCutsOffTheSlideAndOutlastsTheMoveTimer) {
    MoveTrial trial(with(fighter2, 1));
    trial.fighter().formMax = 1;
    // The timer would run out after five steps, long before the rush is over, and must not end it.
    trial.fighter().arm(FighterTimer::Move, 5);
    const MoveOutcome outcome = trial.run(*fighter2.moves.form1special2);
    EXPECT_THAT(outcome.losses, ElementsAre(1.1, 2, 20));
    // The caster started on the other side of its opponent, so a positive product means that it
    // has gone past.
    EXPECT_GT((trial.fighter().x - trial.opponent().x) * GetParam(), 0);
}

TEST_P(ExtraOpponentMoves, LuskDoesNotWaitForItsBall) {
    MoveTrial trial(with(lusk));
    // Moving the opponent on every step keeps it from where it stood, so the move cannot be going
    // on because the ball has hit.
    const MoveOutcome outcome = trial.run(*lusk.moves.form0special1, [&] { trial.opponent().y = 400; });
    EXPECT_THAT(outcome.states, ElementsAre(lusk.moves.form0special1, &EnemyState_Special1Hold));
    EXPECT_EQ(outcome.steps, stepsThrough(9) + 1);
    // The caster has leapt over by now. With the parameter at 1 the opponent is therefore on its
    // left, which calls for the first of the two kinds.
    EXPECT_EQ(trial.count(GetParam() > 0 ? objPlayer2Special3 : objPlayer2Special4), 1);
}

TEST_P(ExtraOpponentMoves, CasterThatLeapsOverTurnsToTheOpponent) {
    for (const State* leap : {lusk.moves.form0special1, olvast.moves.form1special1}) {
        MoveTrial trial(with(lusk));
        trial.run(*leap, {}, 2);
        // From 120 pixels on one side the caster comes down 50 pixels beyond the opponent, and
        // must then be mirrored to face back.
        EXPECT_EQ(trial.fighter().x, trial.opponent().x + 50 * GetParam());
        EXPECT_EQ(trial.fighter().mirroring(), GetParam());
    }
}

TEST_P(ExtraOpponentMoves, LuskDrainsFromAnyDistanceAndLowersTheTournamentHealth) {
    MoveTrial trial(with(lusk));
    const MoveOutcome outcome = trial.run(*lusk.moves.form0special2, [&] {
        // The opener is left to land in the first frames. Only then is the opponent taken away, so
        // what it loses afterwards does not depend on being near.
        if (trial.fighter().frame > 4) trial.opponent().y = 400;
    });
    // Frame 14 begins on step 43 and frame 25 on step 76, which leaves steps 44 to 75, or 32 of
    // them. The total is 2 + 11.2 = 13.2, and the tournament health falls from 100 to 86.8.
    const double openerAndDrain = 2 + 32 * 0.35; // the steps strictly between frames 14 and 25
    EXPECT_EQ(outcome.damage, openerAndDrain);
    EXPECT_EQ(trial.global.hp, 100 - openerAndDrain);
    EXPECT_EQ(outcome.kiPaid, 100);
    EXPECT_TRUE(outcome.ended);
}

TEST_P(ExtraOpponentMoves, TessunPaysForItsOpenerAndFiresOnlyAtAnOpponentStillInFlight) {
    const State& rush = *tessun.moves.form0special2;
    MoveTrial recovered(with(tessun));
    // Nothing holds the opponent here, so it has recovered before the shot is due. The move ends
    // without its second state, but the ki is spent all the same.
    const MoveOutcome wasted = recovered.run(rush);
    EXPECT_THAT(wasted.states, ElementsAre(&rush));
    EXPECT_EQ(wasted.kiPaid, 100);

    MoveTrial stunned(with(tessun));
    const MoveOutcome fired = stunned.run(rush, [&] {
        // Renewing the stun on each step of the rush keeps the opponent from recovering until the
        // shot is decided on. Once the next state has begun, it is left alone.
        if (stunned.fighter().isIn(rush)) stunned.opponent().arm(FighterTimer::Stun, 10);
    });
    EXPECT_THAT(fired.states, ElementsAre(&rush, &EnemyState_Special2Hold));
    EXPECT_EQ(fired.kiPaid, 100);
}

TEST_P(ExtraOpponentMoves, TessunGivesBackTheCloseUpWhenItBreaksOffLate) {
    // An earlier launch passes for the opener, which misses and so does not end the close-up.
    MoveTrial trial(with(tessun));
    trial.opponent().enter(PlayerState_Hurt3Special);
    trial.opponent().arm(FighterTimer::Stun, 20);
    const MoveOutcome outcome = trial.run(*tessun.moves.form0special2, [&] {
        // From frame 2 on the opponent is out of reach, so the opener takes nothing and the move
        // runs on as far as frame 14.
        if (trial.fighter().frame > 1) trial.opponent().y = 400;
    });
    EXPECT_EQ(outcome.damage, 0);
    EXPECT_EQ(outcome.steps, stepsThrough(14));
    EXPECT_TRUE(outcome.ended);
}

TEST_P(ExtraOpponentMoves, RasmirVeylHitsAgainOnEveryStepOfItsFlurry) {
    MoveTrial trial(with(rasmirVeyl));
    const MoveOutcome outcome = trial.run(*rasmirVeyl.moves.form0special1);
    // Counting equal losses leaves out hits of other strengths. The first 2 is followed by eight
    // more, one for each step of the flurry.
    EXPECT_EQ(std::ranges::count(outcome.losses, Real(2)), 1 + 8);
}

TEST_P(ExtraOpponentMoves, RasmirVeylSlipsPastAndFiresBackWhicheverSideItCameFrom) {
    // The end point depends on where the player stands and not on where the caster came from. It
    // is 60 pixels away on the side towards x = 1000: 900 gives 960 and 1100 gives 1040.
    for (const auto& [playerX, endsAt] : {std::pair(900, 960), {1100, 1040}}) {
        MoveTrial trial(with(rasmirVeyl));
        trial.place(playerX, playerX - 60 * GetParam());
        trial.run(*rasmirVeyl.moves.form0special2, {}, stepsThrough(19));
        EXPECT_EQ(trial.fighter().x, endsAt);
        EXPECT_EQ(trial.count(endsAt > playerX ? objPlayer2Special3 : objPlayer2Special4), 1);
    }
}

TEST_P(ExtraOpponentMoves, EruptionsFollowEvenABlockedOpener) {
    for (const auto& [set, fireFrame] : {std::pair(&kolbernTovan, 22), {&pramel, 16}}) {
        SCOPED_TRACE(set->name);
        MoveTrial trial(with(*set, 1));
        raiseGuard(trial);
        // The guard is up, yet the full 100 ki is paid, unlike a rush that is called off when it
        // is blocked.
        EXPECT_EQ(trial.run(*set->moves.form1special2, {}, stepsThrough(fireFrame)).kiPaid, 100);
        trial.step(5);
        const Instance* head =
            trial.room().find(trial.fighter().opponentIsLeft() ? objPlayer2Special3 : objPlayer2Special4);
        ASSERT_NE(head, nullptr);
        // One set's eruption starts under the opponent and is seen at once. The other's starts at
        // the caster, with a head that is not drawn.
        EXPECT_EQ(head->x, set == &pramel ? trial.opponent().x : trial.fighter().x);
        EXPECT_EQ(head->visible, set == &pramel);
    }
}

TEST_P(ExtraOpponentMoves, Fighter2NeverChainsOnFromHit4) {
    MoveTrial trial(with(fighter2));
    for (int attempt = 0; attempt < 16; ++attempt) {
        // The clock moves on a little between tries, so a choice that hung on the time would have
        // sixteen chances to show itself.
        trial.clock.nanoseconds += 1'000'003;
        EXPECT_THAT(trial.run(*fighter2.moves.attack4).states, ElementsAre(fighter2.moves.attack4));
        trial.step();
    }
}

TEST_P(ExtraOpponentMoves, DoriakTovanChainsInTheAirOnAPressAndNotOnNearness) {
    const MoveSlots& moves = doriakTovan.moves;
    // Close enough to strike but with no key held, the move simply ends. The second trial is
    // farther off and has the key down, and there it chains.
    MoveTrial unpressed(with(doriakTovan, 0, strikingDistance));
    EXPECT_THAT(unpressed.run(*moves.airattack2).states, ElementsAre(moves.airattack2, &EnemyState_Normal));

    MoveTrial pressed(with(doriakTovan));
    pressed.hold(Key::J);
    EXPECT_THAT(pressed.run(*moves.airattack2).states, ElementsAre(moves.airattack2, moves.airattack3));
}

TEST_P(ExtraOpponentMoves, HitFromOnTopLandsAndAlwaysDriftsLeft) {
    for (const auto& [set, height] : {std::pair(&zorez, 45), {&brenik, 30}, {&morvat, 30}}) {
        SCOPED_TRACE(set->name);
        MoveTrial trial(with(*set));
        // A single step is enough to see where the hit puts the caster: straight above the
        // opponent, at a height that differs between sets.
        trial.run(*set->moves.attack5, {}, 1);
        EXPECT_EQ(trial.fighter().x, trial.opponent().x);
        EXPECT_EQ(trial.fighter().y, trial.opponent().y - height);
        // The speed is not multiplied by the parameter, so the drift is to the left from either
        // side.
        EXPECT_EQ(trial.fighter().xspeed, -0.6);
        // This starts the hit again from its beginning, as the run above stopped after one step.
        EXPECT_EQ(trial.run(*set->moves.attack5).damage, 1.5);
    }
}

TEST_P(ExtraOpponentMoves, PramelIsNotLeftInTheFloorByItsTiltedLanding) {
    MoveTrial trial(with(pramel));
    EXPECT_EQ(trial.run(*pramel.moves.attack5).damage, 1.5);
    // Asked at the place where the caster ended, so a landing that left it stuck in the floor
    // would show here.
    EXPECT_FALSE(trial.fighter().overlapsWallAt(trial.fighter().position()));
}

} // namespace
} // namespace ember::testing
