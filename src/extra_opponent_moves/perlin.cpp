// Perlin: one form, a ball that is thrown upward, and one that stays where it is made.

#include "extra_opponent_moves/extra_opponent_moves.h"
#include "extra_opponent_moves/styles.h"

namespace ember::extra_opponent {
namespace {

// clang-format off
const Melee IAState_PerlinAttack    {computerHit1,       {.sprite = "PerlinHitbox1", .notesPress = true}};
const Melee IAState_PerlinAttack2   {computerHit2,       {.sprite = "PerlinHitbox2"}};
const Melee IAState_PerlinAttack3   {groundHit3,         {.kind = &objPlayer2Hitbox3, .sprite = "PerlinHitbox3"}};
// The fifth hit gives no landing of its own, so the Landing{35} here does not carry over to it.
const Melee IAState_PerlinAttack4   {teleportHit4,       {.sprite = "PerlinHitbox4", .inFront = 14, .above = -5,
                                                          .landing = Landing{35}}};
const Melee IAState_PerlinAttack5   {teleportHit5,       {.sprite = "PerlinHitbox5", .inFront = 10}};
const Melee IAState_PerlinAttackDown{computerDownAttack, {.sprite = "PerlinHitbox9", .inFront = 4}};
const Melee IAState_PerlinAirAttack {computerAirHit1,    {.sprite = "PerlinHitbox6", .inFront = 1, .notesPress = true}};
// The press noted by the first air hit goes together with this style, as it does for DoriakTovan,
// KolbernTovan and Olvast; change the two states as a pair.
const Melee IAState_PerlinAirAttack2{airHit2OrDown,      {.sprite = "PerlinHitbox7", .inFront = 8}};
const Melee IAState_PerlinAirAttack3{airHit3,            {.sprite = "PerlinHitbox8", .inFront = 1}};
// clang-format on

const Launcher IAState_PerlinSpecial1{
    hummingBall, {.special = Special::One, .fireFrame = 7, .shot = flippedBall(), .speed = 36, .fall = -30}};
// No speed is given, and this is the ball that stays where it is made. Olvast and RasmirKirra4
// also wrap a shot in stillAt but do set a speed, so do not take the wrapper alone as a sign that
// a shot stays in place. KolbernTovan's eruption uses this sprite for its left side.
const Launcher IAState_PerlinSpecial2{
    blast, {.special = Special::Two, .fireFrame = 4, .shot = stillAt(4, standingBall("PerlinSpecial2"))}};

} // namespace

// Perlin has one form and no charge of its own, so charge, transform and the form 1 specials keep
// their defaults.
constinit const MoveSet perlin{"Perlin",
                               {.attack = &IAState_PerlinAttack,
                                .attack2 = &IAState_PerlinAttack2,
                                .attack3 = &IAState_PerlinAttack3,
                                .attack4 = &IAState_PerlinAttack4,
                                .attack5 = &IAState_PerlinAttack5,
                                .attackdown = &IAState_PerlinAttackDown,
                                .airattack = &IAState_PerlinAirAttack,
                                .airattack2 = &IAState_PerlinAirAttack2,
                                .airattack3 = &IAState_PerlinAirAttack3,
                                .form0special1 = &IAState_PerlinSpecial1,
                                .form0special2 = &IAState_PerlinSpecial2}};

} // namespace ember::extra_opponent
