// Telay, as an opponent, has the Challenger's blows and charge, and two quick beams.

#include "core/base_fighter/base_moves.h"
#include "opponents/opponents.h"

namespace ember {
namespace {

// clang-format off
const Launcher IAState_TelaySpecial1{
    beamSpecial, {.special = Special::One, .fireFrame = 6, .shot = punchBeam(), .speed = 20}};
// This beam differs from the first in its shot and in firing on frame 9 instead of 6, at the same
// speed.
const Launcher IAState_TelaySpecial2{
    beamSpecial, {.special = Special::Two, .fireFrame = 9, .shot = lumoBeam(), .speed = 20}};
// clang-format on

} // namespace

// The blows and the charge are shared objects, not copies, so tuning one for Telay changes it for
// each fighter that points to it. To alter a single blow, define a Melee above and point its slot
// there.
const FighterKind objIATelay{
    .kind = {"objIATelay", &objPlayer2},
    .moves = {.attack = &IAState_Fighter1Attack,
              .attack2 = &IAState_Fighter1Attack2,
              .attack3 = &IAState_Fighter1Attack3,
              .attack4 = &IAState_Fighter1Attack4,
              .attack5 = &IAState_Fighter1Attack5,
              .airattack = &IAState_Fighter1AirAttack,
              .airattack2 = &IAState_Fighter1AirAttack2,
              .airattack3 = &IAState_Fighter1AirAttack3,
              .charge = &IAState_Fighter1Charge,
              .form0special1 = &IAState_TelaySpecial1,
              .form0special2 = &IAState_TelaySpecial2},
    .poses = computerPoses({"Telay"}),
};

} // namespace ember
