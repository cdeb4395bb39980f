// Tessun: one form, a level beam, and a launching blow that a rising beam follows.

#include "core/base_fighter/base_moves.h"
#include "second_player_moves/second_player_moves.h"
#include "second_player_moves/styles.h"

namespace ember::second_player {
namespace {

// clang-format off
const Melee EnemyState_TessunAttack    {groundHit1,    {.sprite = "TessunHitbox1"}};
const Melee EnemyState_TessunAttack2   {groundHit2,    {.sprite = "TessunHitbox2"}};
const Melee EnemyState_TessunAttack3   {groundHit3,    {.kind = &objPlayer2Hitbox3, .sprite = "TessunHitbox3"}};
// Keeps the style's landing at distance 35 and moves only the hit area, 10 in front.
const Melee EnemyState_TessunAttack4   {teleportHit4,  {.sprite = "TessunHitbox4", .inFront = 10}};
// Names `objPlayer2Hitbox3` in place of the style's `objPlayer2Hitbox4`. The landing at distance
// 40 with tilt 15, and the clearing of the combo, still come from `teleportHit5`.
const Melee EnemyState_TessunAttack5   {teleportHit5,  {.kind = &objPlayer2Hitbox3, .sprite = "TessunHitbox5",
                                                        .inFront = 10}};
const Melee EnemyState_TessunAttackDown{downAttack,    {.sprite = "TessunHitbox9", .inFront = 4}};
const Melee EnemyState_TessunAirAttack {airHit1,       {.sprite = "TessunHitbox6", .inFront = 1}};
const Melee EnemyState_TessunAirAttack2{airHit2OrDown, {.sprite = "TessunHitbox7"}};
// Differs from `airHit3` in its hit area, which is `objPlayer2Hitbox3` and not
// `objPlayer2Hitbox2`, and sets its own end frame of 4.
const Melee EnemyState_TessunAirAttack3{airHit3,       {.kind = &objPlayer2Hitbox3, .sprite = "TessunHitbox8",
                                                        .inFront = 8, .endFrame = 4}};

// `hummingShot` brings the wall at its own depth and a speed of 18. It names no fall, so the level
// flight rests on the default; the second special instead gives -15 to make its beam rise.
const Launcher EnemyState_TessunSpecial1{
    hummingShot, {.special = Special::One, .fireFrame = 8, .shot = lumoBeam({155, 10})}};

/// It pays as soon as the blow has landed, and fires only if the opponent has not recovered since.
const Timeline EnemyState_TessunSpecial2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth)}),
    atFrame(2, {strike(risingBeamBlow(objPlayer2Hitbox4Special, 10))}),
    atFrame(3, {abortUnless(PlayerState_Hurt3Special, &EnemyState_Normal), pay()}),
    fromFrame(12, {finishUnless(PlayerState_Hurt3Special, &EnemyState_Normal)}),
    fromFrame(13, {launch({.pair = Special::Two, .shot = risingBeam({125, 20}), .speed = {18, -15},
                           .release = Release::Bang})}),
}};
// clang-format on

} // namespace

// The states above sit in an unnamed namespace, so other files reach them only through these
// pointers. They have static storage, which keeps the pointers valid while the program runs. A
// `Launcher` and a `Timeline` fit the special slots alike, so a special can change from one to the
// other without touching its slot.
constinit const MoveSet tessun{"Tessun",
                               {.attack = &EnemyState_TessunAttack,
                                .attack2 = &EnemyState_TessunAttack2,
                                .attack3 = &EnemyState_TessunAttack3,
                                .attack4 = &EnemyState_TessunAttack4,
                                .attack5 = &EnemyState_TessunAttack5,
                                .attackdown = &EnemyState_TessunAttackDown,
                                .airattack = &EnemyState_TessunAirAttack,
                                .airattack2 = &EnemyState_TessunAirAttack2,
                                .airattack3 = &EnemyState_TessunAirAttack3,
                                .form0special1 = &EnemyState_TessunSpecial1,
                                .form0special2 = &EnemyState_TessunSpecial2}};

} // namespace ember::second_player
