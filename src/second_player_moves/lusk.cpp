// Lusk: one form, an overhead ball, and a rush that drains health.

#include "second_player_moves/second_player_moves.h"
#include "second_player_moves/styles.h"

namespace ember::second_player {
namespace {

// clang-format off
const Melee EnemyState_LuskAttack    {groundHit1,    {.sprite = "LuskHitbox1"}};
// The style supplies the place in the chain, the window and the response to a press, and the inner
// braces hold what is particular to this blow. Fields not named there keep their defaults, so only
// the sprite and frames 2 and 4 are set here.
const Melee EnemyState_LuskAttack2   {groundHit2,    {.sprite = "LuskHitbox2", .hitFrame = 2, .endFrame = 4}};
// Names `objPlayer2Hitbox3` where the `groundHit3` style has `objPlayer2Hitbox2`. That style
// leaves `chain` at `Chain::Never`, so this blow does not chain on a press as the first two do.
const Melee EnemyState_LuskAttack3   {groundHit3,    {.kind = &objPlayer2Hitbox3, .sprite = "LuskHitbox3"}};
// `teleportHit4` adds to `hitAt` a landing at distance 35 that clears the combo, and its window is
// 20 where the ground hits have 10.
const Melee EnemyState_LuskAttack4   {teleportHit4,  {.kind = &objPlayer2Hitbox2, .sprite = "LuskHitbox4"}};
const Melee EnemyState_LuskAttack5   {teleportHit5,  {.sprite = "LuskHitbox5", .inFront = 1, .hitFrame = 2,
                                                      .endFrame = 4}};
const Melee EnemyState_LuskAttackDown{downAttack,    {.sprite = "LuskHitbox9", .inFront = 6}};
const Melee EnemyState_LuskAirAttack {airHit1,       {.sprite = "LuskHitbox6", .inFront = 1}};
const Melee EnemyState_LuskAirAttack2{airHit2OrDown, {.sprite = "LuskHitbox7"}};
// `airHit3` ends the air chain: it takes the `Chain::Never` default, while the two styles before
// it chain on a press.
const Melee EnemyState_LuskAirAttack3{airHit3,       {.sprite = "LuskHitbox8", .endFrame = 4}};

/// The ball is of the other special's pair, so the fighter is free while it flies.
const Timeline EnemyState_LuskSpecial1{Special::One, Brake::Both, {
    onEntry({leapOver(), closeUp(Wall::AtOwnDepth)}),
    fromFrame(10, {pay(), launch({.pair = Special::Two, .shot = ball({"Orvanta", shoulder}), .speed = {18, 15},
                                  .release = Release::Bang, .hold = Special::One})}),
}};

/// It makes no dash, but keeps whatever motion the fighter had.
const Timeline EnemyState_LuskSpecial2{Special::Two, Brake::None, {
    onEntry({closeUp(Wall::AtOwnDepth, WindUp::Fanfare)}),
    atFrame(2, {strike(rushOpener(objHitbox1Special))}),
    atFrame(3, {abortUnless(PlayerState_Hurt, &EnemyState_Normal), resumeCloseUp()}),
    betweenFrames(14, 25, {strikeUnless(PlayerState_Hurt, flurryBlow(objHitbox1)), drain(slowDrain)}),
    fromFrame(26, {endCloseUp(), pay(), finish(&EnemyState_Normal)}),
}};
// clang-format on

} // namespace

// The `extern` declaration in the included header gives this const object external linkage.
// Without it the name would be local to this file, and `secondPlayerMoveSets()` could not link to
// it.
constinit const MoveSet lusk{"Lusk",
                             {.attack = &EnemyState_LuskAttack,
                              .attack2 = &EnemyState_LuskAttack2,
                              .attack3 = &EnemyState_LuskAttack3,
                              .attack4 = &EnemyState_LuskAttack4,
                              .attack5 = &EnemyState_LuskAttack5,
                              .attackdown = &EnemyState_LuskAttackDown,
                              .airattack = &EnemyState_LuskAirAttack,
                              .airattack2 = &EnemyState_LuskAirAttack2,
                              .airattack3 = &EnemyState_LuskAirAttack3,
                              .form0special1 = &EnemyState_LuskSpecial1,
                              .form0special2 = &EnemyState_LuskSpecial2}};

} // namespace ember::second_player
