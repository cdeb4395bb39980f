// Fighter1: the base fighter for a second player, and the only set whose charge shows an aura.

#include "core/base_fighter/base_moves.h"
#include "second_player_moves/second_player_moves.h"
#include "second_player_moves/styles.h"

namespace ember::second_player {
namespace {

// clang-format off
const Melee EnemyState_Fighter1Attack    {groundHit1,    {.sprite = "Fighter1Form0Hitbox1"}};
const Melee EnemyState_Fighter1Attack2   {groundHit2,    {.sprite = "Fighter1Form0Hitbox2"}};
const Melee EnemyState_Fighter1Attack3   {groundHit3,    {.sprite = "Fighter1Form0Hitbox3"}};
const Melee EnemyState_Fighter1Attack4   {teleportHit4,  {.sprite = "Fighter1Form0Hitbox4", .inFront = 10,
                                                          .landing = Landing{40}}};
// Uses the same sprite as the fourth blow, so a change to that picture alters both. The kind and
// the hitFrame of 2 tell them apart, and the landing of 40 belongs to the fourth alone.
const Melee EnemyState_Fighter1Attack5   {teleportHit5,  {.kind = &objPlayer2Hitbox3, .sprite = "Fighter1Form0Hitbox4",
                                                          .inFront = 10, .hitFrame = 2}};
const Melee EnemyState_Fighter1AttackDown{downAttack,    {.sprite = "Fighter1Form0Hitbox9"}};
const Melee EnemyState_Fighter1AirAttack {airHit1,       {.sprite = "Fighter1Form0Hitbox6", .inFront = 10}};
const Melee EnemyState_Fighter1AirAttack2{airHit2OrDown, {.sprite = "Fighter1Form0Hitbox7"}};
const Melee EnemyState_Fighter1AirAttack3{airHit3,       {.sprite = "Fighter1Form0Hitbox8"}};

// The flag goes with the auras: baseAuras() supplies them, and auraInEveryForm keeps them on show
// whichever form the fighter is in.
const Charge EnemyState_Fighter1Charge{slowCharge,
                                       {.loop = FrameLoop{4, 2}, .aura = baseAuras(), .auraInEveryForm = true}};
// Free of charge, and it returns to EnemyState_Normal by name. Both are written out, so a change
// to the row's defaults would not reach this move.
const Transformation EnemyState_Fighter1Transform{{.endFrame = 12, .cost = 0, .exit = &EnemyState_Normal}};

// One row feeds the first special of both forms, so a new frame or beam here changes the two
// together. It has to stand above them, since objects in a file are initialised in the order of
// their definitions.
const LauncherRow solvane{.special = Special::One, .fireFrame = 8, .shot = lumoBeam()};
const Launcher EnemyState_BaseSolvane{hummingShot, solvane};
// A separate object from the first form's, with an address of its own, although the row is the
// same. The two can therefore be told apart as states, which a single launcher in both slots would
// not allow.
const Launcher EnemyState_Fighter1Form1Special1{hummingShot, solvane};
// Names both its wind-up and its release, where solvane leaves the two at their defaults.
const Launcher EnemyState_BaseOrvanta{
    overheadBlast, {.special = Special::Two, .fireFrame = 13, .shot = ball({"Orvanta", overhead}),
                    .windUp = WindUp::Hum, .release = Release::Roar}};

/// Strikes from where it stands, and sends a beam after an opponent that the third blow has launched.
const Timeline EnemyState_Fighter1Form1Special2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth)}),
    atFrame(6, {endCloseUp(), strike(risingBeamBlow(objHitbox1Special, 6))}),
    atFrame(8, {strike(risingBeamBlow(objHitbox1Special, 8))}),
    atFrame(10, {strike(risingBeamBlow(objPlayer2Hitbox4Special, 10))}),
    fromFrame(12, {finishUnless(PlayerState_Hurt3Special, &EnemyState_Normal)}),
    fromFrame(13, {pay(),
                   launch({.pair = Special::Two, .shot = risingBeam(), .speed = {18, -15}, .release = Release::Bang})}),
}};
// clang-format on

} // namespace

// Slots take timelines as well as launchers: form1special2 is one. Its blows fall on frames 6, 8
// and 10. From frame 12 it goes on only if the opponent is in PlayerState_Hurt3Special, and it
// pays at 13, so a miss ends the move before the cost is taken. That order has to be kept. The
// beam's speed of {18, -15} carries it forward and up, after the launched opponent.
constinit const MoveSet fighter1{"Fighter1",
                                 {.attack = &EnemyState_Fighter1Attack,
                                  .attack2 = &EnemyState_Fighter1Attack2,
                                  .attack3 = &EnemyState_Fighter1Attack3,
                                  .attack4 = &EnemyState_Fighter1Attack4,
                                  .attack5 = &EnemyState_Fighter1Attack5,
                                  .attackdown = &EnemyState_Fighter1AttackDown,
                                  .airattack = &EnemyState_Fighter1AirAttack,
                                  .airattack2 = &EnemyState_Fighter1AirAttack2,
                                  .airattack3 = &EnemyState_Fighter1AirAttack3,
                                  .charge = &EnemyState_Fighter1Charge,
                                  .transform = &EnemyState_Fighter1Transform,
                                  .form0special1 = &EnemyState_BaseSolvane,
                                  .form0special2 = &EnemyState_BaseOrvanta,
                                  .form1special1 = &EnemyState_Fighter1Form1Special1,
                                  .form1special2 = &EnemyState_Fighter1Form1Special2}};

} // namespace ember::second_player
