// Bastion, as an opponent, has three forms and two balls, the second thrown after a dash.

#include "core/moves/moves.h"
#include "opponents/borrowed_moves.h"
#include "opponents/opponents.h"

namespace ember {

// clang-format off
const Melee IAState_FinalBossAttack3{computerHit3, {.kind = &objPlayer2Hitbox3, .sprite = "YuvaneHitbox4",
                                                    .inFront = 10, .above = -5}};
// clang-format on

namespace {

// The auras are listed by form: forms 0 and 1 share sAuraRose, and form 2 takes sOverrideAura. The
// repeated name is needed to keep the third in its place.
const Charge IAState_FinalBossCharge{computerCharge,
                                     {.loop = FrameLoop{4, 2}, .aura = {"sAuraRose", "sAuraRose", "sOverrideAura"}}};
// One move serves both steps up, from form 0 to 1 and from 1 to 2, since there is a single
// .transform slot.
const Transformation IAState_FinalBossTransform{{.endFrame = 13}};

// clang-format off
const Melee IAState_FinalBossAttack4   {computerHit4,    {.kind = &objPlayer2Hitbox2, .sprite = "FinalBossHitbox4",
                                                          .above = -5}};
// Without a .kind the hit keeps the default hitbox kind, unlike the fourth hit, which picks
// objPlayer2Hitbox2.
const Melee IAState_FinalBossAttack5   {computerHit5,    {.sprite = "FinalBossHitbox5"}};
const Melee IAState_FinalBossAirAttack {computerAirHit1, {.sprite = "FinalBossHitbox6"}};
const Melee IAState_FinalBossAirAttack2{computerAirHit2, {.sprite = "FinalBossHitbox7"}};
const Melee IAState_FinalBossAirAttack3{computerAirHit3, {.kind = &objPlayer2Hitbox4, .sprite = "FinalBossHitbox8"}};

// The ball looks the same in forms 0 and 1 and changes to YuvaneSpecial4 in form 2. The wall
// setting differs from that of Special2, AlwaysAtOwnDepth against AtOwnDepth, so the two cannot be
// merged into one shared value.
const Launcher IAState_FinalBossSpecial1{
    blastSpecial, {.special = Special::One, .fireFrame = 9,
                   .shot = ball({.sprite = {"YuvaneSpecial", "YuvaneSpecial", "YuvaneSpecial4"}}),
                   .wall = Wall::AlwaysAtOwnDepth}};
// The dash belongs to this second special, whereas Boss1 dashes in its first. One sprite name is
// given instead of a list, so the ball does not vary by form.
const Launcher IAState_FinalBossSpecial2{
    computerFlashSpecial, {.special = Special::Two, .fireFrame = 7, .shot = ball({"YuvaneSpecial"}), .dash = Dash{},
                           .wall = Wall::AtOwnDepth}};
// clang-format on

} // namespace

// With .formMax 2 there are three forms, 0 to 2, which need three names in computerPoses and three
// pairs of special slots. The opening two ground hits are borrowed from Boss1; after them the
// chain goes on to this fighter's own third slot, not to Boss1's.
const FighterKind objIAFinalBoss{
    .kind = {"objIAFinalBoss", &objPlayer2},
    .formMax = 2,
    .moves = {.attack = &IAState_Boss1Attack,
              .attack2 = &IAState_Boss1Attack2,
              .attack3 = &IAState_FinalBossAttack3,
              .attack4 = &IAState_FinalBossAttack4,
              .attack5 = &IAState_FinalBossAttack5,
              .airattack = &IAState_FinalBossAirAttack,
              .airattack2 = &IAState_FinalBossAirAttack2,
              .airattack3 = &IAState_FinalBossAirAttack3,
              .charge = &IAState_FinalBossCharge,
              .transform = &IAState_FinalBossTransform,
              .form0special1 = &IAState_FinalBossSpecial1,
              .form0special2 = &IAState_FinalBossSpecial2,
              .form1special1 = &IAState_FinalBossSpecial1,
              .form1special2 = &IAState_FinalBossSpecial2,
              .form2special1 = &IAState_FinalBossSpecial1,
              .form2special2 = &IAState_FinalBossSpecial2},
    .poses = computerPoses({"FinalBoss", "FinalBoss1", "FinalBoss2"},
                           {
                               {.poses = {Pose::DownAttack}, .hidden = true},
                               {.poses = {Pose::Hurt3}, .suffix = "Damage2"},
                               {.poses = {Pose::Hurt4}, .suffix = "Damage5"},
                               {.form = 1, .poses = {Pose::Dead}, .sprite = "FinalBossDead"},
                           }),
};

} // namespace ember
