// Olvast: a ball and a beam in the first form, two balls in the second, and a transformation that costs ki.

#include "second_player_moves/second_player_moves.h"
#include "second_player_moves/styles.h"

namespace ember::second_player {
namespace {

// clang-format off
const Melee EnemyState_OlvastAttack    {groundHit1,    {.sprite = "GOlvastHitbox1"}};
const Melee EnemyState_OlvastAttack2   {groundHit2,    {.sprite = "OlvastHitbox2"}};
// Names no `kind`, so the area stays the `objPlayer2Hitbox2` of the `groundHit3` style.
const Melee EnemyState_OlvastAttack3   {groundHit3,    {.sprite = "OlvastHitbox3"}};
const Melee EnemyState_OlvastAttack4   {teleportHit4,  {.sprite = "OlvastHitbox4", .inFront = 8, .above = -4}};
// Gives its own landing of 35 where the `teleportHit5` style has distance 40 and tilt 15. The
// style's tilt does not carry over, because a whole new `Landing` is built here.
const Melee EnemyState_OlvastAttack5   {teleportHit5,  {.sprite = "OlvastHitbox5", .inFront = 10,
                                                        .landing = Landing{35}}};
// Shares the sprite "OlvastHitbox5" with the fifth attack and the third air attack, so a change to
// that sprite shows in all three.
const Melee EnemyState_OlvastAttackDown{downAttack,    {.sprite = "OlvastHitbox5"}};
const Melee EnemyState_OlvastAirAttack {airHit1,       {.sprite = "GOlvastHitbox6"}};
const Melee EnemyState_OlvastAirAttack2{airHit2OrDown, {.sprite = "GOlvastHitbox7"}};
// Two hit areas in one blow, with the pairs matched by position. The first is `objPlayer2Hitbox3`
// with "OlvastHitbox8", 10 in front, on frame 2; the second is `objPlayer2Hitbox4` with
// "OlvastHitbox5", 0 in front, on frame 1. Reordering one pair means reordering all four.
const Melee EnemyState_OlvastAirAttack3{airHit3,       {.kind = {&objPlayer2Hitbox3, &objPlayer2Hitbox4},
                                                        .sprite = {"OlvastHitbox8", "OlvastHitbox5"},
                                                        .inFront = {10, 0}, .hitFrame = {2, 1}}};

const Transformation EnemyState_OlvastTransform{{.endFrame = 17, .exit = &EnemyState_Normal}};

const Launcher EnemyState_OlvastForm0Special1{
    hummingBall, {.special = Special::One, .fireFrame = 7, .shot = flippedBall()}};
// `flashingBlast` is silent until its bang and, unlike `blast`, leaves `flash` at its default.
const Launcher EnemyState_OlvastForm0Special2{
    flashingBlast, {.special = Special::Two, .fireFrame = 5, .shot = wendrikBeam({170, 25})}};
// The family's wind-up is silent, so the hum is set here. The leap before the wall, the speed of
// 18 and the fall of 15 still come from `overheadBlast`.
const Launcher EnemyState_OlvastForm1Special1{
    overheadBlast, {.special = Special::One, .fireFrame = 6, .shot = ball({"sFighter2Special2", shoulder}),
                    .windUp = WindUp::Hum}};

/// Costs no ki.
const Timeline EnemyState_OlvastForm1Special2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth)}),
    fromFrame(9, {launch({.pair = Special::Two, .shot = stillAt(4, groundBall("OlvastSpecialAttack2")),
                          .speed = {18, 0}, .release = Release::Bang, .flash = false})}),
}};
// clang-format on

} // namespace

// `constinit` makes the compiler reject the set unless it is built from constants, so its pointers
// are in place before any dynamic initialiser runs.
constinit const MoveSet olvast{"Olvast",
                               {.attack = &EnemyState_OlvastAttack,
                                .attack2 = &EnemyState_OlvastAttack2,
                                .attack3 = &EnemyState_OlvastAttack3,
                                .attack4 = &EnemyState_OlvastAttack4,
                                .attack5 = &EnemyState_OlvastAttack5,
                                .attackdown = &EnemyState_OlvastAttackDown,
                                .airattack = &EnemyState_OlvastAirAttack,
                                .airattack2 = &EnemyState_OlvastAirAttack2,
                                .airattack3 = &EnemyState_OlvastAirAttack3,
                                .transform = &EnemyState_OlvastTransform,
                                .form0special1 = &EnemyState_OlvastForm0Special1,
                                .form0special2 = &EnemyState_OlvastForm0Special2,
                                .form1special1 = &EnemyState_OlvastForm1Special1,
                                .form1special2 = &EnemyState_OlvastForm1Special2}};

} // namespace ember::second_player
