// Wisp jumps lower than the others, and has a rush, a ball from overhead and a second form.

#include "core/moves/moves.h"
#include "roster/borrowed_moves.h"
#include "roster/roster.h"

namespace ember {

// clang-format off
const Melee PlayerState_Boss5Attack5{playerHit5, {.kind = &objHitbox3, .sprite = "LuskHitbox5", .inFront = 5}};
// clang-format on

namespace {

// One aura for each form, in order: form 0 takes sAura and form 1 sAuraRose.
const Charge PlayerState_Boss5Charge{playerCharge, {.loop = FrameLoop{3, 1}, .aura = {"sAura", "sAuraRose"}}};
const Transformation PlayerState_Boss5Transform{{.endFrame = 9}};

// clang-format off
const Melee PlayerState_Boss5Attack    {playerHit1,    {.sprite = "LuskHitbox1"}};
const Melee PlayerState_Boss5Attack2   {playerHit2,    {.sprite = "LuskHitbox2"}};
// Departs from the two hits before it in its hitbox kind, its reach and a window of 20, which the
// fourth hit shares.
const Melee PlayerState_Boss5Attack3   {playerHit3,    {.kind = &objHitbox4, .sprite = "LuskHitbox3", .inFront = 10,
                                                        .window = 20}};
// The landing has a second figure here, where the fourth hits of Boss1 and FinalBoss give one and
// leave the other at its default.
const Melee PlayerState_Boss5Attack4   {playerHit4,    {.kind = &objHitbox2, .sprite = "LuskHitbox4", .inFront = 3,
                                                        .window = 20, .landing = Landing{35, 10}}};
const Melee PlayerState_Boss5AirAttack {playerAirHit1, {.sprite = "LuskHitbox6"}};
const Melee PlayerState_Boss5AirAttack2{playerAirHit2, {.sprite = "LuskHitbox7"}};
// The only air hit of the three that sets its own `.hitFrame`; the first two keep the default.
const Melee PlayerState_Boss5AirAttack3{playerAirHit3, {.sprite = "LuskHitbox8", .hitFrame = 2}};

// The flurry's upper bound and the end of the move are both 25, so shortening the move means
// lowering both. The sprite is a whole name without a form in it, and form 1 uses this same rush.
const Rush PlayerState_Boss5Special1{
    playerRush, {.special = Special::One, .sprite = "Boss5Special1", .flurryAfter = 14, .flurryBefore = 25,
                 .endFrame = 25}};
// The same ball as Boss6's first special, but fired at frame 8 instead of 5, so three frames
// later.
const Launcher PlayerState_Boss5Special2{
    playerOverheadSpecial, {.special = Special::Two, .fireFrame = 8, .shot = ball({"Orvanta", overhead})}};
// clang-format on

} // namespace

// The gravity is set here because this fighter's jump differs from the others'; the rest of the
// roster's tables leave it at the default. The fifth hit is shared through borrowed_moves.h, so a
// change to it reaches its borrower too. Both forms use the same specials, and pose rows without a
// `.form` are not tied to either.
const FighterKind objBoss5{
    .kind = {"objBoss5", &objPlayer1},
    .formMax = 1,
    .grav = 0.2,
    .moves = {.attack = &PlayerState_Boss5Attack,
              .attack2 = &PlayerState_Boss5Attack2,
              .attack3 = &PlayerState_Boss5Attack3,
              .attack4 = &PlayerState_Boss5Attack4,
              .attack5 = &PlayerState_Boss5Attack5,
              .airattack = &PlayerState_Boss5AirAttack,
              .airattack2 = &PlayerState_Boss5AirAttack2,
              .airattack3 = &PlayerState_Boss5AirAttack3,
              .charge = &PlayerState_Boss5Charge,
              .transform = &PlayerState_Boss5Transform,
              .form0special1 = &PlayerState_Boss5Special1,
              .form0special2 = &PlayerState_Boss5Special2,
              .form1special1 = &PlayerState_Boss5Special1,
              .form1special2 = &PlayerState_Boss5Special2},
    .poses = playerPoses({"Boss5", "Boss5Pellis"},
                         {
                             {.poses = {Pose::Special1}, .turn = Turn::ToOpponentElseLeft},
                             {.poses = {Pose::Special1Hold}, .hidden = true},
                             {.poses = {Pose::DownAttack}, .suffix = "Combo1Attack5"},
                             {.poses = {Pose::AirCharge}, .speed = perSecond(14)},
                             {.poses = {Pose::Hurt3}, .suffix = "Damage5"},
                             {.poses = {Pose::Dead}, .sprite = "Boss5Dead"},
                             {.poses = {Pose::Teleport}, .speed = 0.08},
                             {.poses = {Pose::Transform}, .sprite = "Boss5PellisEntrance", .speed = perSecond(10)},
                         }),
};

} // namespace ember
