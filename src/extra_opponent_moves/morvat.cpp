// Morvat: both chains and two quick balls.

#include "extra_opponent_moves/extra_opponent_moves.h"
#include "extra_opponent_moves/styles.h"

namespace ember::extra_opponent {
namespace {

// clang-format off
const Melee IAState_MorvatAttack    {computerHit1,    {.sprite = "MorvatHitbox1"}};
const Melee IAState_MorvatAttack2   {computerHit2,    {.sprite = "MorvatHitbox2"}};
// From here the hits differ in the kind of area and in landing, and a hit that names no kind keeps
// the default one.
const Melee IAState_MorvatAttack3   {groundHit3,      {.sprite = "MorvatHitbox3"}};
const Melee IAState_MorvatAttack4   {teleportHit4,    {.kind = &objPlayer2Hitbox3, .sprite = "MorvatHitbox4",
                                                       .inFront = 16, .landing = Landing{35}}};
// It shares MorvatHitbox4 with the fourth hit but lands by onTop(30) instead of Landing{35}, and
// uses an offset of 10 instead of 16.
const Melee IAState_MorvatAttack5   {teleportHit5,    {.sprite = "MorvatHitbox4", .inFront = 10, .landing = onTop(30)}};
const Melee IAState_MorvatAirAttack {computerAirHit1, {.sprite = "MorvatHitbox6", .endFrame = 4}};
const Melee IAState_MorvatAirAttack2{computerAirHit2, {.sprite = "MorvatHitbox7"}};
const Melee IAState_MorvatAirAttack3{airHit3,         {.kind = &objPlayer2Hitbox4, .sprite = "MorvatHitbox5"}};

// The second value in the braces is the point where the ball is made, the member that Pramel's
// first special spells out as .at. The sprite is the one that Fighter2 throws.
const Launcher IAState_MorvatSpecial1{
    blast, {.special = Special::One, .fireFrame = 6, .shot = ball({"sFighter2Special", {5, 0}}), .speed = 22}};
const Launcher IAState_MorvatSpecial2{
    flashingBlast, {.special = Special::Two, .fireFrame = 7, .shot = ball({"sMorvatSpecial"}), .speed = 18}};
// clang-format on

} // namespace

// There is no down attack, charge or transform in this set, so those members keep their defaults.
// Code that reads a move set cannot take for granted that every slot was filled by the fighter.
constinit const MoveSet morvat{"Morvat",
                               {.attack = &IAState_MorvatAttack,
                                .attack2 = &IAState_MorvatAttack2,
                                .attack3 = &IAState_MorvatAttack3,
                                .attack4 = &IAState_MorvatAttack4,
                                .attack5 = &IAState_MorvatAttack5,
                                .airattack = &IAState_MorvatAirAttack,
                                .airattack2 = &IAState_MorvatAirAttack2,
                                .airattack3 = &IAState_MorvatAirAttack3,
                                .form0special1 = &IAState_MorvatSpecial1,
                                .form0special2 = &IAState_MorvatSpecial2}};

} // namespace ember::extra_opponent
