/*
 * Covers the computer opponent, from the decisions open to it in a given situation to whole fights
 * it must win. Most tests put the fighter into one state, often with a timer armed or its ki set,
 * and count steps until it leaves. Others run it freely and look for a stalemate, or check the
 * practice room, where it refills and does not fight back. The last one drives the computer's
 * fighter by keys.
 */
#include <gmock/gmock.h>

#include "core/base_fighter/base_moves.h"
#include "core/decision_rule.h"
#include "core/effects.h"
#include "core/projectiles.h"
#include "support/fight.h"

namespace ember::testing {
namespace {

TEST(Computer, DecidesByGapKiGroundAndWorldMode) {
    using enum Decision;
    const struct {
        double gap;
        double ki;
        bool grounded;
        WorldMode mode;
        // A decision may be listed more than once, and the matcher compares those counts too,
        // though not the order.
        std::vector<Decision> open;
    } cases[] = {
        {11, 29.5, true, WorldMode::Fight, {Move, Charge}},
        {11, 30, true, WorldMode::Fight, {Move, Move, Charge, Blast}},
        {11, 100, true, WorldMode::Fight, {Move, Move, Charge, Blast}},
        {11, 100.5, true, WorldMode::Fight, {Move, Blast, Special1, Special2}},
        {11, 200, true, WorldMode::PlayerCloseUp, {Move}},
        {11, 200, false, WorldMode::Fight, {Move}},
        {11, 50, false, WorldMode::Fight, {Move, Move}},
        {10, 0, true, WorldMode::Fight, {Hit}},
        {10, 30, true, WorldMode::Fight, {Hit, Hit, Blast}},
        {10, 200, true, WorldMode::Fight, {Hit, Hit, Blast, Special1}},
        {10, 200, true, WorldMode::PlayerCloseUp, {Hit}},
        {10, 50, false, WorldMode::Fight, {Hit}},
    };
    // The pairs of rows straddle the limits. Blast opens at 30 ki, not at 29.5. Charge is still
    // open at 100 and gives way to the specials at 100.5. A gap of 10 allows a hit and 11 does
    // not. During the player's close-up just Move or Hit remains.
    for (const auto& [gap, ki, grounded, mode, open] : cases) {
        Fight fight;
        fight.placeApart(24 + gap);
        fight.computer().ki = ki;
        fight.computer().grounded = grounded;
        directorOf(fight.room()).special = mode;
        EXPECT_THAT(decisionsOpenTo(fight.computer()), ::testing::UnorderedElementsAreArray(open)) << gap << ", " << ki;
    }
}

TEST(Computer, BeatsAPlayerWhoDoesNothing) {
    Fight fight({.idleComputer = false, .skipIntro = false});
    EXPECT_TRUE(fight.stepUntilIn(fight.computer(), EnemyState_Win, seconds(120)));
    // Four more seconds show that the win is a resting state and that the loser stays on the last
    // frame of its fall.
    fight.step(seconds(4));
    EXPECT_TRUE(fight.computer().isIn(EnemyState_Win));
    EXPECT_TRUE(fight.player().action == Pose::Dead && fight.player().onLastFrame());
}

TEST(Computer, NeverHangsBesideThePlayersHead) {
    for (const double above : {46.05, 46.3, 47.0}) {
        Fight fight;
        fight.placeApart(100);
        // Negative y is up, so the computer starts 36.5 to the side and about 46 to 47 above the
        // player. It must find its way out of the move state within two seconds.
        fight.computer().moveTo(fight.player().position() + Vec{36.5, -above});
        fight.computer().enter(IAState_Move);
        EXPECT_TRUE(fight.stepUntil([&] { return !fight.computer().isIn(IAState_Move); }, seconds(2))) << above;
    }
}

TEST(Computer, StandingOnThePlayersHeadIsNoStalemate) {
    Fight fight({.idleComputer = false});
    fight.placeApart(100);
    fight.computer().moveTo(fight.player().position() + Vec{3, -47});
    // Zero ki is too little for a blast at the start, as blasts need 30.
    fight.computer().ki = 0;
    EXPECT_TRUE(fight.stepUntil([&] { return fight.player().hp < 100; }, seconds(3)));
}

TEST(Computer, MoveTimerEndsAChargeAfterThirtyKi) {
    Fight fight;
    fight.computer().enter(IAState_Fighter1Charge);
    fight.computer().arm(FighterTimer::Move, 31); // a decision arms it within the charge's first step
    // After 30 steps the timer of 31 has not run out, so both the sound and the effect must be
    // present. Two steps later both must be gone, and the ki has risen by 30 from 100.
    fight.step(30);
    EXPECT_TRUE(fight.speaker.isPlaying(Player2soundChargeKirra) && fight.count(objCharge2_Parent) == 1);
    fight.step(2);
    EXPECT_EQ(fight.computer().ki, 130);
    EXPECT_FALSE(fight.speaker.isPlaying(Player2soundChargeKirra) || fight.count(objCharge2_Parent) == 1);
}

TEST(Computer, VolleyGoesBackToIdleInTheStepOfTheBlastThatSpendsItsKi) {
    for (const State* volley : {&IAState_Shoot, &EnemyState_Shoot}) {
        // A blast costs 5 ki. From 7, one blast leaves 2 and the volley ends at once. From 12, the
        // first leaves 7, enough for another at step 15, which leaves 2.
        for (const auto& [ki, blasts] : {std::pair{7.0, std::vector{0}}, {12.0, std::vector{0, 15}}}) {
            Fight fight;
            fight.computer().ki = ki;
            fight.computer().enter(*volley);
            std::vector<int> fired;
            // Stays -1 if the volley does not end within 30 steps, which then fails the comparison
            // below.
            int idleFrom = -1;
            for (int now = 0; now < 30 && idleFrom < 0; ++now) {
                // A blast is recognised by its sound starting during the step.
                const int before = fight.speaker.timesStarted(soundKi);
                fight.step();
                if (fight.speaker.timesStarted(soundKi) > before) fired.push_back(now);
                if (fight.computer().isIn(IAState_Normal)) idleFrom = now;
            }
            EXPECT_EQ(fired, blasts) << ki;
            EXPECT_EQ(idleFrom, blasts.back()) << ki;
            EXPECT_EQ(fight.computer().ki, ki - 5 * blasts.size());
        }
    }
}

TEST(Computer, MoveTimerNeverCutsAMoveThatHoldsTheCloseUp) {
    for (const auto& [slot, spared] : {std::pair{&MoveSlots::form0special1, true},
                                       {&MoveSlots::form0special2, true},
                                       {&MoveSlots::form1special1, true},
                                       {&MoveSlots::form1special2, true},
                                       {&MoveSlots::form2special1, true},
                                       {&MoveSlots::form2special2, true},
                                       {&MoveSlots::transform, true},
                                       {&MoveSlots::attack4, false},
                                       {&MoveSlots::charge, false}}) {
        Fight fight;
        // The same state goes into one slot after another, so the outcome depends on the slot that
        // holds it and not on the state itself.
        fight.computer().moves.*slot = &IAState_Fighter1Transform;
        fight.computer().enter(IAState_Fighter1Transform);
        fight.computer().arm(FighterTimer::Move, 3);
        // Five steps run past the timer of 3, so a move that can be cut has been cut by now.
        fight.step(5);
        EXPECT_EQ(fight.computer().isIn(IAState_Fighter1Transform), spared);
    }
    for (const auto& [hold, head] :
         {std::pair{&EnemyState_Special1Hold, &objPlayer2Special1}, {&EnemyState_Special2Hold, &objPlayer2Special3}}) {
        Fight fight;
        // Each hold is given its matching head in the room before it is entered.
        fight.room().create<Head>(*head, Vec{700, 300});
        fight.computer().enter(*hold);
        fight.computer().arm(FighterTimer::Move, 3);
        fight.step(5);
        EXPECT_TRUE(fight.computer().isIn(*hold));
    }
}

TEST(Computer, InPracticeOnlyReelsAndRefillsOnceAStep) {
    Fight fight({.room = RoomId::Fight_Practice, .idleComputer = false});
    fight.placeApart(30);
    fight.tap(Key::R);
    ASSERT_TRUE(fight.stepUntilIn(fight.computer(), EnemyState_Damage));
    // Drawing twice must not refill anything. The hit took 2, so health stays at 98 until the next
    // step adds 1.
    fight.draw();
    fight.draw();
    EXPECT_EQ(fight.computer().hp, 98);
    fight.step();
    EXPECT_EQ(fight.computer().hp, 99);
    fight.step(seconds(10));
    EXPECT_TRUE(fight.computer().isIn(IAState_Normal));
    // The refill stops at 100 however long it runs. The player's full health shows that the
    // computer never struck back.
    EXPECT_EQ(fight.computer().hp, 100);
    EXPECT_EQ(fight.player().hp, 100);
}

TEST(Computer, InPracticeIsKnockedOutOnlyByMoreThanItsRefill) {
    // The refill of 1 counts before the knockout: -0.5 becomes 0.5 and the fighter stays up, while
    // -1 becomes 0, which is out.
    for (const auto& [hp, out] : {std::pair{-0.5, false}, {-1.0, true}}) {
        Fight fight({.room = RoomId::Fight_Practice});
        fight.computer().hp = hp;
        fight.step();
        EXPECT_EQ(fight.computer().isIn(EnemyState_Dead), out);
    }
}

TEST(Computer, StatesForASecondPlayerBlockTeleportAndHandBack) {
    Fight fight;
    fight.hold(Key::K);
    fight.computer().arm(FighterTimer::BlockStun, 1);
    fight.step(3);
    EXPECT_TRUE(fight.computer().isIn(EnemyState_Block));
    fight.release(Key::K);
    fight.step(2);
    EXPECT_TRUE(fight.computer().isIn(IAState_Normal));

    fight.computer().enter(EnemyState_Teleport);
    fight.step();
    // The teleport lands 40 to the left of the player at 700 and costs 30 of the 100 ki.
    EXPECT_EQ(fight.computer().x, 660);
    EXPECT_EQ(fight.computer().ki, 70);

    fight.computer().moveTo({700, 600}); // straight over player one
    fight.computer().enter(EnemyState_Teleport);
    fight.step();
    // From straight above there is no side to swap, and the fighter comes out 40 to the right.
    EXPECT_EQ(fight.computer().x, 740);
}

} // namespace
} // namespace ember::testing
