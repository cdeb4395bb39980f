// Thorn, as an opponent, has the quickest ball from overhead, and the beam with the longest wind-up.

#include "core/base_fighter/base_moves.h"
#include "opponents/opponents.h"

namespace ember {
namespace {

// No .loop is given, so the default frame loop applies.
const Charge IAState_Boss6Charge{computerCharge, {.aura = "sAura"}};

// clang-format off
const Melee IAState_Boss6Attack    {computerHit1,    {.sprite = "Boss6Hitbox1"}};
const Melee IAState_Boss6Attack2   {computerHit2,    {.sprite = "Boss6Hitbox2"}};
const Melee IAState_Boss6Attack3   {computerHit3,    {.sprite = "Boss6Hitbox3"}};
const Melee IAState_Boss6Attack4   {computerHit4,    {.kind = &objPlayer2Hitbox2, .sprite = "Boss6Hitbox4",
                                                      .inFront = 10}};
// Lands with the same values as the fifth hits of Nembra and Rogue, distance 40 and tilt 15, but
// these are separate copies: retuning one leaves the others as they are.
const Melee IAState_Boss6Attack5   {computerHit5,    {.sprite = "Boss6Hitbox5", .inFront = 10, .hitFrame = 2,
                                                      .landing = Landing{.distance = 40, .tilt = 15}}};
const Melee IAState_Boss6AirAttack3{computerAirHit3, {.kind = &objPlayer2Hitbox4, .sprite = "Boss6Hitbox8"}};

// Frame 5 is what makes this ball quick: the overhead balls of Boss5, Nembra and Primo fire on
// frame 8, and Rogue's on 13.
const Launcher IAState_Boss6Special1{
    computerOverheadSpecial, {.special = Special::One, .fireFrame = 5, .shot = ball({"DarkOrvanta", overhead})}};
// The same beam and speed as Nembra's first special, but fired on frame 14 instead of 6.
const Launcher IAState_Boss6Special2{
    beamSpecial, {.special = Special::Two, .fireFrame = 14, .shot = tirrelBeam(), .speed = 25}};
// clang-format on

} // namespace

// The first two air hits are the Challenger's and the third is this fighter's own. The chain still
// holds together, since a hit leads into the next slot of whoever performs it.
const FighterKind objIABoss6{
    .kind = {"objIABoss6", &objPlayer2},
    .moves = {.attack = &IAState_Boss6Attack,
              .attack2 = &IAState_Boss6Attack2,
              .attack3 = &IAState_Boss6Attack3,
              .attack4 = &IAState_Boss6Attack4,
              .attack5 = &IAState_Boss6Attack5,
              .airattack = &IAState_Fighter1AirAttack,
              .airattack2 = &IAState_Fighter1AirAttack2,
              .airattack3 = &IAState_Boss6AirAttack3,
              .charge = &IAState_Boss6Charge,
              .form0special1 = &IAState_Boss6Special1,
              .form0special2 = &IAState_Boss6Special2},
    .poses = computerPoses({"Boss6"}, {{.poses = {Pose::DownAttack}, .hidden = true}}),
};

} // namespace ember
