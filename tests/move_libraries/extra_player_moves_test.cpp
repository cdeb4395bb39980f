/*
 * Plays chosen moves of several fighters through a MoveTrial and checks what the run reports: the
 * states passed through, the damage, the ki paid and the reaction of the opponent. The tests of
 * the parameterised fixture run twice, with the starting distance multiplied by 1 and by -1, so
 * that a move has to work toward both sides. The plain tests at the end cover forms, key
 * combinations and the charge, where the side is not varied. Where a blow must miss, a callback
 * passed to the trial moves the opponent away again and again while the move runs.
 */
#include "extra_player_moves/extra_player_moves.h"

#include <gmock/gmock.h>

#include "assets/arena.h"
#include "core/effects.h"
#include "core/moves/moves.h"
#include "core/projectiles.h"
#include "support/move_trial.h"

namespace ember::testing {
namespace {

using namespace extra_player;
using ::testing::ElementsAre;

/// Too far for anything but a dash or a shot to reach.
constexpr double afar = 200;

/// Keeps the opponent far over or under the fighter, wherever that dashes to.
auto outOfReach(MoveTrial& trial) {
    // The height is chosen anew on each call, because the dash may change the fighter's own: at
    // 700 the opponent goes up to 400, at 500 it goes down to standingY. The closure holds a
    // reference, so the trial must outlive it.
    return [&trial] { trial.opponent().y = trial.fighter().y > 600 ? 400 : arena::standingY; };
}

// The parameter is a sign, 1 or -1. Tests that place the fighters themselves must multiply their
// offsets by it, or both runs would start from the same side.
class ExtraPlayerMovesEitherSide : public ::testing::TestWithParam<int> {
protected:
    static TrialPlan planFor(const MoveSet& set, double distance = afar) {
        // With the parameter -1 the default distance of 200 becomes -200.
        return {.moves = set.moves, .distance = distance * GetParam()};
    }
};
INSTANTIATE_TEST_SUITE_P(Sides, ExtraPlayerMovesEitherSide, ::testing::Values(1, -1));

TEST_P(ExtraPlayerMovesEitherSide, RushWhoseBlowMissesIsCalledOffForFree) {
    // Each row names a slot by a pointer to member, as the same slot holds another move in each
    // set; set->moves.*slot fetches the state to run.
    for (const auto& [set, slot] : {std::pair{&fighter1, &MoveSlots::form1special2},
                                    {&fighter2, &MoveSlots::form1special2},
                                    {&tessun, &MoveSlots::form0special2},
                                    {&zorez, &MoveSlots::form1special2},
                                    {&rasmirVeyl, &MoveSlots::form0special1},
                                    {&rasmirVeyl, &MoveSlots::form1special1},
                                    {&rasmirVeyl, &MoveSlots::form1special2}}) {
        SCOPED_TRACE(set->name);
        MoveTrial trial(planFor(*set));
        // The callback keeps the opponent over or under the dash for the whole run. Without it the
        // rush could connect, and would then pay its ki.
        const MoveOutcome outcome = trial.run(*(set->moves.*slot), outOfReach(trial));
        EXPECT_TRUE(outcome.ended);
        EXPECT_EQ(outcome.damage, 0);
        EXPECT_EQ(outcome.kiPaid, 0);
    }
}

TEST_P(ExtraPlayerMovesEitherSide, Fighter1BeamProvokesAnOpponentThatHasNoKi) {
    MoveTrial trial(planFor(fighter1, 500));
    // The answering special must start even though the opponent could not pay for it.
    trial.opponent().ki = 0;
    trial.fighter().enter(*fighter1.moves.form0special1);
    ASSERT_TRUE(trial.stepUntilIn(trial.fighter(), PlayerState_Special1Hold));
    EXPECT_TRUE(trial.opponent().isIn(*trial.opponent().moves.form0special1));
    // The move has only reached its hold so far; this run shows that it also finds its end from
    // there.
    EXPECT_TRUE(trial.run(PlayerState_Special1Hold).ended);
}

TEST_P(ExtraPlayerMovesEitherSide, Fighter2RushCatchesUpOnTheRightUnlessAWallIsThere) {
    // The expected landing does not depend on the starting side: near 900 the fighter ends up 30
    // to the right, started from 870 or from 930. At 1140 it lands 30 to the left instead.
    for (const auto& [opponentX, landing] : {std::pair{900.0, 30}, {1140.0, -30}}) {
        MoveTrial trial(planFor(fighter2));
        trial.place(opponentX - 30 * GetParam(), opponentX);
        trial.fighter().enter(*fighter2.moves.form1special2);
        ASSERT_TRUE(trial.stepUntil([&] { return trial.fighter().frame > 4.5; }));
        // Remembered before the last two steps, since the landing is measured from where the
        // opponent was and not from where it has moved to meanwhile.
        const Real opponentWas = trial.opponent().x;
        trial.step(2);
        EXPECT_NEAR(trial.fighter().x - opponentWas, landing, 10);
    }
}

TEST_P(ExtraPlayerMovesEitherSide, TessunRushPaysOnceAndFiresAfterTheOpponentThatItLaunched) {
    MoveTrial trial(planFor(tessun));
    // No callback here, so the blow lands and the rush goes on into the hold state that fires the
    // beam.
    const MoveOutcome outcome = trial.run(*tessun.moves.form0special2);
    EXPECT_EQ(outcome.reaction, &EnemyState_Damage3Special);
    EXPECT_THAT(outcome.states, ElementsAre(tessun.moves.form0special2, &PlayerState_Special2Hold));
    EXPECT_GT(outcome.damage, 1.5) << "the beam missed";
    // One payment and one release sound for both states together: the hold must not charge or
    // sound a second time.
    EXPECT_EQ(outcome.kiPaid, 100);
    EXPECT_EQ(trial.speaker.timesStarted(soundSpecialRelease), 1);
}

/// An opponent that is already in the air passes the rush's test without a hit to end the close-up.
TEST_P(ExtraPlayerMovesEitherSide, TessunRushThatBreaksOffLateHasPaidAndGivesBackTheCloseUp) {
    MoveTrial trial(planFor(tessun));
    trial.opponent().enter(EnemyState_Damage3Special);
    trial.opponent().arm(FighterTimer::Decision, 20);
    WorldMode lastMode = WorldMode::Fight;
    const MoveOutcome outcome = trial.run(*tessun.moves.form0special2, [&] {
        outOfReach(trial)();
        // Recorded only while the rush lasts, so the value left is the mode of its last step and
        // not the one after the return to normal. It starts as Fight, so a rush that never took
        // the close-up would fail the check.
        if (!trial.fighter().isIn(PlayerState_Normal)) lastMode = trial.mode();
    });
    EXPECT_EQ(lastMode, WorldMode::PlayerCloseUp);
    EXPECT_TRUE(outcome.ended);
    // The rush is the only state listed, so it broke off before the beam, and yet the ki is gone.
    EXPECT_THAT(outcome.states, ElementsAre(tessun.moves.form0special2));
    EXPECT_EQ(outcome.kiPaid, 100);
}

TEST_P(ExtraPlayerMovesEitherSide, ZorezRushDrainsOnEveryStepBetweenItsTwoBlows) {
    MoveTrial trial(planFor(zorez));
    const MoveOutcome outcome = trial.run(*zorez.moves.form1special2);
    // Thirty-one losses in order: the opening blow of 2, then 29 drains of 0.35, then the closing
    // blow of 1.1. The comparison covers their number and order too, so a skipped or doubled drain
    // fails.
    std::vector<Real> expected(31, 0.35);
    expected.front() = 2;
    expected.back() = 1.1;
    EXPECT_EQ(outcome.losses, expected);
    EXPECT_EQ(outcome.kiPaid, 100);
    EXPECT_TRUE(outcome.ended);
}

TEST_P(ExtraPlayerMovesEitherSide, RasmirVeylRushHitsAgainOnEveryStepOfItsFlurry) {
    MoveTrial trial(planFor(rasmirVeyl));
    const MoveOutcome outcome = trial.run(*rasmirVeyl.moves.form0special1);
    // The opening blow and eight steps of the flurry each take 2. Losses of another size are not
    // counted, so they may change without failing this test.
    EXPECT_EQ(std::ranges::count(outcome.losses, Real(2)), 1 + 8);
}

TEST_P(ExtraPlayerMovesEitherSide, RasmirVeylPassesThroughTheOpponentAndFiresBack) {
    // The place in the arena decides the side, not the approach: at 900 the fighter starts from
    // 850 or 950 and ends at 960 both times, at 1100 it ends at 1040. The head to expect changes
    // along with the side.
    for (const auto& [opponentX, beyond, head] :
         {std::tuple{900.0, 60, &objPlayer1Special4}, {1100.0, -60, &objPlayer1Special3}}) {
        MoveTrial trial(planFor(rasmirVeyl));
        trial.place(opponentX - 50 * GetParam(), opponentX);
        trial.fighter().enter(*rasmirVeyl.moves.form0special2);
        ASSERT_TRUE(trial.stepUntilIn(trial.fighter(), PlayerState_Special2Hold));
        EXPECT_EQ(trial.fighter().x, opponentX + beyond);
        EXPECT_EQ(trial.count(*head), 1);
    }
}

TEST_P(ExtraPlayerMovesEitherSide, KolbernTovanAndPramelRushesLeaveTheirStandingHeadsEvenAfterAMiss) {
    for (const MoveSet* set : {&kolbernTovan, &pramel}) {
        SCOPED_TRACE(set->name);
        MoveTrial trial(planFor(*set));
        trial.fighter().enter(*set->moves.form1special2);
        ASSERT_TRUE(trial.stepUntil([&] {
            // Called on each step until the hold begins, so the full health checked below proves
            // that the rush touched nobody.
            outOfReach(trial)();
            return trial.fighter().isIn(PlayerState_Special2Hold);
        }));
        EXPECT_EQ(trial.opponent().hp, fullHealth);

        // Pramel's head stands at the opponent's x, KolbernTovan's at the fighter's own. The
        // height is the fighter's for both.
        const Fighter& under = set == &pramel ? trial.opponent() : trial.fighter();
        // Copied before the second passes, so that later movement of either fighter cannot shift
        // the place the head is compared with.
        const Vec place{under.x, trial.fighter().y};
        const Instance* head = trial.room().find(objSpecial_Parent);
        trial.step(seconds(1));
        EXPECT_EQ(head->x, place.x);
        EXPECT_EQ(head->y, place.y);
        EXPECT_EQ(head->visible, set == &pramel);
    }
}

TEST_P(ExtraPlayerMovesEitherSide, MorvatFourthHitKeepsItsOwnHeight) {
    MoveTrial trial(planFor(morvat));
    // A smaller y is higher up. The callback then checks the fighter's height during the run, so a
    // hit that lined itself up with the raised opponent would fail.
    trial.opponent().y -= 30;
    const MoveOutcome outcome = trial.run(*morvat.moves.attack4, [&] { EXPECT_EQ(trial.fighter().y, 770); });
    EXPECT_EQ(outcome.reaction, &EnemyState_Damage3);
}

TEST(ExtraPlayerMoves, Fighter2ThirdHitChangesWithTheFormAndIsEmptyBeyondTheSecond) {
    // Form 2 expects a null reaction: the move may still be run there, but it hits nothing.
    for (const auto& [form, reaction] :
         {std::pair<int, const State*>{0, &EnemyState_Damage2}, {1, &EnemyState_Damage3}, {2, nullptr}}) {
        EXPECT_EQ(MoveTrial({.form = form}).run(*fighter2.moves.attack3).reaction, reaction) << form;
    }
}

TEST(ExtraPlayerMoves, DownWithAttackBreaksOffTheSecondAirHitIfThereIsADownAttack) {
    // For pramel the expected state is the second air hit itself, which means that the keys leave
    // it running.
    for (const auto& [set, next] : {std::pair{&haskel, haskel.moves.attackdown}, {&pramel, pramel.moves.airattack2}}) {
        MoveTrial trial({.moves = set->moves});
        trial.fighter().enter(*set->moves.airattack2);
        // Down has to be held already when the attack press arrives, as the two count only
        // together.
        trial.hold(Key::S);
        trial.tap(Key::R);
        EXPECT_TRUE(trial.fighter().isIn(*next)) << set->name;
    }
}

TEST(ExtraPlayerMoves, ChargeIsQuietAndAConnectedPadEndsItInPlaceOfTheKey) {
    MoveTrial trial({.moves = brenik.moves});
    trial.send(PadPlugEvent{4, true});
    trial.send(PadButtonEvent{4, PadButton::RightShoulder, true});
    trial.fighter().enter(*brenik.moves.charge);
    // The tap also lets go of the key, yet the charge goes on, because the connected pad's
    // shoulder button is still down.
    trial.tap(Key::Y);
    trial.step(9);
    EXPECT_EQ(trial.fighter().ki, 210);
    EXPECT_EQ(trial.speaker.timesStarted(soundChargeKirra), 0);
    EXPECT_EQ(trial.count(objCharge1_Parent) + trial.count(objDust), 0);

    trial.send(PadButtonEvent{4, PadButton::RightShoulder, false});
    trial.step();
    EXPECT_TRUE(trial.fighter().isIn(PlayerState_Normal));
}

} // namespace
} // namespace ember::testing
