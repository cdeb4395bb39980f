/*
 * Checks what hits do to the fighter struck and to the one who struck: damage, ki, sound, reaction
 * state and length of stun, both landed and blocked. One large table drives most of it, with small
 * functions that place a hit area, blast, special head or breaker on the victim, after which a
 * single step lets it connect. A second table describes areas that miss, and two tests read it for
 * normal play and for close-ups. The remaining tests cover slams, blocking and blasts in flight.
 */
#include <gtest/gtest.h>

#include "core/base_fighter/base_moves.h"
#include "core/effects.h"
#include "core/hit_handlers.h"
#include "core/ki_blasts.h"
#include "core/projectiles.h"
#include "support/fight.h"

namespace ember::testing {
namespace {

// Being a Fight itself, the fixture lets tests call player(), step() and the like directly. Tests
// that need a fresh fight for each row build a local one instead.
class HitsTest : public ::testing::Test, public Fight {
protected:
    HitsTest() { placeApart(30); }

    /// Steps from now until `fighter` has left the state that it is in.
    int stepsHeld(const Fighter& fighter) {
        // States are compared by address. The limit of 100 keeps a fighter that is stuck from
        // hanging the test, so a result of 100 means that it did not leave in time.
        const State* held = fighter.state;
        int steps = 0;
        for (; fighter.state == held && steps < 100; ++steps) step();
        return steps;
    }
};

/// What a hit takes from its victim and gives to both fighters, and how many steps the victim is held.
struct Toll {
    // Counted as health lost, so it is positive, while the two ki figures are gains.
    double damage;
    double victimKi;
    double attackerKi;
    int steps;
};

/// Something that hits the fighter of `victims`, made where that fighter stands.
using Hitter = void (*)(Fight& fight, const Side& victims);

// Taking the kind as a template argument gives each kind a plain function of its own, which fits
// the Hitter pointer in the table. The area is made by the victim's opponent, so that it counts as
// that side's attack.
template <const HitAreaKind& kind>
void area(Fight& fight, const Side& victims) {
    makeHitArea(fighterOf(fight.room(), victims.other), {.kind = &kind});
}

void blast(Fight& fight, const Side& victims) {
    fight.room().create<KiBlast>(victims.other, fighterOf(fight.room(), victims).position(), 30);
}

// The head belongs to the victim's opponent, hence player two's special when player one is the
// victim. The side is recognised by its address, so callers must pass playerSide itself and not a
// copy. A ball differs from a beam here just by having no aura.
template <bool isBall>
void head(Fight& fight, const Side& victims) {
    const Fighter& victim = fighterOf(fight.room(), victims);
    fighterOf(fight.room(), victims.other).clash = true; // keeps a beam head from ending with its owner's hold
    const HeadKind& kind = &victims == &playerSide ? objPlayer2Special1 : objPlayer1Special1;
    fight.room().create<Head>(kind, victim.position()).hasAura = !isBall;
}

void breaker(Fight& fight, const Side& victims) {
    fight.room().create<Instance>(objSpecialBreaker, fighterOf(fight.room(), victims).position()).sprite =
        &spriteNamed("sBigBang");
}

TEST_F(HitsTest, EveryHitTakesGivesAndHoldsByItsKindAndSide) {
    const struct {
        std::string_view name;
        const Side& victims;
        Hitter hitter;
        Toll landed;
        // Null for a landed hit that is silent; the test then checks that soundHit2 was not
        // started.
        const Sound* sound;
        const State& reaction;
        // Empty for the breaker, whose blocked pass is skipped.
        std::optional<Toll> blocked;
        // Rows that leave this out get soundBlock; the blast rows name their own sound.
        const Sound& blockSound = soundBlock;
    } cases[] = {
        // clang-format off
        //  what hits, whom, how, {damage, victim's ki, attacker's ki, stun}, sound, hurt state, the same blocked
        {"blast",                     playerSide,   blast,                           {0.8, 2,   0,   10},  &soundKiExplotion,  PlayerState_Hurt,           Toll{0.3, 1,  0,   10}, soundKiExplotion},
        {"objPlayer2Hitbox4Special",  playerSide,   area<objPlayer2Hitbox4Special>,  {1.5, 6,   3,   36},  &soundHit4,         PlayerState_Hurt3Special,   Toll{0.8, 3,  1.5, 10}},
        {"objPlayer2Hitbox4",         playerSide,   area<objPlayer2Hitbox4>,         {1.5, 6,   3,   18},  &soundHit4,         PlayerState_Hurt4,          Toll{0.8, 3,  1.5, 10}},
        {"objPlayer2Hitbox3",         playerSide,   area<objPlayer2Hitbox3>,         {1.5, 6,   3,   18},  &soundHit3,         PlayerState_Hurt3,          Toll{0.8, 3,  1.5, 10}},
        {"objPlayer2Hitbox2Special",  playerSide,   area<objPlayer2Hitbox2Special>,  {1.1, 4,   2,   24},  &soundHit2,         PlayerState_Hurt2Special,   Toll{0.5, 2,  1,   20}},
        {"objPlayer2Hitbox2",         playerSide,   area<objPlayer2Hitbox2>,         {1.1, 4,   2,   10},  &soundHit2,         PlayerState_Hurt2,          Toll{0.5, 2,  1,   20}},
        {"objHitbox1Special",         playerSide,   area<objHitbox1Special>,         {2,   5,   2.5, 20},  &soundHit1,         PlayerState_Hurt,           Toll{0.8, 2,  1,   10}},
        {"objHitbox1",                playerSide,   area<objHitbox1>,                {2,   5,   2.5, 12},  &soundHit1,         PlayerState_Hurt,           Toll{0.8, 2,  1,   10}},
        {"beam",                      playerSide,   head<false>,                     {1.6, 2.5, 0,   14},  &soundHit1,         PlayerState_Hurt,           Toll{0.6, 1,  0,   10}},
        {"ball",                      playerSide,   head<true>,                      {20,  20,  0,   10},  &soundHit2,         PlayerState_Hurt2,          Toll{5,   13, 0,   10}},
        {"breaker",                   playerSide,   breaker,                         {25,  20,  0,   10},  nullptr,            PlayerState_Hurt2,          std::nullopt},
        {"blast",                     computerSide, blast,                           {0.8, 2,   0,   10},  &soundKiExplotion,  EnemyState_Damage,          Toll{0.3, 1,  0,   15}, soundKiExplotion},
        {"objHitbox4Special",         computerSide, area<objHitbox4Special>,         {1.5, 6,   3,   45},  &soundHit4,         EnemyState_Damage3Special,  Toll{0.6, 3,  1.5, 15}},
        {"objHitbox4",                computerSide, area<objHitbox4>,                {1.5, 6,   3,   20},  &soundHit4,         EnemyState_Damage3,         Toll{0.6, 3,  1.5, 18}},
        {"objHitbox3",                computerSide, area<objHitbox3>,                {1.5, 6,   3,   20},  &soundHit2,         EnemyState_Damage1,         Toll{0.8, 3,  1.5, 28}},
        {"objHitbox2Special",         computerSide, area<objHitbox2Special>,         {1.1, 4,   2,   30},  &soundHit3,         EnemyState_Damage2Special,  Toll{0.5, 2,  1,   25}},
        {"objHitbox2",                computerSide, area<objHitbox2>,                {1.1, 4,   2,   13},  &soundHit3,         EnemyState_Damage2,         Toll{0.5, 2,  1,   15}},
        {"objHitboxSpecial",          computerSide, area<objHitboxSpecial>,          {2,   5,   2.5, 35},  &soundHit1,         EnemyState_Damage,          Toll{0.8, 2,  1,   25}},
        {"objHitbox",                 computerSide, area<objHitbox>,                 {2,   5,   2.5, 22},  &soundHit1,         EnemyState_Damage,          Toll{0.8, 2,  1,   13}},
        {"beam",                      computerSide, head<false>,                     {1.6, 2.5, 0,   20},  &soundHit1,         EnemyState_Damage,          Toll{0.6, 1,  0,   10}},
        {"ball",                      computerSide, head<true>,                      {20,  20,  0,   10},  &soundHit2,         EnemyState_Damage2,         Toll{5,   13, 0,   10}},
        {"breaker",                   computerSide, breaker,                         {25,  20,  0,   10},  &soundHit2,         EnemyState_Damage2,         std::nullopt},
        // clang-format on
    };
    for (const auto& row : cases) {
        for (const bool blocks : {false, true}) {
            if (blocks && !row.blocked) continue;
            SCOPED_TRACE(::testing::Message() << row.name << (&row.victims == &playerSide ? " on player one" : "")
                                              << (blocks ? ", blocked" : ""));
            Fight fight;
            fight.placeApart(30);
            Fighter& victim = fighterOf(fight.room(), row.victims);
            Fighter& attacker = victim.opponent();
            // Player one's block lasts while its control is held, so T goes down before the block
            // is entered. Without it the block could end before the hit arrives or straight after
            // the stun.
            if (blocks && victim.isIn(PlayerState_Normal)) {
                fight.hold(Key::T);
                fight.step();
            }
            if (blocks) victim.enter(victim.side.block);
            // Read after the block has been set up, so that the differences below hold nothing but
            // the effect of the hit.
            const Real hp = victim.hp;
            const Real victimKi = victim.ki;
            const Real attackerKi = attacker.ki;
            const Sound& sound = blocks ? row.blockSound : row.sound != nullptr ? *row.sound : soundHit2;
            const int sounds = fight.speaker.timesStarted(sound);

            row.hitter(fight, row.victims);
            fight.step();
            // Specials are removed after the one step in which they connect. A beam or ball left
            // on the victim could strike again and spoil both the damage and the count of stun
            // steps.
            fight.room().destroyAll(objSpecial_Parent);
            fight.room().destroyAll(objSpecial2_Parent);
            const Toll& toll = blocks ? *row.blocked : row.landed;
            EXPECT_NEAR(hp - victim.hp, toll.damage, tolerance);
            EXPECT_NEAR(victim.ki - victimKi, toll.victimKi, tolerance);
            EXPECT_NEAR(attacker.ki - attackerKi, toll.attackerKi, tolerance);
            EXPECT_EQ(fight.speaker.timesStarted(sound) - sounds, blocks || row.sound != nullptr ? 1 : 0);
            if (&row.victims == &playerSide) {
                EXPECT_EQ(fight.global.hp, victim.hp);
            }

            const State& held = blocks ? victim.side.blockStun : row.reaction;
            EXPECT_TRUE(victim.isIn(held));
            int steps = 0;
            // A blocked hit is timed until the victim leaves block stun, since a block that is
            // still held resumes without passing through the normal state. A landed hit is timed
            // until the normal state, because a reaction can run through several states:
            // objHitbox3 starts in EnemyState_Damage1 and may go on to EnemyState_Damage3. The
            // step in which the hit connects is not counted.
            const State& after = blocks ? victim.side.blockStun : victim.side.normal;
            for (; (blocks ? victim.isIn(after) : !victim.isIn(after)) && steps < 100; ++steps) fight.step();
            EXPECT_EQ(steps, toll.steps);
            // Fighters reach 12 to either side, so centres 30 apart start with a gap of 30 - 24 =
            // 6, and a larger one proves movement.
            if (!blocks) {
                EXPECT_GT(victim.gapTo(attacker), 6); // it reeled away
            }
        }
    }
}

// Block stun is entered by hand, without a block before it. The 18 steps compare with 28 for a
// slam blocked from the block state and 20 for one that lands.
TEST_F(HitsTest, SlamThatFindsTheComputerInBlockStunHoldsItForLess) {
    computer().enter(EnemyState_BlockDamage);
    makeHitArea(player(), {.kind = &objHitbox3});
    step();
    EXPECT_EQ(stepsHeld(computer()), 18);
}

// y grows downwards and the floor is at 770. The computer starts 30 above it, the ground effect
// must appear at floor height, and five steps later the computer must be more than 10 up again.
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
    // The order matters, because the second pass needs the block that the first one leaves behind.
    // Without a pad the held T counts and the block resumes after the stun. With a pad connected
    // and none of its buttons down, T no longer counts, so the same stun ends in the normal state.
    // Both hits still cost the blocked 0.8 and not 2.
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

// The same area holds a computer-controlled victim for 22 steps in the table above.
TEST_F(HitsTest, HumanOnTheComputersSideIsHeldForLess) {
    computer().isIA = false;
    makeHitArea(player(), {.kind = &objHitbox});
    step();
    EXPECT_EQ(stepsHeld(computer()), 6);
}

/// How each kind of hit area ends when it misses: after how many steps, with which sound, and whether a close-up ends
/// it at once.
struct Miss {
    const HitAreaKind& kind;
    const Sound* sound;
    // The area still exists after life - 1 steps and is gone after one more, so 10 means present
    // at 9.
    int life;
    bool endsInCloseUp;
};

// clang-format off
const Miss misses[] = {
    {objHitbox,                &soundMiss1, 10, true},  {objHitbox1,               nullptr,     10, false},
    {objHitbox2,               &soundMiss2, 10, true},  {objPlayer2Hitbox2,        nullptr,     10, false},
    {objHitbox3,               &soundMiss3, 10, true},  {objPlayer2Hitbox4,        &soundMiss3, 10, false},
    {objHitbox4,               nullptr,     10, false}, {objPlayer2Hitbox3,        nullptr,     10, false},
    {objHitbox2Special,        &soundMiss2, 30, true},  {objPlayer2Hitbox2Special, nullptr,     30, false},
    {objHitboxSpecial,         nullptr,     10, false}, {objHitbox1Special,        nullptr,     10, false},
    {objHitbox4Special,        nullptr,     10, false}, {objPlayer2Hitbox4Special, nullptr,     10, false},
};
// clang-format on

TEST_F(HitsTest, MissedAreaNeverStaysAsATrap) {
    // Far enough apart that none of the areas can connect.
    placeApart(300);
    for (const auto& [kind, sound, life, endsInCloseUp] : misses) {
        SCOPED_TRACE(kind.name);
        // All three miss sounds are counted for each kind, so a wrong sound fails as well as a
        // missing one.
        const std::array missSounds{&soundMiss1, &soundMiss2, &soundMiss3};
        std::array<int, 3> before{};
        for (std::size_t each = 0; each < missSounds.size(); ++each)
            before[each] = speaker.timesStarted(*missSounds[each]);
        makeHitArea(kind.is(playerHitAreas) ? player() : computer(), {.kind = &kind});
        step(life - 1);
        EXPECT_EQ(count(kind), 1);
        step();
        EXPECT_EQ(count(kind), 0);
        for (std::size_t each = 0; each < missSounds.size(); ++each) {
            EXPECT_EQ(speaker.timesStarted(*missSounds[each]) - before[each], missSounds[each] == sound ? 1 : 0);
        }
    }
}

// The areas are all made at once and one step of close-up removes those marked for it. The other
// nine steps bring the rest to their tenth, where those with a life of 10 end. Areas cleared early
// stay silent: soundMiss1 is not heard, and the one soundMiss3 comes from objPlayer2Hitbox4, not
// from objHitbox3.
TEST_F(HitsTest, CloseUpClearsOnlyTheAreasThatHeedIt) {
    placeApart(300);
    for (const auto& [kind, sound, life, endsInCloseUp] : misses) {
        makeHitArea(kind.is(playerHitAreas) ? player() : computer(), {.kind = &kind});
    }
    player().beginCloseUp();
    step();
    for (const auto& [kind, sound, life, endsInCloseUp] : misses)
        EXPECT_EQ(count(kind), endsInCloseUp ? 0 : 1) << kind.name;
    step(9);
    EXPECT_TRUE(speaker.timesStarted(soundMiss1) == 0 && speaker.timesStarted(soundMiss3) == 1);
}

TEST_F(HitsTest, BlastNeverSkipsOverItsTargetAtAnyRange) {
    // Steps of 3 vary where a fast blast falls relative to its target, from 28 up to 127. Each
    // step also flips between even and odd, so the computer stands on alternate sides.
    for (int distance = 28; distance < 130; distance += 3) {
        placeApart(distance % 2 == 0 ? distance : -distance);
        // Five ki pays for one blast, so exactly one hit of 0.8 is expected, leaving 99.2.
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
    // Varying the distance changes where the two blasts meet, so a pair that passed through each
    // other at some offset would show up as lost health.
    for (int distance = 400; distance < 460; distance += 7) {
        placeApart(distance);
        // The reference is read while the close-up holds the blast in place. It must not be used
        // after the later steps, in which the blasts cancel.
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
