// Eclipse, as an opponent, has two balls, which change with its second form.

#include "core/moves/moves.h"
#include "opponents/borrowed_moves.h"
#include "opponents/opponents.h"

namespace ember {
namespace {

// A single aura name serves both forms, though the balls below change between them.
const Charge IAState_RealBossCharge{computerCharge, {.aura = "sAuraRose"}};
const Transformation IAState_RealBossTransform{{.endFrame = 15}};

// clang-format off
const Melee IAState_RealBossAttack4   {computerHit4,    {.sprite = "YuvaneHitbox3", .inFront = 10}};
// The preset follows the slot, not the number in the sprite name: this is the fifth ground hit, so
// it is built on computerHit5, even though Boss1 shows YuvaneHitbox8 in its third air hit.
const Melee IAState_RealBossAttack5   {computerHit5,    {.kind = &objPlayer2Hitbox2, .sprite = "YuvaneHitbox8"}};
// Takes the hitbox kind, sprite and offset of Boss1's fifth ground hit into the air.
const Melee IAState_RealBossAirAttack3{computerAirHit3, {.kind = &objPlayer2Hitbox4, .sprite = "YuvaneHitbox5",
                                                         .inFront = 10, .above = -5}};

// The ball shows RealBoss1 in form 0 and RealBoss3 in form 1. These are sprites of the shot; the
// RealBoss1 given to computerPoses names the fighter's second form.
const Launcher IAState_RealBossSpecial1{
    blastSpecial, {.special = Special::One, .fireFrame = 8,
                   .shot = ball({.sprite = {"RealBoss1", "RealBoss3"}, .mirroredLeft = true}),
                   .wall = Wall::AlwaysAtOwnDepth}};
// In form 0 this ball looks just like that of Special1; in form 1 it shows RealBoss2 instead of
// RealBoss3. It also fires later, on frame 10 rather than 8.
const Launcher IAState_RealBossSpecial2{
    computerFlashSpecial, {.special = Special::Two, .fireFrame = 10,
                           .shot = ball({.sprite = {"RealBoss1", "RealBoss2"}, .mirroredLeft = true}),
                           .wall = Wall::AtOwnDepth}};
// clang-format on

} // namespace

// The third blow comes from FinalBoss and the openers from Boss1, so edits there reach this
// fighter. Hurt3 needs an entry for each form because its suffix differs: Damage5 in form 0,
// Damage2 in form 1. DownAttack is hidden in form 1 alone.
const FighterKind objIARealBoss{
    .kind = {"objIARealBoss", &objPlayer2},
    .formMax = 1,
    .moves = {.attack = &IAState_Boss1Attack,
              .attack2 = &IAState_Boss1Attack2,
              .attack3 = &IAState_FinalBossAttack3,
              .attack4 = &IAState_RealBossAttack4,
              .attack5 = &IAState_RealBossAttack5,
              .airattack = &IAState_Boss1AirAttack,
              .airattack2 = &IAState_Boss1AirAttack2,
              .airattack3 = &IAState_RealBossAirAttack3,
              .charge = &IAState_RealBossCharge,
              .transform = &IAState_RealBossTransform,
              .form0special1 = &IAState_RealBossSpecial1,
              .form0special2 = &IAState_RealBossSpecial2,
              .form1special1 = &IAState_RealBossSpecial1,
              .form1special2 = &IAState_RealBossSpecial2},
    .poses = computerPoses({"RealBoss", "RealBoss1"},
                           {
                               {.poses = {Pose::Hurt2}, .suffix = "Damage2"},
                               {.poses = {Pose::Hurt4}, .suffix = "Damage4"},
                               {.poses = {Pose::Dead}, .sprite = "RealBossDead"},
                               {.form = 0, .poses = {Pose::Hurt3}, .suffix = "Damage5"},
                               {.form = 1, .poses = {Pose::Hurt3}, .suffix = "Damage2"},
                               {.form = 1, .poses = {Pose::DownAttack}, .hidden = true},
                           }),
};

} // namespace ember
