/*
 * Plays special moves through simulated fights: a test chooses a special, places the fighters,
 * starts it with a key or by entering a launcher state, and steps until a state or event is
 * reached. It then reads health, ki, depth and the objects in the room. Launch tests describe the
 * expected head and beam body in a Muzzle and compare it with the room through expectFired, which
 * has to run in the step of firing because heads move on each step. Some tests build a head by
 * hand to look at flight or a clash without a launch.
 */
#include <gtest/gtest.h>

#include "core/base_fighter/base_moves.h"
#include "core/effects.h"
#include "core/projectiles.h"
#include "support/fight.h"

namespace ember::testing {
namespace {

// Runs each choice from near and far on both sides; a negative distance puts the opponent on the
// left. Key Z reads the first setting and X the second, so both are given the choice.
TEST(Specials, EveryChoiceFiresOnItsFrameHitsFromEitherSideAndCleansUp) {
    const struct {
        Key key;
        // A ball takes exactly 20 health. A beam must take at least eight hits of 1.6, which is
        // 12.8.
        bool ball;
        int choice;
        // Frame of the launch animation. At a third of a frame a step, frame 10 is reached after
        // 30 steps.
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
            // Stops just short of firing: ki is still 100 here, and the single step that follows
            // takes all of it. A launch one step early or late fails one of the two checks.
            fight.step(3 * fireFrame);
            EXPECT_EQ(fight.mode(), WorldMode::PlayerCloseUp);
            EXPECT_EQ(fight.player().ki, 100);
            fight.step();
            EXPECT_EQ(fight.player().ki, 0);

            ASSERT_TRUE(fight.stepUntilIn(fight.player(), PlayerState_Normal, seconds(4) + 1));
            EXPECT_TRUE(ball ? fight.computer().hp == 80 : fight.computer().hp <= 100 - 8 * 1.6) << fight.computer().hp;
            // The caster may be back to normal a little before the close-up and the leftover
            // objects are gone, so two more steps are allowed.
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
        // The same launcher is expected in both forms, so the form must not influence the choice.
        for (const int form : {0, 3}) {
            Fight fight;
            (key == Key::Z ? fight.global.special1 : fight.global.special2) = choice;
            fight.player().form = form;
            fight.tap(key);
            // No step is run between the key and this check, so the tap itself has to bring the
            // fighter into the launcher.
            EXPECT_TRUE(fight.player().isIn(launcher))
                << (key == Key::Z ? "Z " : "X ") << choice << " in form " << form;
        }
    }
}

/// Where a special's head and beam body start, how the head flies, and how both look.
struct Muzzle {
    // A reference, so the kind must outlive the Muzzle that names it.
    const HeadKind& head;
    Vec at; ///< from the caster as it fires
    std::string_view sprite;
    double mirroring;
    Vec speed;
    std::string_view trail; ///< empty: an energy ball
    // None for a ball: the room must then hold no beam body of the caster's side.
    std::optional<Vec> body;
    std::string_view bodySprite = "lumo8"; ///< the body's own
    double bodyAngle = 0;
    double bodyMirroring = 1;
};

// Measures from where the caster stands now, so call it in the step in which the hold state is
// reached. For the first right-hand beam the head starts at 165 and flies 10, so it is expected
// 175 from the caster, while the body is expected at 20.
void expectFired(Fight& fight, const Fighter& caster, const Muzzle& muzzle) {
    const auto* head = fight.room().find<Head>(muzzle.head);
    // A failed assertion leaves only this function; the calling test goes on with its next case.
    ASSERT_NE(head, nullptr);
    // The head has already flown once, in the step in which it was made.
    EXPECT_EQ(head->position(), caster.position() + muzzle.at + muzzle.speed);
    EXPECT_EQ(head->sprite->name, muzzle.sprite);
    EXPECT_EQ(head->scale.x, muzzle.mirroring);
    EXPECT_EQ(head->speed, muzzle.speed);
    // The trail's name also decides whether the head should have an aura at all. The aura is read
    // only when one is expected.
    EXPECT_EQ(head->hasAura, !muzzle.trail.empty());
    if (!muzzle.trail.empty()) {
        EXPECT_EQ(head->aura->name, muzzle.trail);
    }
    // Taken from the caster's side, which lets the same checks serve both fighters.
    const Kind& bodies = caster.side.beamBody;
    ASSERT_EQ(fight.count(bodies), muzzle.body ? 1 : 0);
    // A ball ends here, since the remaining checks read the body's offset.
    if (!muzzle.body) return;
    // The count above has just shown that there is exactly one to find.
    const auto* body = fight.room().find(bodies);
    EXPECT_EQ(body->position(), caster.position() + *muzzle.body);
    EXPECT_EQ(body->sprite->name, muzzle.bodySprite);
    EXPECT_EQ(body->angle, muzzle.bodyAngle);
    EXPECT_EQ(body->scale.x, muzzle.bodyMirroring);
}

/// An overhead special leaps beside its target, whose ball would meet it at once. The target steps back a long way on
/// the same side, so that the ball can be seen in flight.
void keepClearOfTheThrow(Fighter& target) {
    // Moving away from the caster keeps the target on its side, so the choice between the left and
    // right Muzzle is not disturbed. A target level with the caster goes right.
    const double away = target.x < target.opponent().x ? -300 : 300;
    target.x += away;
}

// Each choice is fired from both sides. The expected Muzzle follows the caster's position when it
// fires, not the side on which it began.
TEST(Specials, EachLauncherFiresItsOwnHeadAndBodyEachWay) {
    using P = const State&;
    const struct {
        Key key;
        int choice;
        // State that the caster enters as it fires.
        P hold;
        Muzzle right;
        Muzzle left;
    } cases[] = {
        // clang-format off
        {Key::Z, 0, PlayerState_Special1Hold,
         {objPlayer1Special1, {165, 0}, "lumo4", 1, {10, 0}, "lumoTrailRight", Vec{20, 0}},
         {objPlayer1Special2, {-165, 0}, "lumo5", 1, {-10, 0}, "lumoTrailLeft", Vec{-20, 0}, "lumo8", 180}},
        {Key::Z, 1, PlayerState_Special1Hold,
         {objPlayer1Special1, {165, -5}, "BasePunch4", 1, {10, 0}, "BasePunchTrailRight", Vec{30, -10}, "BasePunch8"},
         {objPlayer1Special2, {-165, -10}, "BasePunch5", 1, {-10, 0}, "BasePunchTrailLeft", Vec{-30, -10}, "BasePunch8", 0, -1}},
        {Key::Z, 2, PlayerState_Special1Hold,
         {objPlayer1Special1, {140, -4}, "Tirrel4", 1, {10, 0}, "TirrelTrail", Vec{20, -5}, "Tirrel8"},
         {objPlayer1Special2, {-165, -8}, "Tirrel5", 1, {-10, 0}, "TirrelTrail", Vec{-20, 0}, "Tirrel8", 180}},
        {Key::Z, 3, PlayerState_Special1Hold,
         {objPlayer1Special1, {165, 0}, "Redlumo4", 1, {10, 0}, "RedlumoTrailRight", Vec{20, 0}, "Redlumo8"},
         {objPlayer1Special2, {-165, 0}, "Redlumo5", 1, {-10, 0}, "RedlumoTrailLeft", Vec{-20, 0}, "Redlumo8", 180}},
        {Key::Z, 4, PlayerState_Special1Hold,
         {objPlayer1Special1, {10, 0}, "sBigBang", 1, {18, 0}, ""},
         {objPlayer1Special2, {-10, 0}, "sBigBang", -1, {-18, 0}, ""}},
        {Key::X, 0, PlayerState_Special2Hold,
         {objPlayer1Special3, {10, -10}, "Orvanta", 1, {36, 30}, ""},
         {objPlayer1Special4, {-10, -10}, "Orvanta", 1, {-36, 30}, ""}},
        {Key::X, 1, PlayerState_Special2Hold,
         {objPlayer1Special3, {165, 0}, "FinalFlashHead", 1, {10, 0}, "lumoTrailRight", Vec{20, 0}, "FinalFlashBody"},
         {objPlayer1Special4, {-165, 0}, "FinalFlashHead", -1, {-10, 0}, "lumoTrailLeft", Vec{-20, 0}, "FinalFlashBody", 180}},
        {Key::X, 2, PlayerState_Special2Hold,
         {objPlayer1Special3, {165, 0}, "Dragon4", 1, {12, 0}, "DragonTrailRight", Vec{0, -5}, "Dragon8"},
         {objPlayer1Special4, {-165, -10}, "Dragon5", 1, {-12, 0}, "DragonTrailLeft", Vec{0, 0}, "Dragon8", 180}},
        {Key::X, 3, PlayerState_Special2Hold,
         {objPlayer1Special3, {165, 0}, "FinalFlashHead", 1, {10, 0}, "lumoTrailRight", Vec{20, 0}, "FinalFlashBody"},
         {objPlayer1Special4, {-165, 0}, "FinalFlashHead", -1, {-10, 0}, "lumoTrailLeft", Vec{-20, 0}, "FinalFlashBody", 180}},
        // clang-format on
    };
    for (const auto& [key, choice, hold, right, left] : cases) {
        for (const bool toRight : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << (key == Key::Z ? "Z " : "X ") << choice << (toRight ? " right" : " left"));
            Fight fight;
            (key == Key::Z ? fight.global.special1 : fight.global.special2) = choice;
            fight.placeApart(toRight ? 400 : -400);
            fight.tap(key);
            // An empty trail with key X marks the overhead throw. The ball on key Z has no trail
            // either, but its speed has no vertical part and its caster does not leap, so its
            // target may stay. The step comes first because the leap is aimed at where the target
            // stands.
            if (right.trail.empty() && key == Key::X) {
                fight.step();
                keepClearOfTheThrow(fight.computer());
            }
            ASSERT_TRUE(fight.stepUntilIn(fight.player(), hold, seconds(2)));
            // The leap can carry the caster past its opponent, so the side is asked for again
            // here; relying on toRight would pick the wrong Muzzle.
            expectFired(fight, fight.player(), fight.player().opponentIsRight() ? right : left);
            // The ball on key Z is the one special that makes no flash.
            EXPECT_EQ(fight.count(objFlash2), key == Key::Z && choice == 4 ? 0 : 1);
        }
    }
}

TEST(Specials, ComputersLaunchersFireTheirOwnHeadAndBodyEachWay) {
    // clang-format off
    const Muzzle beamLeft{objPlayer2Special1, {-165, 0}, "lumo5", 1, {-25, 0}, "lumoTrailLeft", Vec{-20, 0}, "lumo8", 180};
    // The computer's beam heads fly at 25, against 10 for player one's first beam. This one relies
    // on the default body sprite and an angle of 0.
    const Muzzle beamRight{objPlayer2Special2, {165, 0}, "lumo4", 1, {25, 0}, "lumoTrailRight", Vec{20, 0}};
    const Muzzle ballLeft{objPlayer2Special3, {-10, -10}, "Orvanta", 1, {-36, 30}, ""};
    const Muzzle ballRight{objPlayer2Special4, {10, -10}, "Orvanta", 1, {36, 30}, ""};
    // clang-format on
    for (const auto& [launcher, hold, left, right] :
         {std::tuple<const State&, const State&, const Muzzle&, const Muzzle&>{
              IAState_BaseSolvane, EnemyState_Special1Hold, beamLeft, beamRight},
          {IAState_BaseOrvanta, EnemyState_Special2Hold, ballLeft, ballRight}}) {
        // A distance of 0 tests the tie, which must fall to the second head.
        for (const double distance : {400.0, -400.0, 0.0}) {
            SCOPED_TRACE(distance);
            Fight fight;
            fight.placeApart(distance);
            // Keeps x equal but moves the computer to a y that is 100 less, so that the two do not
            // share one point.
            if (distance == 0) fight.computer().moveTo(fight.player().position() + Vec{0, -100});
            fight.computer().enter(launcher);
            // Launchers are told apart by address, as each is a single named object.
            if (&launcher == &IAState_BaseOrvanta) {
                fight.step();
                keepClearOfTheThrow(fight.player());
            }
            ASSERT_TRUE(fight.stepUntilIn(fight.computer(), hold, seconds(2)));
            // Player one on its left draws the first head; otherwise, a tie included, the second.
            expectFired(fight, fight.computer(), fight.player().x < fight.computer().x ? left : right);
        }
    }
}

// The landing place is 50 beyond the opponent: from 700 over 1100 to 1150. With the opponent at
// 1150 that would be 1200, so the caster lands 50 on the near side, at 1100.
TEST(Specials, OverheadLeapsBeyondTheOpponentUnlessAWallIsThere) {
    // Player one raises its wall before it leaps, the computer after.
    for (const auto& [computer, from, opponent, to] : {std::tuple{false, 700.0, 1100.0, 1150.0},
                                                       {false, 700.0, 1150.0, 1100.0},
                                                       {false, 1100.0, 700.0, 650.0},
                                                       {true, 1100.0, 700.0, 650.0},
                                                       {true, 700.0, 1150.0, 1100.0}}) {
        SCOPED_TRACE(::testing::Message() << computer << " from " << from << " to " << to);
        Fight fight;
        Fighter& caster = computer ? fight.computer() : fight.player();
        // Player one's x is given first, so the arguments swap when the computer casts.
        computer ? fight.place(opponent, from) : fight.place(from, opponent);
        if (computer) {
            caster.enter(IAState_BaseOrvanta);
        } else {
            fight.tap(Key::X);
        }
        fight.step();
        EXPECT_EQ(caster.position(), (Vec{to, 770 - 40}));
        ASSERT_EQ(fight.count(objSpecialWall), 1);
        // The wall's x shows when it was raised: at the starting place before the leap, at the
        // landing place after it.
        EXPECT_EQ(fight.room().find(objSpecialWall)->x, computer ? to : from);
    }
}

TEST(Specials, ChoiceOutOfRangeLeavesTheKeyDead) {
    // Below the range, between two choices, one past the last choice of 4, and far beyond what an
    // integer can hold.
    for (const double setting : {-1.0, 0.5, 5.0, 1e300}) {
        Fight fight({.room = RoomId::Fight_Practice});
        fight.global.special1 = setting;
        // The setting is written before the restart, so the room begins with it in force.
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
    // Three specials in one fight. The two beams lower the depth by one each and the ball by none,
    // which makes the expected drop 2.
    for (const double choice : {0.0, 4.0, 1.0}) { // a beam, the ball that leaves depth alone, a beam
        fight.global.special1 = choice;
        // A special spends all ki, so it has to be refilled before the next one.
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

// Flies a hand-made head to the right and probes each whole x behind it; a step longer than one
// piece of trail must not leave a hole.
TEST(Specials, TrailLeavesNoGapAtAnySpeed) {
    for (const double speed : {10, 25, 36, 60}) {
        Fight fight;
        // The opponent stands behind the caster, out of the path of the head.
        fight.place(700, 650);
        // A beam ends when its caster is hit out of this state, so the caster is put into it
        // before the head is made.
        fight.player().enter(PlayerState_Special1Hold);
        auto& head = fight.room().create<Head>(objPlayer1Special1, Vec{800, 700});
        head.aura = "lumoTrailRight";
        head.speed.x = speed;
        fight.step(30);
        // The last stretch, one step's flight behind the head, is left out of the check.
        for (int x = 800; x < head.shape().bounds().left - speed; ++x) {
            ASSERT_NE(fight.room().at({double(x), 700}, objSpecial_Parent), nullptr) << x << " at speed " << speed;
        }
    }
}

// If the first hit lands on step 1 of the 69, unblocked hits follow on 15, 29, 43 and 57: five at
// 1.6 make 8. Through a block they come on 1, 11 and so on up to 61: seven at 0.6 make 4.2.
TEST(Specials, BeamHurtsEveryFourteenStepsAndEveryTenThroughABlock) {
    for (const auto& [blocks, damage] : {std::pair{false, 5 * 1.6}, {true, 7 * 0.6}}) {
        Fight fight;
        fight.placeApart(100);
        // Held from before the launch, so that the block is already up when the beam arrives.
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
    // Blocking earns 13 ki, and the total may go above 100.
    EXPECT_EQ(fight.player().ki, 113);
    EXPECT_EQ(fight.count(objSpecial2_Parent), 0);
}

TEST(Specials, HitInTheWindUpCostsNoKiAndEndsTheCloseUp) {
    Fight fight;
    fight.placeApart(30);
    fight.tap(Key::Z);
    fight.step(10);
    // Lands ten steps after the key, while the special is still winding up. No choice on key Z
    // needs more than 31 steps to fire, so the 40 steps that follow would show a launch that had
    // not been called off.
    makeHitArea(fight.computer(), {.kind = &objHitbox1});
    fight.step(40);
    // The full 100 is still there, plus 5 gained from the hit.
    EXPECT_EQ(fight.player().ki, 105);
    EXPECT_EQ(fight.mode(), WorldMode::Fight);
    EXPECT_EQ(fight.count(objSpecial_Parent) + fight.count(objSpecialWall), 0);
}

TEST(Specials, HitOnTheCasterEndsItsBeamButNotItsBall) {
    // The second number is how many heads or trail pieces should remain: none of the beam, one
    // ball.
    for (const auto& [choice, left] : {std::pair{0, 0}, {4, 1}}) {
        Fight fight;
        fight.global.special1 = choice;
        fight.tap(Key::Z);
        ASSERT_TRUE(fight.stepUntilIn(fight.player(), PlayerState_Special1Hold));
        fight.step(3);
        // The hit area is made far ahead of the computer, so it reaches the caster without either
        // fighter being moved.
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
    // Three further steps give a second explosion time to show, if the heads were to make one
    // each.
    fight.step(3);
    EXPECT_EQ(fight.count(objExplosion), 1);
    // Each side's beam belongs to its own family, so both families must be empty.
    EXPECT_EQ(fight.count(objSpecial_Parent) + fight.count(objSpecial2_Parent), 0);
    EXPECT_TRUE(fight.player().hp == 100 && fight.computer().hp == 100);
}

TEST(Specials, RisingBeamFollowsOnlyALaunch) {
    for (const bool blocks : {false, true}) {
        Fight fight;
        if (blocks) fight.hold(Key::T);
        fight.step();
        fight.computer().enter(IAState_Fighter1Form1Special2);
        // The wait gives up after 45 steps and returns false, which is the expected result when
        // the opening blow is blocked. Ki is then left unspent too.
        EXPECT_EQ(fight.stepUntilIn(fight.computer(), EnemyState_Special2Hold, 45), !blocks);
        EXPECT_EQ(fight.computer().ki < 100, !blocks);
    }
}

// Sets up a clash by hand: a head and the marker on one point, both flags raised and both fighters
// in their clash states.
TEST(Specials, ClashKeepsTheHeadsAliveWhileBothSidesShove) {
    Fight fight;
    auto& head = fight.room().create<Head>(objPlayer1Special1, Vec{900, 600});
    fight.room().create<ClashMarker>(Vec{900, 600});
    fight.player().clash = fight.computer().clash = true;
    fight.player().enter(PlayerState_Clash);
    fight.computer().enter(IAState_Clash);
    fight.tap(Key::R);
    fight.step();
    // One press moves the head 15, less 1.5 twice, so it ends at 912. The marker has to move with
    // it.
    EXPECT_EQ(head.x, 900 + 15 - 2 * 1.5);
    EXPECT_EQ(fight.room().find(objClash)->x, head.x);

    fight.player().clash = fight.computer().clash = false;
    // Lowering the flags removes the head as well, so the reference to it must not be used after
    // this step.
    fight.step();
    EXPECT_TRUE(fight.player().isIn(PlayerState_Normal) && fight.computer().isIn(IAState_Normal));
    EXPECT_EQ(fight.count(objPlayer1Special1) + fight.count(objClash), 0);
}

} // namespace
} // namespace ember::testing
