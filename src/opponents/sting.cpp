// Sting, as an opponent, has a fast ball, and a fast beam with a long wind-up.

#include "core/moves/moves.h"
#include "opponents/opponents.h"

namespace ember {
namespace {

const Charge IAState_StingCharge{computerCharge, {.loop = FrameLoop{3, 1}, .aura = "sAura"}};

// clang-format off
const Melee IAState_StingAttack    {computerHit1,    {.sprite = "StingHitbox1"}};
const Melee IAState_StingAttack2   {computerHit2,    {.sprite = "StingHitbox2"}};
const Melee IAState_StingAttack3   {computerHit3,    {.sprite = "StingHitbox3"}};
const Melee IAState_StingAttack4   {computerHit4,    {.sprite = "StingHitbox4", .inFront = 10}};
// This hit shares its sprite and its 10 in front with the fourth, so a change to the StingHitbox4
// picture reaches both. It alone here names a hitbox kind, a hit frame and a landing; the other
// blows keep the defaults for these.
const Melee IAState_StingAttack5   {computerHit5,    {.kind = &objPlayer2Hitbox2, .sprite = "StingHitbox4",
                                                      .inFront = 10, .hitFrame = 2,
                                                      .landing = Landing{.distance = 40, .tilt = 15}}};
const Melee IAState_StingAirAttack {computerAirHit1, {.sprite = "StingHitbox6", .inFront = 10}};
const Melee IAState_StingAirAttack2{computerAirHit2, {.sprite = "StingHitbox7"}};
const Melee IAState_StingAirAttack3{computerAirHit3, {.sprite = "StingHitbox8"}};

const Launcher IAState_StingSpecial1{
    computerFlashSpecial, {.special = Special::One, .fireFrame = 9,
                           .shot = ball({.sprite = "sBigBang", .mirroredLeft = true}), .speed = 25}};
// With the same speed of 25 as the ball, the beam fires on frame 12 instead of 9, so its wind-up
// is three frames longer.
const Launcher IAState_StingSpecial2{
    beamSpecial, {.special = Special::Two, .fireFrame = 12, .shot = finalFlashBeam(), .speed = 25}};
// clang-format on

} // namespace

// The move table holds addresses, so the moves above must be objects that last as long as the
// program does. The two launchers name Special::One and Special::Two themselves, so swapping their
// slots here means changing those fields too.
const FighterKind objIASting{
    .kind = {"objIASting", &objPlayer2},
    .moves = {.attack = &IAState_StingAttack,
              .attack2 = &IAState_StingAttack2,
              .attack3 = &IAState_StingAttack3,
              .attack4 = &IAState_StingAttack4,
              .attack5 = &IAState_StingAttack5,
              .airattack = &IAState_StingAirAttack,
              .airattack2 = &IAState_StingAirAttack2,
              .airattack3 = &IAState_StingAirAttack3,
              .charge = &IAState_StingCharge,
              .form0special1 = &IAState_StingSpecial1,
              .form0special2 = &IAState_StingSpecial2},
    .poses = computerPoses({"Sting"}, {{.poses = {Pose::DownAttack}, .hidden = true}}),
};

} // namespace ember
