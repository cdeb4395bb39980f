// Perlin: one form, a ball that is thrown upward, and one that stays where it is made.

#include "second_player_moves/second_player_moves.h"
#include "second_player_moves/styles.h"

namespace ember::second_player {
namespace {

// clang-format off
const Melee EnemyState_PerlinAttack    {groundHit1,    {.sprite = "PerlinHitbox1"}};
const Melee EnemyState_PerlinAttack2   {groundHit2,    {.sprite = "PerlinHitbox2"}};
// Only the hit area and sprite differ from the style; the window of 10 and `Chain::Never` come
// from `groundHit3`.
const Melee EnemyState_PerlinAttack3   {groundHit3,    {.kind = &objPlayer2Hitbox3, .sprite = "PerlinHitbox3"}};
const Melee EnemyState_PerlinAttack4   {teleportHit4,  {.sprite = "PerlinHitbox4", .inFront = 14, .above = -5}};
// Sets no landing, so the style's distance of 40 and tilt of 15 apply.
const Melee EnemyState_PerlinAttack5   {teleportHit5,  {.sprite = "PerlinHitbox5", .inFront = 10}};
const Melee EnemyState_PerlinAttackDown{downAttack,    {.sprite = "PerlinHitbox9", .inFront = 4}};
const Melee EnemyState_PerlinAirAttack {airHit1,       {.sprite = "PerlinHitbox6", .inFront = 1}};
// `orDownAttack` wraps an `air2` style that chains on a press, with a window of 20.
const Melee EnemyState_PerlinAirAttack2{airHit2OrDown, {.sprite = "PerlinHitbox7", .inFront = 8}};
const Melee EnemyState_PerlinAirAttack3{airHit3,       {.sprite = "PerlinHitbox8", .inFront = 1}};

// `slowCharge` gives 0.5 ki a step without hum or dust, and is worked by the right shoulder button
// or the L key through `chargeControl`.
const Charge EnemyState_PerlinCharge{slowCharge, {.loop = FrameLoop{2, 0}}};

// `hummingBall` sets no fall, so the rise comes from here. A positive fall goes down, as the 15 of
// `overheadBlast` does, so -15 goes up: with the family's speed of 18 the ball climbs at about 40
// degrees.
const Launcher EnemyState_PerlinSpecial1{
    hummingBall, {.special = Special::One, .fireFrame = 7, .shot = flippedBall(), .fall = -15}};

/// Costs no ki.
const Timeline EnemyState_PerlinSpecial2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth)}),
    fromFrame(1, {launch({.pair = Special::Two, .shot = stillAt(4, standingBall("PerlinSpecial2")),
                          .release = Release::Bang, .flash = false})}),
}};
// clang-format on

} // namespace

// Designated initialisers must follow the order in which `MoveSet` declares its members, so
// `charge` has to stay between the air attacks and the specials. Slots not named, such as
// `transform`, keep their defaults.
constinit const MoveSet perlin{"Perlin",
                               {.attack = &EnemyState_PerlinAttack,
                                .attack2 = &EnemyState_PerlinAttack2,
                                .attack3 = &EnemyState_PerlinAttack3,
                                .attack4 = &EnemyState_PerlinAttack4,
                                .attack5 = &EnemyState_PerlinAttack5,
                                .attackdown = &EnemyState_PerlinAttackDown,
                                .airattack = &EnemyState_PerlinAirAttack,
                                .airattack2 = &EnemyState_PerlinAirAttack2,
                                .airattack3 = &EnemyState_PerlinAirAttack3,
                                .charge = &EnemyState_PerlinCharge,
                                .form0special1 = &EnemyState_PerlinSpecial1,
                                .form0special2 = &EnemyState_PerlinSpecial2}};

} // namespace ember::second_player
