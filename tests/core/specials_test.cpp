#include <gtest/gtest.h>

#include "core/base_fighter/base_moves.h"
#include "core/effects.h"
#include "core/projectiles.h"
#include "support/fight.h"

namespace ember::testing {
namespace {

TEST(Specials, EveryChoiceFiresOnItsFrameHitsFromEitherSideAndCleansUp) {
    const struct {
        Key key;
        bool ball;
        int choice;
        int fireFrame;
    } cases[] = {{Key::Z, false, 0, 10}, {Key::Z, false, 1, 7}, {Key::Z, false, 2, 6},
                 {Key::Z, false, 3, 10}, {Key::Z, true, 4, 8},  {Key::X, true, 0, 10},
                 {Key::X, false, 1, 7},  {Key::X, false, 2, 8}, {Key::X, false, 3, 11}};
    for (const auto& [key, ball, choice, fireFrame] : cases) {
        for (const double distance : {28, -28, 300, -300}) {
            SCOPED_TRACE(::testing::Message() << (key == Key::Z ? "Z " : "X ") << choice << " from " << distance);
            Fight fight;
            fight.global.special1 = fight.global.special2 = choice;
            fight.placeApart(distance);
            fight.tap(key);
            fight.step(3 * fireFrame);
            EXPECT_EQ(fight.mode(), WorldMode::PlayerCloseUp);
            EXPECT_EQ(fight.player().ki, 100);
            fight.step();
            EXPECT_EQ(fight.player().ki, 0);

            ASSERT_TRUE(fight.stepUntilIn(fight.player(), PlayerState_Normal, seconds(4) + 1));
            EXPECT_TRUE(ball ? fight.computer().hp == 80 : fight.computer().hp <= 100 - 8 * 1.6) << fight.computer().hp;
            fight.step(2);
            EXPECT_EQ(fight.mode(), WorldMode::Fight);
            EXPECT_EQ(fight.count(objSpecial_Parent) + fight.count(objSpecialWall) + fight.count(objFlash2), 0);
        }
    }
}

TEST(Specials, EachChoiceSelectsItsLauncherInEveryForm) {
    const struct {
        Key key;
        int choice;
        const State& launcher;
    } cases[] = {
        {Key::Z, 0, PlayerState_BaseSolvane},        {Key::Z, 1, PlayerState_BasePunchWave},
        {Key::Z, 2, PlayerState_BaseTirrel},         {Key::Z, 3, PlayerState_BaseSuperSolvane},
        {Key::Z, 4, PlayerState_BaseBigBang},        {Key::X, 0, PlayerState_BaseOrvanta},
        {Key::X, 1, PlayerState_BaseBigBangSolvane}, {Key::X, 2, PlayerState_BaseDragonFist},
        {Key::X, 3, PlayerState_BaseFinalFlash},
    };
    for (const auto& [key, choice, launcher] : cases) {
        for (const int form : {0, 3}) {
            Fight fight;
            (key == Key::Z ? fight.global.special1 : fight.global.special2) = choice;
            fight.player().form = form;
            fight.tap(key);
            EXPECT_TRUE(fight.player().isIn(launcher))
                << (key == Key::Z ? "Z " : "X ") << choice << " in form " << form;
        }
    }
}

TEST(Specials, ChoiceOutOfRangeLeavesTheKeyDead) {
    for (const double setting : {-1.0, 0.5, 5.0, 1e300}) {
        Fight fight({.room = RoomId::Fight_Practice});
        fight.global.special1 = setting;
        fight.game.restartRoom();
        fight.step(seconds(5));
        fight.tap(Key::Z);
        EXPECT_TRUE(fight.player().isIn(PlayerState_Normal)) << setting;
    }
}

TEST(Specials, EachSpecialWallAndEachOfTheComputersBlastsDrawsItsMakerNearer) {
    Fight fight;
    fight.placeApart(400);
    const int depth = fight.player().depth;
    for (const double choice : {0.0, 4.0, 1.0}) { // a beam, the ball that leaves depth alone, a beam
        fight.global.special1 = choice;
        fight.player().ki = 100;
        fight.tap(Key::Z);
        ASSERT_TRUE(fight.stepUntilIn(fight.player(), PlayerState_Normal, seconds(6))) << choice;
    }
    EXPECT_EQ(fight.player().depth, depth - 2);

    const int computerDepth = fight.computer().depth;
    fight.computer().ki = 10;
    fight.computer().enter(IAState_Shoot);
    fight.step(30);
    EXPECT_EQ(fight.computer().depth, computerDepth - 2);
}

TEST(Specials, TrailLeavesNoGapAtAnySpeed) {
    for (const double speed : {10, 25, 36, 60}) {
        Fight fight;
        fight.place(700, 650);
        fight.player().enter(PlayerState_Special1Hold);
        auto& head = fight.room().create<Head>(objPlayer1Special1, Vec{800, 700});
        head.aura = "lumoTrailRight";
        head.speed.x = speed;
        fight.step(30);
        for (int x = 800; x < head.shape().bounds().left - speed; ++x) {
            ASSERT_NE(fight.room().at({double(x), 700}, objSpecial_Parent), nullptr) << x << " at speed " << speed;
        }
    }
}

TEST(Specials, BeamHurtsEveryFourteenStepsAndEveryTenThroughABlock) {
    for (const auto& [blocks, damage] : {std::pair{false, 5 * 1.6}, {true, 7 * 0.6}}) {
        Fight fight;
        fight.placeApart(100);
        if (blocks) fight.hold(Key::T);
        fight.step();
        fight.computer().enter(IAState_BaseSolvane);
        ASSERT_TRUE(fight.stepUntilIn(fight.computer(), EnemyState_Special1Hold));
        fight.step(69);
        EXPECT_EQ(100 - fight.player().hp, damage);
    }
}

TEST(Specials, BlockedBallStillCostsFiveHealth) {
    Fight fight;
    fight.hold(Key::T);
    fight.step();
    fight.computer().enter(IAState_BaseOrvanta);
    ASSERT_TRUE(fight.stepUntilIn(fight.player(), PlayerState_BlockDamage));
    EXPECT_EQ(fight.player().hp, 95);
    EXPECT_EQ(fight.player().ki, 113);
    EXPECT_EQ(fight.count(objSpecial2_Parent), 0);
}

TEST(Specials, HitInTheWindUpCostsNoKiAndEndsTheCloseUp) {
    Fight fight;
    fight.placeApart(30);
    fight.tap(Key::Z);
    fight.step(10);
    makeHitArea(fight.computer(), {.kind = &objHitbox1});
    fight.step(40);
    EXPECT_EQ(fight.player().ki, 105);
    EXPECT_EQ(fight.mode(), WorldMode::Fight);
    EXPECT_EQ(fight.count(objSpecial_Parent) + fight.count(objSpecialWall), 0);
}

TEST(Specials, HitOnTheCasterEndsItsBeamButNotItsBall) {
    for (const auto& [choice, left] : {std::pair{0, 0}, {4, 1}}) {
        Fight fight;
        fight.global.special1 = choice;
        fight.tap(Key::Z);
        ASSERT_TRUE(fight.stepUntilIn(fight.player(), PlayerState_Special1Hold));
        fight.step(3);
        makeHitArea(fight.computer(), {.kind = &objHitbox1, .inFront = 380});
        fight.step(3);
        EXPECT_EQ(fight.count(objSpecial_Parent), left);
    }
}

TEST(Specials, BeamsThatMeetCancelInOneExplosion) {
    Fight fight;
    fight.placeApart(500);
    fight.tap(Key::Z);
    fight.computer().enter(IAState_BaseSolvane);
    ASSERT_TRUE(fight.stepUntil([&] { return fight.count(objExplosion) > 0; }));
    fight.step(3);
    EXPECT_EQ(fight.count(objExplosion), 1);
    EXPECT_EQ(fight.count(objSpecial_Parent) + fight.count(objSpecial2_Parent), 0);
    EXPECT_TRUE(fight.player().hp == 100 && fight.computer().hp == 100);
}

TEST(Specials, RisingBeamFollowsOnlyALaunch) {
    for (const bool blocks : {false, true}) {
        Fight fight;
        if (blocks) fight.hold(Key::T);
        fight.step();
        fight.computer().enter(IAState_Fighter1Form1Special2);
        EXPECT_EQ(fight.stepUntilIn(fight.computer(), EnemyState_Special2Hold, 45), !blocks);
        EXPECT_EQ(fight.computer().ki < 100, !blocks);
    }
}

TEST(Specials, ClashKeepsTheHeadsAliveWhileBothSidesShove) {
    Fight fight;
    auto& head = fight.room().create<Head>(objPlayer1Special1, Vec{900, 600});
    fight.room().create<ClashMarker>(Vec{900, 600});
    fight.player().clash = fight.computer().clash = true;
    fight.player().enter(PlayerState_Clash);
    fight.computer().enter(IAState_Clash);
    fight.tap(Key::R);
    fight.step();
    EXPECT_EQ(head.x, 900 + 15 - 2 * 1.5);
    EXPECT_EQ(fight.room().find(objClash)->x, head.x);

    fight.player().clash = fight.computer().clash = false;
    fight.step();
    EXPECT_TRUE(fight.player().isIn(PlayerState_Normal) && fight.computer().isIn(IAState_Normal));
    EXPECT_EQ(fight.count(objPlayer1Special1) + fight.count(objClash), 0);
}

} // namespace
} // namespace ember::testing
