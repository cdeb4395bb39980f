// Cinder throws two balls: one after a dash, one from where it stands.

#include "core/moves/moves.h"
#include "extra_player_moves/yuvane.h"
#include "roster/borrowed_moves.h"
#include "roster/roster.h"

namespace ember {

// clang-format off
const Melee PlayerState_Boss1Attack    {playerHit1,    {.sprite = "YuvaneHitbox1"}};
// The extern declaration in borrowed_moves.h gives this const external linkage. Without that
// include it would be private to this file, and final_boss.cpp could not link to it.
const Melee PlayerState_Boss1Attack2   {playerHit2,    {.sprite = "YuvaneHitbox2", .inFront = 10}};
const Melee PlayerState_Boss1AirAttack {playerAirHit1, {.sprite = "YuvaneHitbox6", .inFront = 10}};
const Melee PlayerState_Boss1AirAttack2{playerAirHit2, {.sprite = "YuvaneHitbox7", .inFront = 10}};
// clang-format on

namespace {

const Charge PlayerState_Boss1Charge{playerCharge, {.loop = FrameLoop{5, 3}, .aura = "sAura"}};

// clang-format off
const Melee PlayerState_Boss1Attack3   {playerHit3,    {.sprite = "YuvaneHitbox3"}};
const Melee PlayerState_Boss1Attack4   {playerHit4,    {.sprite = "YuvaneHitbox4", .inFront = 10, .above = 5,
                                                        .landing = Landing{30}}};
// The landing figure rises along the chain: 30 on the fourth hit, 35 on this one.
const Melee PlayerState_Boss1Attack5   {playerHit5,    {.sprite = "YuvaneHitbox5", .inFront = 10, .above = 5,
                                                        .areaSpeed = fightersOwnSpeed, .landing = Landing{35}}};
const Melee PlayerState_Boss1AirAttack3{playerAirHit3, {.sprite = "YuvaneHitbox8", .inFront = 10}};

// The empty braces take the dash's default figures, but the field must be written: it is what sets
// this throw apart from the second special.
const Launcher PlayerState_Boss1Special1{
    blastSpecial, {.special = Special::One, .fireFrame = 6, .shot = ball({"YuvaneSpecial"}), .dash = Dash{}}};
// `.special` has to agree with the slot that holds the move, here form0special2.
const Launcher PlayerState_Boss1Special2{
    playerFlashSpecial, {.special = Special::Two, .fireFrame = 7, .shot = ball({"YuvaneSpecial"})}};
// clang-format on

} // namespace

// Designated initialisers must keep the order in which the fields are declared, so a new move
// cannot simply go at the end. The specials are for form 0 alone, and one sprite prefix is enough
// for it. The down attack comes from another fighter, so its pose names the picture to use here.
const FighterKind objBoss1{
    .kind = {"objBoss1", &objPlayer1},
    .moves = {.attack = &PlayerState_Boss1Attack,
              .attack2 = &PlayerState_Boss1Attack2,
              .attack3 = &PlayerState_Boss1Attack3,
              .attack4 = &PlayerState_Boss1Attack4,
              .attack5 = &PlayerState_Boss1Attack5,
              .attackdown = &extra_player::PlayerState_YuvaneAttackDown,
              .airattack = &PlayerState_Boss1AirAttack,
              .airattack2 = &PlayerState_Boss1AirAttack2,
              .airattack3 = &PlayerState_Boss1AirAttack3,
              .charge = &PlayerState_Boss1Charge,
              .form0special1 = &PlayerState_Boss1Special1,
              .form0special2 = &PlayerState_Boss1Special2},
    .poses = playerPoses({"Boss1"}, {{.poses = {Pose::DownAttack}, .suffix = "Combo2Attack4"}}),
};

} // namespace ember
