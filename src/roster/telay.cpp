// Telay has the Challenger's blows and charge, and two quick beams.

#include "core/base_fighter/base_moves.h"
#include "roster/roster.h"

namespace ember {
namespace {

// clang-format off
const Launcher PlayerState_TelaySpecial1{
    beamSpecial, {.special = Special::One, .fireFrame = 6, .shot = punchBeam(), .speed = 14}};
// Fires three frames after the first beam would, at 9 against 6. The speed of 14 is the same for
// both.
const Launcher PlayerState_TelaySpecial2{
    beamSpecial, {.special = Special::Two, .fireFrame = 9, .shot = lumoBeam(), .speed = 14}};
// clang-format on

} // namespace

// Only the two specials belong to Telay. The nine other entries point to the Challenger's own
// moves, so tuning one of those for Telay would retune the Challenger too; give Telay a move of
// its own instead, and point the slot to that.
const FighterKind objTelay{
    .kind = {"objTelay", &objPlayer1},
    .moves = {.attack = &PlayerState_Fighter1Attack,
              .attack2 = &PlayerState_Fighter1Attack2,
              .attack3 = &PlayerState_Fighter1Attack3,
              .attack4 = &PlayerState_Fighter1Attack4,
              .attack5 = &PlayerState_Fighter1Attack5,
              .airattack = &PlayerState_Fighter1AirAttack,
              .airattack2 = &PlayerState_Fighter1AirAttack2,
              .airattack3 = &PlayerState_Fighter1AirAttack3,
              .charge = &PlayerState_Fighter1Charge,
              .form0special1 = &PlayerState_TelaySpecial1,
              .form0special2 = &PlayerState_TelaySpecial2},
    .poses = playerPoses({"Telay"}),
};

} // namespace ember
