// Player one's own actions, played through the keys.

#include <gtest/gtest.h>

#include "core/base_fighter/base_moves.h"
#include "core/effects.h"
#include "core/hit_handlers.h"
#include "core/ki_blasts.h"
#include "support/fight.h"

namespace ember::testing {
namespace {

// Offers the Fight's own controls directly to the tests, and each test starts with a new one.
class PlayerTest : public ::testing::Test, public Fight {};

TEST_F(PlayerTest, WalksSixteenAStepAndStopsShortOfWallAndOpponent) {
    hold(Key::A);
    step(3);
    // The first of the three steps does not move the fighter yet.
    EXPECT_EQ(player().x, 700 - 2 * 16);
    // The wall's face is at 615; adding half the body's width, 12, and a gap of 4 gives 631.
    step(10);
    EXPECT_EQ(player().x, 615 + 12 + 4);

    release(Key::A);
    hold(Key::D);
    step(40);
    EXPECT_EQ(player().gapTo(computer()), 4);
    EXPECT_EQ(player().sprite->name, "BaseLeft"); // advancing, mirrored
    EXPECT_EQ(player().mirroring(), -1);
}

TEST_F(PlayerTest, JumpsOnceUntilItLands) {
    tap(Key::W);
    step(10);
    tap(Key::W);
    double highest = 770;
    ASSERT_TRUE(stepUntil([&] {
        highest = std::min<double>(highest, player().y);
        return player().action == Pose::Idle;
    }));
    EXPECT_NEAR(770 - highest, 119, 1);
    EXPECT_EQ(speaker.timesStarted(soundJump), 1);
}

TEST_F(PlayerTest, SlidesOffTheOpponentsHeadInACorner) {
    place(1100, 1168);
    player().moveTo({1168, 700});
    EXPECT_TRUE(stepUntil([&] { return player().y > 769; }, seconds(2)));
    // Two half widths of 12 put the player beside the opponent, with no overlap.
    EXPECT_LE(player().x, 1168 - 24);
}

TEST_F(PlayerTest, OpponentSunkIntoItsHeadByLessThanAPixelLeavesItStanding) {
    place(900, 1000);
    // The body is 46 tall, so the computer's feet at 724.8 are 0.8 below the top of the player's
    // head at 724.
    computer().moveTo({900, 770 - 46 + 0.8});
    step();
    EXPECT_EQ(player().y, 770);
}

TEST_F(PlayerTest, FighterLeftInASolidIsPutBackByTheShortestWay) {
    // Solids are left without the walking gap of 4: 590 goes to 615 + 12 = 627. The second case is
    // out of bounds in both directions and has both coordinates corrected.
    for (const auto& [lost, found] :
         {std::pair<Vec, Vec>{{590, 770}, {627, 770}}, {{1230, 800}, {1173, 770}}, {{800, 190}, {800, 224}}}) {
        player().moveTo(lost);
        player().halt();
        step();
        EXPECT_EQ(player().position(), found);
    }
}

TEST_F(PlayerTest, TeleportsBehindTheOpponentUnlessAWallIsThere) {
    // The target lies 40 beyond the opponent as seen from the player: from 700 past 900 gives 940.
    // Past 1150 it would be 1190, beyond the last free position of 1173, so the near side at 1110
    // is taken. The mirrored case turns 610 into 690.
    for (const auto& [from, opponent, to] :
         {std::array{700, 900, 940}, {1000, 900, 860}, {700, 1150, 1110}, {900, 650, 690}}) {
        place(from, opponent);
        player().ki = 30;
        tap(Key::G);
        step();
        EXPECT_EQ(player().x, to);
        EXPECT_EQ(player().ki, 0);
        step(50);
    }
    player().ki = 29;
    tap(Key::G);
    EXPECT_TRUE(player().isIn(PlayerState_Normal));
}

// The hit lands during the same tap that asks for the teleport. canTeleport is already false by
// then, so it has to come back although the teleport itself never ran.
TEST_F(PlayerTest, HitBeforeTheTeleportRunsDoesNotLoseItForGood) {
    room().create<Instance>(objSpecialBreaker, player().position()).sprite = &spriteNamed("sBigBang");
    tap(Key::G);
    ASSERT_TRUE(player().isIn(PlayerState_Hurt2));
    EXPECT_FALSE(player().canTeleport);
    step(50);
    EXPECT_TRUE(player().canTeleport);
}

TEST_F(PlayerTest, VolleyFiresAfterFiveStepsThenEverySevenUntilTheKiIsGone) {
    player().ki = 12;
    hold(Key::F);
    std::vector<int> shots;
    // Starting at -1 leaves out the step that begins the volley, so a shot noted at 5 falls in the
    // seventh step after the key goes down. Twelve ki pays for two shots of 5 and leaves 2.
    for (int now = -1; now < 30; ++now) {
        const int before = speaker.timesStarted(soundKi);
        step();
        if (speaker.timesStarted(soundKi) > before) shots.push_back(now);
    }
    EXPECT_EQ(shots, (std::vector{5, 12}));
    EXPECT_EQ(player().ki, 2);
    EXPECT_TRUE(player().isIn(PlayerState_Normal));
    EXPECT_EQ(computer().hp, 100 - 2 * 0.8);
}

// One shot takes the ki from 7 to 2, too little for another, yet the state changes a step later.
TEST_F(PlayerTest, VolleyThatHasSpentItsKiEndsOnlyInTheNextStep) {
    player().ki = 7;
    hold(Key::F);
    ASSERT_TRUE(stepUntil([&] { return speaker.timesStarted(soundKi) == 1; }));
    EXPECT_EQ(player().ki, 2);
    EXPECT_TRUE(player().isIn(PlayerState_Shoot));
    step();
    EXPECT_TRUE(player().isIn(PlayerState_Normal));
}

TEST_F(PlayerTest, KeyOrPadButtonEndsABlockOrVolleyWhileAPadIsConnected) {
    send(PadPlugEvent{0, true});
    // Either release must end the action on its own. In the pad case the key stays down while the
    // button is let go, so the key does not keep the move alive; it is released afterwards to
    // leave the next pass a clean start.
    for (const auto& [key, button] : {std::pair{Key::T, PadButton::Face2}, {Key::F, PadButton::Face4}}) {
        for (const bool byPad : {false, true}) {
            hold(key);
            send(PadButtonEvent{0, button, byPad});
            step(3);
            ASSERT_FALSE(player().isIn(PlayerState_Normal));
            send(byPad ? InputEvent(PadButtonEvent{0, button, false}) : KeyEvent{key, false});
            step();
            EXPECT_TRUE(player().isIn(PlayerState_Normal));
            release(key);
            step(10);
        }
    }
}

// A release during the opponent's close-up goes unnoticed, so the block or charge goes on with no
// key down. A fresh tap supplies the release that ends it.
TEST_F(PlayerTest, ReleaseDuringACloseUpIsMissed) {
    for (const auto& [key, held] :
         {std::pair<Key, const State*>{Key::T, &PlayerState_Block}, {Key::Y, &PlayerState_Fighter1Charge}}) {
        hold(key);
        step(2);
        computer().beginCloseUp();
        release(key);
        step(2);
        computer().endCloseUp();
        step(2);
        EXPECT_EQ(player().state, held);
        tap(key);
        step();
        EXPECT_TRUE(player().isIn(PlayerState_Normal));
    }
}

TEST_F(PlayerTest, ChargesOneKiAStepWithAuraDustAndHumUntilReleased) {
    hold(Key::Y);
    // One step enters the charge and the next 50 add one ki each to the starting 100. Another 200
    // would reach 350, but the total stops at 300.
    step(1 + 50);
    EXPECT_EQ(player().ki, 150);
    EXPECT_TRUE(count(objCharge1_Parent) == 1 && count(objDust) == 1 && speaker.isPlaying(soundChargeKirra));
    step(200);
    EXPECT_EQ(player().ki, 300);
    release(Key::Y);
    step(2);
    EXPECT_FALSE(count(objCharge1_Parent) > 0 || count(objDust) > 0 || speaker.isPlaying(soundChargeKirra));
}

TEST_F(PlayerTest, TransformsFiveTimesForAHundredKiEachAndKeepsItsSpecials) {
    for (int form = 1; form <= 5; ++form) {
        player().ki = 130;
        tap(Key::H);
        step(4);
        EXPECT_EQ(mode(), WorldMode::PlayerCloseUp);
        EXPECT_EQ(player().form, form);
        step(6);
        EXPECT_EQ(mode(), WorldMode::Fight);
        EXPECT_EQ(player().ki, 30);
    }
    // The fifth form is the last, so H does nothing even with enough ki, while Z still works.
    player().ki = 100;
    tap(Key::H);
    EXPECT_TRUE(player().isIn(PlayerState_Normal));
    tap(Key::Z);
    EXPECT_TRUE(player().isIn(PlayerState_BaseSolvane));
}

TEST_F(PlayerTest, AuraAndTransformationShowTheForm) {
    const std::array<std::string_view, 6> auras{"sAura",    "sAuraBurst", "sAuraBurst2",
                                                "sAuraGod", "sBlueAura",  "sTrevylAura"};
    const std::array<std::string_view, 5> effects{"sAuraTransform", "sAuraTransform2", "sGodTransform",
                                                  "sblueTransform", "sTrevylTransform"};
    for (int form = 0; form <= 5; ++form) {
        SCOPED_TRACE(form);
        Fight fight;
        fight.player().form = form;
        fight.hold(Key::Y);
        fight.step(2);
        ASSERT_EQ(fight.count(objCharge1_Parent), 1);
        EXPECT_EQ(fight.room().find(objCharge1_Parent)->sprite->name, auras[form]);
        // The effects are indexed by the form being left, and there is none for the last; going on
        // would read past the array.
        if (form == 5) continue;
        fight.release(Key::Y);
        fight.step(2);
        fight.tap(Key::H);
        fight.step();
        ASSERT_EQ(fight.count(objTransformPlayer), 1);
        EXPECT_EQ(fight.room().find(objTransformPlayer)->sprite->name, effects[form]);
    }
}

TEST_F(PlayerTest, EmptySlotIsNeverEntered) {
    for (const auto& [slot, key, inTheAir] : {std::tuple{&MoveSlots::attack, Key::R, false},
                                              {&MoveSlots::airattack, Key::R, true},
                                              {&MoveSlots::charge, Key::Y, false},
                                              {&MoveSlots::transform, Key::H, false}}) {
        Fight fight;
        // Clears one slot through its member pointer, so the key for it has no state to enter.
        fight.player().moves.*slot = nullptr;
        if (inTheAir) fight.player().y -= 100;
        fight.step();
        fight.tap(key);
        EXPECT_TRUE(fight.player().isIn(PlayerState_Normal)) << static_cast<int>(key);
    }
}

// Kept at namespace scope because the fights below store its address.
const Melee hitOrDownAttack{orDownAttack(playerHit1), {.sprite = "Fighter1Form0Hitbox1"}};

TEST_F(PlayerTest, DownWithAttackBreaksOffIntoTheDownAttackOnlyIfThereIsOne) {
    for (const auto& [downAttack, next] :
         {std::pair<const State*, const State*>{&PlayerState_Fighter1AttackDown, &PlayerState_Fighter1AttackDown},
          {nullptr, &PlayerState_Fighter1Attack2}}) {
        Fight fight;
        fight.player().moves.attack = &hitOrDownAttack;
        fight.player().moves.attackdown = downAttack;
        // The first tap starts the attack; the second comes with S held and asks for the down
        // attack. If that slot is null, the ordinary follow-up is taken.
        fight.tap(Key::R);
        fight.hold(Key::S);
        fight.tap(Key::R);
        ASSERT_TRUE(fight.stepUntil([&] { return !fight.player().isIn(hitOrDownAttack); }, 20));
        EXPECT_EQ(fight.player().state, next);
    }
}

// The second finger has its own id, so the first stays down. Being off the floor by then turns the
// attack into the air attack.
TEST_F(PlayerTest, TwoFingersOnTheTouchKeysJumpLeftAndAttack) {
    touch(PointerEvent::Phase::Down, {20, 145}, 1);
    step(3);
    EXPECT_TRUE(player().x < 700 && player().y < 760);
    touch(PointerEvent::Phase::Down, {300, 140}, 2);
    step();
    EXPECT_TRUE(player().isIn(PlayerState_Fighter1AirAttack));
}

// 99.9 ki falls just short of the 100 needed, and form 5 has nothing left to transform into.
TEST_F(PlayerTest, TouchKeysLightUpOnlyForWhatIsReady) {
    for (const auto& [ki, form, special, transform] :
         {std::tuple{99.9, 0, false, false}, {100.0, 0, true, true}, {100.0, 5, true, false}}) {
        player().ki = ki;
        player().form = form;
        const RecordingCanvas frame = draw();
        EXPECT_EQ(frame.find("sSpecialReady") != nullptr, special);
        EXPECT_EQ(frame.find("sTransformReady") != nullptr, transform);
    }
}

} // namespace
} // namespace ember::testing
