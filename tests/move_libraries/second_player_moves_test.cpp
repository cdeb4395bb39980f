/*
 * Runs moves of the second player's fighters, with objIABase as the body, and checks their states,
 * costs and damage. Most tests build a trial with trialOf and play one move to its end; mash adds
 * the repeated presses that chains need. Others stop after a counted number of steps to look at
 * positions, auras or projectiles in the middle of a move. The rushes are tried both in reach and
 * out of it, since the distance decides whether they pay ki or are called off.
 */
#include "second_player_moves/second_player_moves.h"

#include <gmock/gmock.h>

#include "core/effects.h"
#include "core/hit_areas.h"
#include "core/projectiles.h"
#include "core/states/computer_states.h"
#include "core/states/player_states.h"
#include "support/move_trial.h"

namespace ember::testing {
namespace {

using namespace second_player;
using ::testing::ElementsAre;

// A distance at which the close blows should miss. Negated, it puts the opponent on the other
// side.
constexpr double outOfReach = 200;

// The trial is returned by value, so a test may run a move on the temporary directly; the outcome
// has to be used or copied within that same expression.
MoveTrial trialOf(const MoveSet& set, double distance = strikingDistance, int form = 0) {
    return MoveTrial({.fighter = &objIABase, .moves = set.moves, .form = form, .distance = distance});
}

/// Runs the move while the second player presses attack on every other step.
MoveOutcome mash(MoveTrial& trial, const State& move) {
    // Sends the opposite of the key's present state: down on one call, up on the next. A key that
    // simply stayed down would count as a single press and could not carry a chain further. The
    // key may still be down when the move ends, and a later mash on the same trial then begins
    // with its release.
    return trial.run(move, [&trial] { trial.send(KeyEvent{Key::J, !trial.game.input()[Key::J].held()}); });
}

TEST(SecondPlayerHits, ChainOnlyOnAPressAndNeverPastTheThird) {
    for (const MoveSet* set : secondPlayerMoveSets()) {
        SCOPED_TRACE(set->name);
        const MoveSlots& m = set->moves;
        // Without a press the first hit returns straight to normal.
        EXPECT_THAT(trialOf(*set).run(*m.attack).states, ElementsAre(m.attack, &EnemyState_Normal));

        MoveTrial trial = trialOf(*set, outOfReach);
        EXPECT_THAT(mash(trial, *m.attack).states, ElementsAre(m.attack, m.attack2, m.attack3, &EnemyState_Normal));
        EXPECT_THAT(mash(trial, *m.airattack).states,
                    ElementsAre(m.airattack, m.airattack2, m.airattack3, &EnemyState_Normal));
        // The fourth hit stands alone: the same mashing that chains the others leads nowhere from
        // here.
        EXPECT_THAT(mash(trial, *m.attack4).states, ElementsAre(m.attack4, &EnemyState_Normal));
    }
}

TEST(SecondPlayerHits, DownWithAttackTurnsTheSecondAirHitIntoTheDownAttack) {
    const MoveSlots& m = tessun.moves;
    MoveTrial trial = trialOf(tessun);
    // Down is held from the start, yet the first air hit still goes on to the second; only the
    // step after that one is replaced by the down attack.
    trial.hold(Key::Down);
    EXPECT_THAT(mash(trial, *m.airattack).states,
                ElementsAre(m.airattack, m.airattack2, m.attackdown, &EnemyState_Normal));
}

TEST(SecondPlayerCharge, GainsHalfAKiAStepUntilTheSecondPlayersOwnControlIsReleased) {
    using Control = std::variant<Key, int>; // a key, or the right shoulder button of a pad
    // Keys and pad slots share one list. A variant compares its kind before its value, so pad slot
    // 0 can never equal a key.
    const std::vector<Control> controls{Key::L, Key::T, Key::Y, 0, 1, 4, 5};
    // Each case pairs the plugged pads with the one control that counts. A slot's role depends on
    // the others: with pads 4 and 5 it is 5, with 0, 4 and 5 it is 4, and with 0 and 5 it is the
    // key T.
    const std::vector<std::pair<std::vector<int>, Control>> cases{
        {{}, Key::L}, {{0}, Key::T}, {{4}, Key::T}, {{4, 5}, 5}, {{0, 4, 5}, 4}, {{0, 5}, Key::T}, {{0, 1, 4, 5}, 1}};

    for (const auto& [pads, own] : cases) {
        SCOPED_TRACE(::testing::PrintToString(pads));
        MoveTrial trial = trialOf(perlin, outOfReach);
        for (const int slot : pads) trial.send(PadPlugEvent{slot, true});
        const auto set = [&trial](const Control& control, bool down) {
            if (const Key* key = std::get_if<Key>(&control)) return trial.send(KeyEvent{*key, down});
            trial.send(PadButtonEvent{std::get<int>(control), PadButton::RightShoulder, down});
        };
        trial.fighter().enter(*perlin.moves.charge);
        // Every control goes down first, those of unplugged pads included. Releasing all but the
        // own one then shows that none of the others can end the charge.
        for (const Control& control : controls) set(control, true);
        trial.step();
        for (const Control& control : controls) set(control, control == own);
        trial.step(3);
        EXPECT_EQ(trial.fighter().state, perlin.moves.charge);
        // One step and three more at half a ki each bring 200 to 202.
        EXPECT_EQ(trial.fighter().ki, 202);

        set(own, false);
        trial.step();
        EXPECT_EQ(trial.fighter().state, &EnemyState_Normal);
    }
}

TEST(SecondPlayerCharge, Fighter1sAuraShowsTheFormAndIsMadeUnseenPastItsLastPicture) {
    const std::array<std::string_view, 8> auras{
        "sAura", "sAuraBurst", "sAuraBurst2", "sAuraGod", "sBlueAura", "sTrevylAura", "", ""};
    for (int form = 0; form < int(auras.size()); ++form) {
        MoveTrial trial = trialOf(fighter1, outOfReach, form);
        // Taken before the charge, which moves the fighter one deeper and gives the aura the depth
        // that the fighter had.
        const int depth = trial.fighter().depth;
        trial.fighter().enter(*fighter1.moves.charge);
        trial.step(3);
        ASSERT_EQ(trial.count(objCharge2_Parent), 1) << form;
        const Instance& aura = *trial.room().find(objCharge2_Parent);
        EXPECT_EQ(aura.sprite != nullptr ? aura.sprite->name : "", auras[form]);
        EXPECT_EQ(aura.depth, depth);
        EXPECT_EQ(trial.fighter().depth, depth + 1) << form;
    }

    // Unlike fighter1, which still creates an aura in form 6, perlin creates none there.
    MoveTrial trial = trialOf(perlin, outOfReach, 6);
    trial.fighter().enter(*perlin.moves.charge);
    trial.step(3);
    EXPECT_EQ(trial.count(objCharge2_Parent), 0);
}

TEST(SecondPlayerMoves, OnlyOlvastPaysToTransform) {
    for (const auto& [set, cost] : {std::pair(&fighter1, 0), {&fighter2, 0}, {&olvast, 100}}) {
        MoveTrial trial = trialOf(*set);
        EXPECT_EQ(trial.run(*set->moves.transform).kiPaid, cost) << set->name;
        // A transformation that never happened would cost nothing either, so the new form is
        // checked along with the price.
        EXPECT_EQ(trial.fighter().form, 1) << set->name;
    }
}

TEST(SecondPlayerSpecials, TwoBallsCostNoKi) {
    for (const auto& [set, move] :
         {std::pair(&perlin, perlin.moves.form0special2), {&olvast, olvast.moves.form1special2}}) {
        // The damage of 20 shows that the balls were fired and hit; a special that did nothing
        // would also have paid no ki.
        const MoveOutcome outcome = trialOf(*set).run(*move);
        EXPECT_EQ(outcome.kiPaid, 0) << set->name;
        EXPECT_EQ(outcome.damage, 20) << set->name;
    }
}

TEST(SecondPlayerSpecials, LuskIsFreeWhileItsBallStillFlies) {
    MoveTrial trial = trialOf(lusk);
    trial.fighter().enter(*lusk.moves.form0special1);
    trial.step();
    // Shifting the opponent keeps the ball from hitting too soon, so that it is still in flight
    // when the move has ended.
    trial.opponent().x -= outOfReach;
    EXPECT_TRUE(trial.run(*lusk.moves.form0special1).ended);
    // The ball is looked for among the heads of Special::Two, although the move sits in the
    // form0special1 slot.
    EXPECT_TRUE(anyHeadOf(computerSide.pair(Special::Two), trial.room()));
}

TEST(SecondPlayerRushes, OneThatMissesIsCalledOffAndCostsNothing) {
    struct Case {
        const MoveSet& set;
        int form;
        int testFrame;
        double damage;
    };
    // KolbernTovan drains for the six steps before its test, at any distance.
    for (const auto& [set, form, testFrame, damage] : {Case{fighter1, 1, 12, 0},
                                                       {fighter2, 1, 8, 0},
                                                       {lusk, 0, 3, 0},
                                                       {kolbernTovan, 1, 2, 0.6},
                                                       {tessun, 0, 3, 0}}) {
        SCOPED_TRACE(set.name);
        const MoveOutcome outcome = trialOf(set, outOfReach, form).run(*set.moves.special(form, Special::Two));
        EXPECT_TRUE(outcome.ended);
        // A frame lasts three steps, and two more are needed to leave the rush: a test at frame 12
        // gives 38 steps, one at frame 2 gives 8.
        EXPECT_EQ(outcome.steps, 3 * testFrame + 2);
        EXPECT_EQ(outcome.kiPaid, 0);
        EXPECT_EQ(outcome.damage, damage);
    }
}

TEST(SecondPlayerRushes, LuskDrainsTheTournamentHealthToo) {
    MoveTrial trial = trialOf(lusk);
    const MoveOutcome outcome = trial.run(*lusk.moves.form0special2);
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.kiPaid, 100);
    // In all 11.2. Eleven frames of three steps lie between frames 14 and 25, which leaves 32
    // steps strictly in between.
    EXPECT_EQ(outcome.damage, 2 + 3 * 2 + 32 * 0.1); // the opener, three blows, and the steps between frames 14 and 25
    EXPECT_EQ(trial.global.hp, trial.opponent().hp);
}

TEST(SecondPlayerRushes, Fighter2CutsOffTheOpponentThatItKnockedBack) {
    MoveTrial trial = trialOf(fighter2, strikingDistance, 1);
    trial.place(700, 700 - strikingDistance);
    trial.fighter().enter(*fighter2.moves.form1special2);
    // Three steps a frame up to frame 8, where this rush makes its test, and one step more in
    // which the fighter is moved.
    trial.step(3 * 8 + 1);
    // The fighter now stands 50 beyond the opponent on the right, and the opponent's flight has
    // been stopped so that it stays within reach.
    EXPECT_EQ(trial.fighter().x, trial.opponent().x + 50);
    EXPECT_EQ(trial.fighter().mirroring(), 1);
    EXPECT_EQ(trial.opponent().xspeed, 0);
    EXPECT_EQ(trial.run(*fighter2.moves.form1special2).kiPaid, 100);
}

TEST(SecondPlayerRushes, ALightBlowOfPlayerOnesHoldsOffKolbernTovansFlurry) {
    MoveTrial trial = trialOf(kolbernTovan, outOfReach, 1);
    trial.fighter().enter(*kolbernTovan.moves.form1special2);
    // The flurry drains at any distance, so standing 200 away would not spare the opponent; this
    // hit area is what must hold it off.
    makeHitArea(trial.opponent(), {.kind = &objHitbox});
    // Runs the state's own code once instead of a full step, so nothing else in the room can move,
    // hit or remove the hit area first.
    trial.fighter().state->run(trial.fighter());
    EXPECT_EQ(trial.opponent().hp, fullHealth);
    EXPECT_EQ(trial.count(objHitbox1), 0);
}

TEST(SecondPlayerRushes, TessunFollowsItsBlowWithARisingBeam) {
    const State* rush = tessun.moves.form0special2;
    const MoveOutcome outcome = trialOf(tessun).run(*rush);
    // At striking distance the blow connects and the rush passes into the hold, which must not pay
    // a second time.
    EXPECT_THAT(outcome.states, ElementsAre(rush, &EnemyState_Special2Hold));
    EXPECT_EQ(outcome.kiPaid, 100);
}

TEST(SecondPlayerRushes, TessunBreakingOffLateHasPaidAndGivesBackTheCloseUp) {
    // Player one is still in flight from an earlier blow, so the rush goes on although no hit has ended its close-up.
    MoveTrial trial = trialOf(tessun, outOfReach);
    trial.opponent().enter(PlayerState_Hurt3Special);
    trial.opponent().arm(FighterTimer::Stun, 20);
    const State* rush = tessun.moves.form0special2;
    const MoveOutcome outcome = trial.run(*rush);
    // The rush returns to normal without reaching the hold, though its 100 ki has been paid by
    // then.
    EXPECT_THAT(outcome.states, ElementsAre(rush, &EnemyState_Normal));
    EXPECT_EQ(outcome.kiPaid, 100);
    EXPECT_TRUE(outcome.ended);
}

TEST(SecondPlayerSpecials, ALeftOverMoveTimerSparesASpecialOfTheLastForm) {
    MoveTrial trial = trialOf(olvast, outOfReach, 1);
    // With formMax equal to the form of the trial, this is the fighter's last form, the case in
    // which the timer must not cut the special short.
    trial.fighter().formMax = 1;
    // Armed before the move begins, as if left over from an earlier one. The hold state in the
    // list shows that the special went on regardless.
    trial.fighter().arm(FighterTimer::Move, 5);
    const State* special = olvast.moves.form1special1;
    EXPECT_THAT(trial.run(*special).states, ElementsAre(special, &EnemyState_Special1Hold));
}

TEST(SecondPlayerHits, AFinisherThatLandsInTheFloorComesBackUp) {
    MoveTrial trial = trialOf(perlin, -outOfReach);
    // The damage proves that the finisher reached its target, so the check below is made after a
    // landing and not after a miss.
    EXPECT_EQ(trial.run(*perlin.moves.attack5).damage, 1.5);
    EXPECT_FALSE(trial.fighter().overlapsWallAt(trial.fighter().position()));
}

} // namespace
} // namespace ember::testing
