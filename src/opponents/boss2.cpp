// Marshal, as an opponent, has the Challenger's blows and charge, two beams without a flash, and a second form.

#include "core/base_fighter/base_moves.h"
#include "opponents/opponents.h"

namespace ember {
namespace {

// A Transformation is given no preset, unlike the launchers below: the outer braces are its own,
// the inner ones hold its settings.
const Transformation IAState_Boss2Transform{{.endFrame = 10}};

// clang-format off
const Launcher IAState_Boss2Special1{
    beamSpecial, {.special = Special::One, .fireFrame = 6, .shot = finalFlashBeam(), .speed = 10, .flash = false}};
// Fires later than Special1, on frame 8 instead of 6, but at the higher speed, 12 against 10.
const Launcher IAState_Boss2Special2{
    beamSpecial, {.special = Special::Two, .fireFrame = 8, .shot = dragonBeam(), .speed = 12, .flash = false}};
// clang-format on

} // namespace

// The blows and the charge are the Challenger's own objects, not copies, so tuning an
// IAState_Fighter1 move changes this fighter too. Each form has its own pair of special slots, and
// both pairs must be filled even though they hold the same moves.
const FighterKind objIABoss2{
    .kind = {"objIABoss2", &objPlayer2},
    .formMax = 1,
    .moves = {.attack = &IAState_Fighter1Attack,
              .attack2 = &IAState_Fighter1Attack2,
              .attack3 = &IAState_Fighter1Attack3,
              .attack4 = &IAState_Fighter1Attack4,
              .attack5 = &IAState_Fighter1Attack5,
              .airattack = &IAState_Fighter1AirAttack,
              .airattack2 = &IAState_Fighter1AirAttack2,
              .airattack3 = &IAState_Fighter1AirAttack3,
              .charge = &IAState_Fighter1Charge,
              .transform = &IAState_Boss2Transform,
              .form0special1 = &IAState_Boss2Special1,
              .form0special2 = &IAState_Boss2Special2,
              .form1special1 = &IAState_Boss2Special1,
              .form1special2 = &IAState_Boss2Special2},
    .poses = computerPoses({"Boss2", "Boss2Form1"}, {{.poses = {Pose::Dead}, .sprite = "Boss2Dead"}}),
};

} // namespace ember
