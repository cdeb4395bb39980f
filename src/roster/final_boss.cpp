// Bastion has three forms and two balls, the second thrown after a dash.

#include "core/moves/moves.h"
#include "roster/borrowed_moves.h"
#include "roster/roster.h"

namespace ember {

// clang-format off
const Melee PlayerState_FinalBossAttack3{playerHit3, {.kind = &objHitbox3, .sprite = "YuvaneHitbox4", .inFront = 10,
                                                      .above = 5}};
// clang-format on

namespace {

// One name for each of the three forms. The second repeats the first on purpose: without it,
// sOverrideAura would move up to form 1.
const Charge PlayerState_FinalBossCharge{
    playerCharge, {.loop = FrameLoop{4, 2}, .aura = {"sAuraRose", "sAuraRose", "sOverrideAura"}}};
// Serves both changes, from form 0 to 1 and from 1 to 2, so its end frame has to suit both
// entrances.
const Transformation PlayerState_FinalBossTransform{{.endFrame = 13}};

// clang-format off
const Melee PlayerState_FinalBossAttack4   {playerHit4,    {.kind = &objHitbox2, .sprite = "FinalBossHitbox4",
                                                            .above = 5, .landing = Landing{30}}};
// Takes the area's speed from the fighter, as Boss1's fifth hit does, and has the same landing of
// 35.
const Melee PlayerState_FinalBossAttack5   {playerHit5,    {.kind = &objHitbox3, .sprite = "FinalBossHitbox5",
                                                            .above = 5, .areaSpeed = fightersOwnSpeed,
                                                            .landing = Landing{35}}};
const Melee PlayerState_FinalBossAirAttack {playerAirHit1, {.sprite = "FinalBossHitbox6"}};
const Melee PlayerState_FinalBossAirAttack2{playerAirHit2, {.sprite = "FinalBossHitbox7"}};
const Melee PlayerState_FinalBossAirAttack3{playerAirHit3, {.kind = &objHitbox4, .sprite = "FinalBossHitbox8"}};

// The sprites are listed by form like the auras, so only form 2 throws YuvaneSpecial4.
const Launcher PlayerState_FinalBossSpecial1{
    playerFlashSpecial, {.special = Special::One, .fireFrame = 9,
                         .shot = ball({.sprite = {"YuvaneSpecial", "YuvaneSpecial", "YuvaneSpecial4"}})}};
// One sprite name is enough when all forms throw the same ball. This is Boss1's first special in
// the second slot, fired at frame 7 instead of 6.
const Launcher PlayerState_FinalBossSpecial2{
    blastSpecial, {.special = Special::Two, .fireFrame = 7, .shot = ball({"YuvaneSpecial"}), .dash = Dash{}}};
// clang-format on

} // namespace

// A `formMax` of 2 means three forms, so there are three sprite prefixes and three pairs of
// special slots, all holding the same two moves. The chain opens with two hits borrowed from
// Boss1, and the second leads into this fighter's own third, which is itself lent out. Two pose
// rows cover the transformation: form 0 shows the entrance of form 1, and the general row names
// that of form 2. A fourth form would need its own prefix, aura, special slots and entrance.
const FighterKind objFinalBoss{
    .kind = {"objFinalBoss", &objPlayer1},
    .formMax = 2,
    .moves = {.attack = &PlayerState_Boss1Attack,
              .attack2 = &PlayerState_Boss1Attack2,
              .attack3 = &PlayerState_FinalBossAttack3,
              .attack4 = &PlayerState_FinalBossAttack4,
              .attack5 = &PlayerState_FinalBossAttack5,
              .airattack = &PlayerState_FinalBossAirAttack,
              .airattack2 = &PlayerState_FinalBossAirAttack2,
              .airattack3 = &PlayerState_FinalBossAirAttack3,
              .charge = &PlayerState_FinalBossCharge,
              .transform = &PlayerState_FinalBossTransform,
              .form0special1 = &PlayerState_FinalBossSpecial1,
              .form0special2 = &PlayerState_FinalBossSpecial2,
              .form1special1 = &PlayerState_FinalBossSpecial1,
              .form1special2 = &PlayerState_FinalBossSpecial2,
              .form2special1 = &PlayerState_FinalBossSpecial1,
              .form2special2 = &PlayerState_FinalBossSpecial2},
    .poses = playerPoses({"FinalBoss", "FinalBoss1", "FinalBoss2"},
                         {
                             {.poses = {Pose::DownAttack}, .suffix = "Combo1Attack5"},
                             {.poses = {Pose::Hurt3}, .suffix = "Damage5"},
                             {.poses = {Pose::Transform}, .sprite = "FinalBoss2Entrance"},
                             {.form = 0, .poses = {Pose::Transform}, .sprite = "FinalBoss1Entrance"},
                         }),
};

} // namespace ember
