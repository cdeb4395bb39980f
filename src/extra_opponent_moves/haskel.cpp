// Haskel: one form, and two slow balls, one from the front and one from above.

#include "extra_opponent_moves/extra_opponent_moves.h"
#include "extra_opponent_moves/styles.h"

namespace ember::extra_opponent {
namespace {

// clang-format off
const Melee IAState_HaskelAttack    {computerHit1,       {.sprite = "HaskelHitbox1"}};
const Melee IAState_HaskelAttack2   {computerHit2,       {.sprite = "HaskelHitbox2"}};
const Melee IAState_HaskelAttack3   {groundHit3,         {.sprite = "HaskelHitbox3"}};
const Melee IAState_HaskelAttack4   {teleportHit4,       {.kind = &objPlayer2Hitbox3, .sprite = "HaskelHitbox4",
                                                          .inFront = 10, .above = -5}};
// The sprite carries the name of another fighter, Zorez, so look here too before changing or
// renaming it.
const Melee IAState_HaskelAttack5   {teleportHit5,       {.sprite = "ZorezHitbox4", .inFront = 10}};
const Melee IAState_HaskelAttackDown{computerDownAttack, {.sprite = "HaskelHitbox9", .inFront = 10, .above = -5}};
const Melee IAState_HaskelAirAttack {computerAirHit1,    {.sprite = "HaskelHitbox6", .inFront = 5}};
const Melee IAState_HaskelAirAttack2{computerAirHit2,    {.sprite = "HaskelHitbox7"}};
const Melee IAState_HaskelAirAttack3{airHit3,            {.sprite = "HaskelHitbox8", .endFrame = 4}};

// The pair is written with the higher frame first.
const Charge IAState_HaskelCharge{quietCharge, {.loop = FrameLoop{4, 1}}};

// With mirroredLeft one sprite serves both directions, where a shot such as KolbernTovan's
// eruption names a separate sprite for each side.
const Launcher IAState_HaskelSpecial1{
    blast, {.special = Special::One, .fireFrame = 7, .shot = ball({.sprite = "HaskelSpecial", .mirroredLeft = true}),
            .speed = 18}};
// A positive fall brings the ball down from above; Perlin's upward throw uses the same member with
// -30. The other specials in this style, for Fighter2, KolbernTovan and Olvast, leave both speed
// and fall to the defaults. The sprite is named after Yuvane, not Haskel.
const Launcher IAState_HaskelSpecial2{
    overheadBlast, {.special = Special::Two, .fireFrame = 11, .shot = ball({"YuvaneSpecial"}), .speed = 18,
                    .fall = 15}};
// clang-format on

} // namespace

// Haskel has one form, so transform and the form 1 specials are left out and keep their defaults.
constinit const MoveSet haskel{"Haskel",
                               {.attack = &IAState_HaskelAttack,
                                .attack2 = &IAState_HaskelAttack2,
                                .attack3 = &IAState_HaskelAttack3,
                                .attack4 = &IAState_HaskelAttack4,
                                .attack5 = &IAState_HaskelAttack5,
                                .attackdown = &IAState_HaskelAttackDown,
                                .airattack = &IAState_HaskelAirAttack,
                                .airattack2 = &IAState_HaskelAirAttack2,
                                .airattack3 = &IAState_HaskelAirAttack3,
                                .charge = &IAState_HaskelCharge,
                                .form0special1 = &IAState_HaskelSpecial1,
                                .form0special2 = &IAState_HaskelSpecial2}};

} // namespace ember::extra_opponent
