// Eclipse has two balls, which change with its second form, as does its last hit.

#include "core/moves/moves.h"
#include "roster/borrowed_moves.h"
#include "roster/roster.h"

namespace ember {
namespace {

const Charge PlayerState_RealBossCharge{playerCharge, {.aura = "sAuraRose"}};
// Cost and exit are left to the row's defaults, whereas the second player's Fighter1 and Fighter2
// spell both out.
const Transformation PlayerState_RealBossTransform{{.endFrame = 15}};

// clang-format off
const Melee PlayerState_RealBossAttack4   {playerHit4,    {.kind = &objHitbox2, .sprite = "YuvaneHitbox3",
                                                           .landing = Landing{30}}};
// A braced pair is read by form. The first form strikes with YuvaneHitbox8 at 10 in front, the
// second with RealBoss1Hitbox5 at 5. The single kind and landing serve both forms.
const Melee PlayerState_RealBossAttack5   {playerHit5,    {.kind = &objHitbox2,
                                                           .sprite = {"YuvaneHitbox8", "RealBoss1Hitbox5"},
                                                           .inFront = {10, 5}, .landing = Landing{35}}};
const Melee PlayerState_RealBossAirAttack3{playerAirHit3, {.kind = &objHitbox4, .sprite = "YuvaneHitbox5",
                                                           .inFront = 10, .above = 5, .areaSpeed = fightersOwnSpeed}};

// One launcher does for both forms, because the ball's sprite is the pair: RealBoss1 in the first
// form, RealBoss3 in the second.
const Launcher PlayerState_RealBossSpecial1{
    blastSpecial, {.special = Special::One, .fireFrame = 8,
                   .shot = ball({.sprite = {"RealBoss1", "RealBoss3"}, .mirroredLeft = true})}};
// In the first form this ball looks like that of the other special. They part in the second form,
// where this one takes RealBoss2.
const Launcher PlayerState_RealBossSpecial2{
    playerFlashSpecial, {.special = Special::Two, .fireFrame = 10,
                         .shot = ball({.sprite = {"RealBoss1", "RealBoss2"}, .mirroredLeft = true})}};
// clang-format on

} // namespace

// Forms count from 0, so a formMax of 1 means two. The transform slot, the form1 specials and the
// second name given to playerPoses all depend on that second form, and have to be changed together
// with it. The blows named after Boss1 and FinalBoss are shared objects, so an edit to one of them
// reaches this fighter too.
const FighterKind objRealBoss{
    .kind = {"objRealBoss", &objPlayer1},
    .formMax = 1,
    .moves = {.attack = &PlayerState_Boss1Attack,
              .attack2 = &PlayerState_Boss1Attack2,
              .attack3 = &PlayerState_FinalBossAttack3,
              .attack4 = &PlayerState_RealBossAttack4,
              .attack5 = &PlayerState_RealBossAttack5,
              .airattack = &PlayerState_Boss1AirAttack,
              .airattack2 = &PlayerState_Boss1AirAttack2,
              .airattack3 = &PlayerState_RealBossAirAttack3,
              .charge = &PlayerState_RealBossCharge,
              .transform = &PlayerState_RealBossTransform,
              .form0special1 = &PlayerState_RealBossSpecial1,
              .form0special2 = &PlayerState_RealBossSpecial2,
              .form1special1 = &PlayerState_RealBossSpecial1,
              .form1special2 = &PlayerState_RealBossSpecial2},
    .poses = playerPoses({"RealBoss", "RealBoss1"},
                         {
                             {.poses = {Pose::Entrance}, .sprite = "RealBossEntrance"},
                             {.poses = {Pose::DownAttack}, .suffix = "Combo1Attack5"},
                             {.poses = {Pose::Hurt3}, .suffix = "Damage5"},
                             {.poses = {Pose::Transform}, .sprite = "RealBoss1Entrance"},
                         }),
};

} // namespace ember
