#include <gtest/gtest.h>

#include "core/base_fighter/base_moves.h"
#include "core/effects.h"
#include "core/ki_blasts.h"
#include "support/fight.h"

namespace ember::testing {
namespace {

class HitsTest : public ::testing::Test, public Fight {
protected:
    HitsTest() { placeApart(30); }

    /// Steps from now until `fighter` has left the state that it is in.
    int stepsHeld(const Fighter& fighter) {
        const State* held = fighter.state;
        int steps = 0;
        for (; fighter.state == held && steps < 100; ++steps) step();
        return steps;
    }
};

TEST_F(HitsTest, EachKindOfAreaHasItsOwnDamageReactionAndStun) {
    const struct {
        const HitAreaKind& kind;
        double damage;
        const State& reaction;
        int stun;
    } cases[] = {
        {objHitbox, 2, EnemyState_Damage, 22},
        {objHitbox2, 1.1, EnemyState_Damage2, 13},
        {objHitbox4, 1.5, EnemyState_Damage3, 20},
        {objHitboxSpecial, 2, EnemyState_Damage, 35},
        {objHitbox4Special, 1.5, EnemyState_Damage3Special, 45},
        {objHitbox1, 2, PlayerState_Hurt, 12},
        {objPlayer2Hitbox2, 1.1, PlayerState_Hurt2, 10},
        {objPlayer2Hitbox3, 1.5, PlayerState_Hurt3, 18},
        {objPlayer2Hitbox2Special, 1.1, PlayerState_Hurt2Special, 24},
        {objPlayer2Hitbox4Special, 1.5, PlayerState_Hurt3Special, 36},
    };
    for (const auto& [kind, damage, reaction, stun] : cases) {
        SCOPED_TRACE(kind.name);
        placeApart(30);
        Fighter& victim = kind.is(playerHitAreas) ? computer() : player();
        const Real before = victim.hp;
        makeHitArea(victim.opponent(), {.kind = &kind});
        step();
        EXPECT_EQ(before - victim.hp, damage);
        EXPECT_TRUE(victim.isIn(reaction));
        EXPECT_EQ(stepsHeld(victim), stun);
        EXPECT_GT(victim.gapTo(victim.opponent()), 6); // it reeled away
    }
    EXPECT_EQ(global.hp, player().hp);
}

TEST_F(HitsTest, SlamBouncesOffTheFloor) {
    computer().y -= 30;
    makeHitArea(player(), {.kind = &objHitbox3});
    ASSERT_TRUE(stepUntilIn(computer(), EnemyState_Damage3, 10));
    EXPECT_EQ(room().find(objGroundHit)->y, 770);
    step(5);
    EXPECT_LT(computer().y, 760);
}

TEST_F(HitsTest, BlockTakesLessAndResumesOnlyWhileItsControlIsHeld) {
    hold(Key::T);
    step();
    for (const auto& [pad, next] : {std::pair{false, &PlayerState_Block}, {true, &PlayerState_Normal}}) {
        send(PadPlugEvent{0, pad}); // a connected pad decides alone here
        const Real before = player().hp;
        makeHitArea(computer(), {.kind = &objHitbox1});
        step();
        EXPECT_EQ(before - player().hp, 0.8);
        EXPECT_EQ(stepsHeld(player()), 10);
        EXPECT_EQ(player().state, next);
    }
}

TEST_F(HitsTest, HumanOnTheComputersSideIsHeldForLess) {
    computer().isIA = false;
    makeHitArea(player(), {.kind = &objHitbox});
    step();
    EXPECT_EQ(stepsHeld(computer()), 6);
}

TEST_F(HitsTest, MissedAreaNeverStaysAsATrap) {
    placeApart(300);
    for (const auto& [kind, life] : {std::pair{&objHitbox1, 10}, {&objHitbox4, 10}, {&objPlayer2Hitbox2Special, 30}}) {
        makeHitArea(kind->is(playerHitAreas) ? player() : computer(), {.kind = kind});
        step(life - 1);
        EXPECT_EQ(count(*kind), 1) << kind->name;
        step();
        EXPECT_EQ(count(*kind), 0) << kind->name;
    }
}

TEST_F(HitsTest, CloseUpClearsOnlyTheAreasThatHeedIt) {
    placeApart(300);
    makeHitArea(player(), {.kind = &objHitbox});
    makeHitArea(computer(), {.kind = &objPlayer2Hitbox4});
    player().beginCloseUp();
    step();
    EXPECT_TRUE(count(objHitbox) == 0 && count(objPlayer2Hitbox4) == 1);
    step(10);
    EXPECT_TRUE(speaker.timesStarted(soundMiss1) == 0 && speaker.timesStarted(soundMiss3) == 1);
}

TEST_F(HitsTest, BlastNeverSkipsOverItsTargetAtAnyRange) {
    for (int distance = 28; distance < 130; distance += 3) {
        placeApart(distance % 2 == 0 ? distance : -distance);
        player().ki = 5;
        computer().hp = 100;
        hold(Key::F);
        step(12);
        release(Key::F);
        step(20);
        EXPECT_EQ(computer().hp, 99.2) << distance;
    }
}

TEST_F(HitsTest, BlastsCancelHeadOnAndHangThroughACloseUp) {
    for (int distance = 400; distance < 460; distance += 7) {
        placeApart(distance);
        const auto& blast = room().create<KiBlast>(playerSide, player().position(), 30);
        room().create<KiBlast>(computerSide, computer().position(), -30);
        player().beginCloseUp();
        step(5);
        EXPECT_EQ(blast.x, player().x);
        player().endCloseUp();
        step(20);
        EXPECT_TRUE(player().hp == 100 && computer().hp == 100) << distance;
    }
}

} // namespace
} // namespace ember::testing
