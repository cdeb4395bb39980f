// Marshal has the Challenger's blows and charge, two beams and a second form.

#include "core/base_fighter/base_moves.h"
#include "roster/roster.h"

namespace ember {
namespace {

// A single transformation is enough: with `formMax` at 1 there is only the change from form 0 to
// form 1.
const Transformation PlayerState_Boss2Transform{{.endFrame = 10}};

// clang-format off
const Launcher PlayerState_Boss2Special1{
    beamSpecial, {.special = Special::One, .fireFrame = 6, .shot = finalFlashBeam(), .speed = 10}};
// Slower to start but faster in flight than the first beam: it fires at frame 8 instead of 6, with
// a speed of 12 instead of 10.
const Launcher PlayerState_Boss2Special2{
    beamSpecial, {.special = Special::Two, .fireFrame = 8, .shot = dragonBeam({.head = 175, .body = 40}), .speed = 12}};
// clang-format on

} // namespace

// Forms count from 0, so a `formMax` of 1 means two forms, with one sprite prefix for each. Both
// forms point at the same two specials, so a change to either beam shows in both. In the pose
// rows, `.suffix` gives only the ending of a name and `.sprite` the whole of it, which lets form 1
// die with Boss2Dead. `.speed` takes what `perSecond` returns: the bare 0.4 is already in that
// unit, and a bare 12 would not equal perSecond(12).
const FighterKind objBoss2{
    .kind = {"objBoss2", &objPlayer1},
    .formMax = 1,
    .moves = {.attack = &PlayerState_Fighter1Attack,
              .attack2 = &PlayerState_Fighter1Attack2,
              .attack3 = &PlayerState_Fighter1Attack3,
              .attack4 = &PlayerState_Fighter1Attack4,
              .attack5 = &PlayerState_Fighter1Attack5,
              .attackdown = &PlayerState_Fighter1AttackDown,
              .airattack = &PlayerState_Fighter1AirAttack,
              .airattack2 = &PlayerState_Fighter1AirAttack2,
              .airattack3 = &PlayerState_Fighter1AirAttack3,
              .charge = &PlayerState_Fighter1Charge,
              .transform = &PlayerState_Boss2Transform,
              .form0special1 = &PlayerState_Boss2Special1,
              .form0special2 = &PlayerState_Boss2Special2,
              .form1special1 = &PlayerState_Boss2Special1,
              .form1special2 = &PlayerState_Boss2Special2},
    .poses = playerPoses({"Boss2", "Boss2Form1"},
                         {
                             {.poses = {Pose::Blast}, .speed = perSecond(12)},
                             {.poses = {Pose::AirBlock, Pose::AirBlockStun}, .suffix = "AirBlock"},
                             {.poses = {Pose::Charge}, .speed = 0.4},
                             {.form = 0, .poses = {Pose::DownAttack}, .suffix = "Combo2Attack4"},
                             {.form = 0, .poses = {Pose::Transform}, .sprite = "Boss2Form1Entrance"},
                             {.form = 1, .poses = {Pose::Entrance}, .hidden = true, .speed = perSecond(10)},
                             {.form = 1, .poses = {Pose::Special2}, .turn = Turn::Kept},
                             {.form = 1, .poses = {Pose::Special1Hold, Pose::Special2Hold}, .speed = perSecond(12)},
                             {.form = 1, .poses = {Pose::DownAttack}, .suffix = "Combo1Attack5"},
                             {.form = 1, .poses = {Pose::AirCharge, Pose::Transform}, .untouched = true},
                             {.form = 1, .poses = {Pose::Hurt3, Pose::Hurt4}, .speed = 0.16},
                             {.form = 1, .poses = {Pose::Dead}, .sprite = "Boss2Dead"},
                         }),
};

} // namespace ember
