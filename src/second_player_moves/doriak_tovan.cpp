// DoriakTovan: one form, a slow beam, and a ball that is thrown down after a dash.

#include "second_player_moves/second_player_moves.h"
#include "second_player_moves/styles.h"

namespace ember::second_player {
namespace {

// clang-format off
const Melee EnemyState_DoriakTovanAttack    {groundHit1,    {.sprite = "DoriakTovanHitbox1"}};
const Melee EnemyState_DoriakTovanAttack2   {groundHit2,    {.sprite = "DoriakTovanHitbox2"}};
const Melee EnemyState_DoriakTovanAttack3   {groundHit3,    {.sprite = "DoriakTovanHitbox3"}};
// The reach grows to 16 with this blow, after three that keep the default, and falls back to 10
// for the fifth.
const Melee EnemyState_DoriakTovanAttack4   {teleportHit4,  {.sprite = "DoriakTovanHitbox4", .inFront = 16}};
// Sets its own hitFrame of 2, as Fighter1's fifth blow does in the same style.
const Melee EnemyState_DoriakTovanAttack5   {teleportHit5,  {.kind = &objPlayer2Hitbox2, .sprite = "DoriakTovanHitbox5",
                                                             .inFront = 10, .hitFrame = 2}};
// Number 9 follows the air blows' 6 to 8 in the sprite names, though the slot itself stands
// between the ground and the air blows.
const Melee EnemyState_DoriakTovanAttackDown{downAttack,    {.sprite = "DoriakTovanHitbox9", .inFront = 16}};
const Melee EnemyState_DoriakTovanAirAttack {airHit1,       {.sprite = "DoriakTovanHitbox6", .inFront = 10}};
const Melee EnemyState_DoriakTovanAirAttack2{airHit2OrDown, {.sprite = "DoriakTovanHitbox7"}};
const Melee EnemyState_DoriakTovanAirAttack3{airHit3,       {.sprite = "DoriakTovanHitbox8"}};

const Charge EnemyState_DoriakTovanCharge{slowCharge, {.loop = FrameLoop{4, 2}}};

// Shares its beam with Sting's second special but fires at frame 14, two frames later, and leaves
// the speed to the default.
const Launcher EnemyState_DoriakTovanSpecial1{
    hummingShot, {.special = Special::One, .fireFrame = 14, .shot = finalFlashBeam()}};
// The same style serves a ball as well as a beam; the row makes the difference. A positive fall
// points down, which agrees with the launch speeds elsewhere, where a rising beam has -15.
const Launcher EnemyState_DoriakTovanSpecial2{
    hummingShot, {.special = Special::Two, .fireFrame = 10, .shot = ball({"Orvanta", overhead}), .fall = 15,
                  .dash = Dash{5, 45}}};
// clang-format on

} // namespace

// With constinit the build fails if this table cannot be set up at compile time. The addresses of
// the moves are constants, so the set is ready before any dynamic initializer runs, even where a
// move it points to is not; read through the pointers only after start-up.
constinit const MoveSet doriakTovan{"DoriakTovan",
                                    {.attack = &EnemyState_DoriakTovanAttack,
                                     .attack2 = &EnemyState_DoriakTovanAttack2,
                                     .attack3 = &EnemyState_DoriakTovanAttack3,
                                     .attack4 = &EnemyState_DoriakTovanAttack4,
                                     .attack5 = &EnemyState_DoriakTovanAttack5,
                                     .attackdown = &EnemyState_DoriakTovanAttackDown,
                                     .airattack = &EnemyState_DoriakTovanAirAttack,
                                     .airattack2 = &EnemyState_DoriakTovanAirAttack2,
                                     .airattack3 = &EnemyState_DoriakTovanAirAttack3,
                                     .charge = &EnemyState_DoriakTovanCharge,
                                     .form0special1 = &EnemyState_DoriakTovanSpecial1,
                                     .form0special2 = &EnemyState_DoriakTovanSpecial2}};

} // namespace ember::second_player
