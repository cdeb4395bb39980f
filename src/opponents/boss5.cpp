// Wisp, as an opponent, has a rush, a ball from overhead that it winds up in silence, and a second form.

#include "core/moves/moves.h"
#include "opponents/opponents.h"

namespace ember {
namespace {

// One aura for each form: sAura goes with form 0 and sAuraRose with form 1, in the same order as
// the two names given to computerPoses.
const Charge IAState_Boss5Charge{computerCharge, {.loop = FrameLoop{3, 1}, .aura = {"sAura", "sAuraRose"}}};
const Transformation IAState_Boss5Transform{{.endFrame = 9}};

// clang-format off
const Melee IAState_Boss5Attack    {computerHit1,    {.sprite = "LuskHitbox1"}};
const Melee IAState_Boss5Attack2   {computerHit2,    {.sprite = "LuskHitbox2", .hitFrame = 2}};
const Melee IAState_Boss5Attack3   {computerHit3,    {.kind = &objPlayer2Hitbox3, .sprite = "LuskHitbox3",
                                                      .window = 20}};
// Landing{35} sets just the first member and leaves the rest at their defaults.
const Melee IAState_Boss5Attack4   {computerHit4,    {.kind = &objPlayer2Hitbox2, .sprite = "LuskHitbox4", .window = 20,
                                                      .landing = Landing{35}}};
// The hit comes on frame 2, ahead of the end on frame 4. Keep that order when retiming, or the
// move could end before it strikes.
const Melee IAState_Boss5Attack5   {computerHit5,    {.kind = &objPlayer2Hitbox4, .sprite = "LuskHitbox5", .inFront = 1,
                                                      .hitFrame = 2, .endFrame = 4}};
const Melee IAState_Boss5AirAttack {computerAirHit1, {.sprite = "LuskHitbox6", .inFront = 1}};
const Melee IAState_Boss5AirAttack2{computerAirHit2, {.sprite = "LuskHitbox7"}};
const Melee IAState_Boss5AirAttack3{computerAirHit3, {.sprite = "LuskHitbox8", .endFrame = 4}};

// The flurry bounds, 14 and 25, both lie below .endFrame 26, so the flurry is over before the rush
// ends. No .finisherFrame is set, unlike in Primo's rush.
const Rush IAState_Boss5Special1{
    computerRush, {.special = Special::One, .sprite = "LuskSpecial2", .flurryAfter = 14, .flurryBefore = 25,
                   .endFrame = 26}};
// The ball has its own offset, {20, -6}, where the overhead balls of Boss6, Nembra, Primo and
// Rogue pass the shared constant overhead; changing that constant does not move this one.
const Launcher IAState_Boss5Special2{
    computerOverheadSpecial, {.special = Special::Two, .fireFrame = 8, .shot = ball({"Orvanta", {20, -6}}),
                              .windUp = WindUp::Silent, .release = Release::Bang, .endsCloseUp = true}};
// clang-format on

} // namespace

const FighterKind objIABoss5{
    .kind = {"objIABoss5", &objPlayer2},
    .formMax = 1,
    .moves = {.attack = &IAState_Boss5Attack,
              .attack2 = &IAState_Boss5Attack2,
              .attack3 = &IAState_Boss5Attack3,
              .attack4 = &IAState_Boss5Attack4,
              .attack5 = &IAState_Boss5Attack5,
              .airattack = &IAState_Boss5AirAttack,
              .airattack2 = &IAState_Boss5AirAttack2,
              .airattack3 = &IAState_Boss5AirAttack3,
              .charge = &IAState_Boss5Charge,
              .transform = &IAState_Boss5Transform,
              .form0special1 = &IAState_Boss5Special1,
              .form0special2 = &IAState_Boss5Special2,
              .form1special1 = &IAState_Boss5Special1,
              .form1special2 = &IAState_Boss5Special2},
    .poses = computerPoses({"Boss5", "Boss5Pellis"},
                           {
                               {.poses = {Pose::Special1Hold, Pose::DownAttack}, .hidden = true},
                               {.poses = {Pose::Hurt3}, .suffix = "Damage2"},
                               {.poses = {Pose::Hurt4}, .suffix = "Damage5"},
                               {.poses = {Pose::Dead}, .sprite = "Boss5Dead"},
                           }),
};

} // namespace ember
