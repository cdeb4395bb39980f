/*
 * Plays short scripted fights to pin down how attacks chain: damage and ki per hit, the step on
 * which a press still counts, and what ends a chain. Tests either mash the attack key or enter a
 * state directly, then advance step by step and read the fighters' state.
 */
#include <gmock/gmock.h>

#include "core/base_fighter/base_moves.h"
#include "support/fight.h"

namespace ember::testing {
namespace {

using ::testing::ElementsAre;

/// Presses attack on every other step, and notes what each hit takes from the computer.
std::vector<Real> mashAttack(Fight& fight, std::size_t hits) {
    // Each entry is the health lost in one step. The loop gives up after four seconds, so a chain
    // that breaks off returns a short list and fails the caller's matcher.
    std::vector<Real> damage;
    for (int step = 0; step < seconds(4) && damage.size() < hits; ++step) {
        const Real before = fight.computer().hp;
        if (step % 2 == 0) {
            fight.tap(Key::R);
        } else {
            fight.step();
        }
        if (fight.computer().hp < before) damage.push_back(before - fight.computer().hp);
    }
    return damage;
}

class EitherSide : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Chains, EitherSide, ::testing::Values(1, -1));

TEST_P(EitherSide, FiveHitChainConnectsFromTheStrikingGap) {
    Fight fight;
    // 34 is the 24 that the gap leaves out plus a gap of 10. The sign chooses the side.
    fight.placeApart(34 * GetParam());
    EXPECT_THAT(mashAttack(fight, 5), ElementsAre(2, 2, 1.1, 1.5, 1.5));
    EXPECT_TRUE(fight.computer().isIn(EnemyState_Damage3));
    EXPECT_EQ(fight.speaker.timesStarted(soundCombo), 1);
    // The gains are listed hit by hit and come to 113 here and 126 for the computer, which earns
    // twice as much for being hit.
    EXPECT_EQ(fight.player().ki, 100 + 2.5 + 2.5 + 2 + 3 + 3);
    EXPECT_EQ(fight.computer().ki, 100 + 5 + 5 + 4 + 6 + 6);
}

TEST_P(EitherSide, AttackWithTheJumpStartsTheAirChainAndHangs) {
    Fight fight;
    fight.placeApart(34 * GetParam());
    fight.hold(Key::W);
    EXPECT_THAT(mashAttack(fight, 3), ElementsAre(2, 2, 1.1));
    EXPECT_TRUE(fight.player().isIn(PlayerState_Fighter1AirAttack3));
    // Smaller y is higher, so the fighter hangs 11.17 above the floor at 770.
    EXPECT_NEAR(fight.player().y, 770 - 11.17, 0.01);
}

TEST(Chains, PressOnTheLastStepOfAHitStillCarriesOn) {
    // After nine steps the second press leads to the next attack. One step later it leaves the
    // fighter in the normal state and does not start a new chain either.
    for (const auto& [wait, next] :
         {std::pair<int, const State*>{9, &PlayerState_Fighter1Attack2}, {10, &PlayerState_Normal}}) {
        Fight fight;
        fight.tap(Key::R);
        fight.step(wait);
        fight.tap(Key::R);
        EXPECT_EQ(fight.player().state, next) << wait;
    }
}

TEST(Chains, MissedChainEarnsNoTeleportAndMustWaitOutItsWindow) {
    Fight fight;
    fight.player().enter(PlayerState_Fighter1Attack3);
    fight.player().canAttack = false;
    ASSERT_TRUE(fight.stepUntilIn(fight.player(), PlayerState_Normal));
    fight.tap(Key::R);
    EXPECT_TRUE(fight.player().isIn(PlayerState_Normal));
    fight.step(8);
    fight.tap(Key::R);
    EXPECT_TRUE(fight.player().isIn(PlayerState_Fighter1Attack));
    // The count runs from the start of the fight, so it covers the refused press as well.
    EXPECT_EQ(fight.speaker.timesStarted(soundMiss2), 1);
}

TEST(Chains, EmptyNextSlotEndsTheChain) {
    Fight fight;
    // An empty slot has to end the chain in the normal state even though attack is pressed in
    // time.
    fight.player().moves.attack2 = nullptr;
    fight.tap(Key::R);
    fight.step(2);
    fight.tap(Key::R);
    fight.step(7);
    EXPECT_TRUE(fight.player().isIn(PlayerState_Normal));
}

TEST(Chains, ComputerChainsOnlyWhileCloserThanTheStrikingGap) {
    for (const auto& [gap, next] :
         {std::pair<double, const State*>{9.9, &IAState_Fighter1Attack2}, {10, &IAState_Normal}}) {
        Fight fight;
        fight.computer().enter(IAState_Fighter1Attack);
        fight.step(9);
        // Halting and placing the computer right before the deciding step keeps movement during
        // the first nine from altering the gap. A gap of 9.9 chains and exactly 10 does not.
        fight.computer().halt();
        fight.computer().x = fight.player().x + 24 + gap;
        fight.player().enter(PlayerState_Block);
        fight.step();
        EXPECT_EQ(fight.computer().state, next) << gap;
    }
}

TEST(Chains, TeleportHitThatLandsInTheFloorIsPutBack) {
    Fight fight;
    fight.computer().enter(IAState_Fighter1Attack5);
    fight.step();
    // With the player standing at 770 this is 785, below the floor. The next step must bring it
    // back to 770 and the hit must still land.
    EXPECT_NEAR(fight.computer().y, fight.player().y + 15, 0.01);
    fight.step();
    EXPECT_EQ(fight.computer().y, 770);
    EXPECT_TRUE(fight.stepUntilIn(fight.player(), PlayerState_Hurt3, 10));
}

} // namespace
} // namespace ember::testing
