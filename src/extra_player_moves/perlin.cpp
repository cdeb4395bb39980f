// Perlin: one form, with a ball that rises and one that stays where it was made.

#include "extra_player_moves/extra_player_moves.h"
#include "extra_player_moves/styles.h"

namespace ember::extra_player {
namespace {

// clang-format off
const Melee PlayerState_PerlinAttack    {playerHit1,       {.sprite = "PerlinHitbox1"}};
const Melee PlayerState_PerlinAttack2   {playerHit2,       {.sprite = "PerlinHitbox2"}};
// Replaces both the kind and the window of playerHit3, as Tessun's third hit does with the same
// values.
const Melee PlayerState_PerlinAttack3   {playerHit3,       {.kind = &objHitbox4, .sprite = "PerlinHitbox3",
                                                            .window = 20}};
// Waits with a window of 20 instead of the style's 10; the kind, objHitbox3, and Landing{35, 10}
// are still those of teleportHit4.
const Melee PlayerState_PerlinAttack4   {teleportHit4,     {.sprite = "PerlinHitbox4", .inFront = 14, .above = -7,
                                                            .window = 20}};
const Melee PlayerState_PerlinAttack5   {teleportHit5,     {.sprite = "PerlinHitbox5", .inFront = 10, .above = -3}};
// The sprite numbers follow the chains and not the order of the lines: 1 to 5 on the ground, 6 to
// 8 in the air, and 9 for the down attack.
const Melee PlayerState_PerlinAttackDown{playerDownAttack, {.sprite = "PerlinHitbox9", .inFront = 3}};
const Melee PlayerState_PerlinAirAttack {playerAirHit1,    {.sprite = "PerlinHitbox6"}};
const Melee PlayerState_PerlinAirAttack2{airHit2OrDown,    {.sprite = "PerlinHitbox7"}};
const Melee PlayerState_PerlinAirAttack3{playerAirHit3,    {.sprite = "PerlinHitbox8"}};

// One loop is given for the whole charge, where a fighter with several forms can list one for
// each, as Zorez does.
const Charge PlayerState_PerlinCharge{quietCharge, {.loop = FrameLoop{2, 0}}};

// Fall counts downwards, as the 30 of overheadBlast shows, so -15 makes the ball rise: 15 up for
// 18 across, a climb of about 40 degrees.
const Launcher PlayerState_PerlinSpecial1{
    hummingBall, {.special = Special::One, .fireFrame = 7, .shot = upsideDownBall(), .speed = 18, .fall = -15}};
// The speed of 0 has to be written out. Left away, it would be taken from the family's setting,
// and the ball would no longer be sure to stay where it was made.
const Launcher PlayerState_PerlinSpecial2{
    hummingBall, {.special = Special::Two, .fireFrame = 4, .shot = stillAt(4, standingBall("PerlinSpecial2")),
                  .speed = 0, .echo = true}};
// clang-format on

} // namespace

// The charge slot is filled because this fighter has a charge of its own; transform and the
// specials of a second form are left at their defaults.
constinit const MoveSet perlin{"Perlin",
                               {.attack = &PlayerState_PerlinAttack,
                                .attack2 = &PlayerState_PerlinAttack2,
                                .attack3 = &PlayerState_PerlinAttack3,
                                .attack4 = &PlayerState_PerlinAttack4,
                                .attack5 = &PlayerState_PerlinAttack5,
                                .attackdown = &PlayerState_PerlinAttackDown,
                                .airattack = &PlayerState_PerlinAirAttack,
                                .airattack2 = &PlayerState_PerlinAirAttack2,
                                .airattack3 = &PlayerState_PerlinAirAttack3,
                                .charge = &PlayerState_PerlinCharge,
                                .form0special1 = &PlayerState_PerlinSpecial1,
                                .form0special2 = &PlayerState_PerlinSpecial2}};

} // namespace ember::extra_player
