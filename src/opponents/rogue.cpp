// Rogue, as an opponent, has a dark ball from overhead and a red beam.

#include "core/moves/moves.h"
#include "opponents/opponents.h"

namespace ember {
namespace {

// The aura is a single name, as this fighter has no second form.
const Charge IAState_RogueCharge{computerCharge, {.loop = FrameLoop{4, 1}, .aura = "sAura"}};

// clang-format off
const Melee IAState_RogueAttack    {computerHit1,    {.sprite = "RogueHitbox1"}};
const Melee IAState_RogueAttack2   {computerHit2,    {.sprite = "RogueHitbox2"}};
const Melee IAState_RogueAttack3   {computerHit3,    {.kind = &objPlayer2Hitbox4, .sprite = "RogueHitbox3",
                                                      .inFront = 10}};
const Melee IAState_RogueAttack4   {computerHit4,    {.kind = &objPlayer2Hitbox3, .sprite = "RogueHitbox4",
                                                      .inFront = 10}};
// Uses the sprite of the fourth hit, so a change to RogueHitbox4 shows in both. The rest is
// separate: this one keeps the default hitbox kind, strikes on frame 2 and sets its own landing.
const Melee IAState_RogueAttack5   {computerHit5,    {.sprite = "RogueHitbox4", .inFront = 10, .hitFrame = 2,
                                                      .landing = Landing{.distance = 40, .tilt = 15}}};
// The 10 in .inFront applies to this first air hit alone; the two after it keep the default.
const Melee IAState_RogueAirAttack {computerAirHit1, {.sprite = "RogueHitbox6", .inFront = 10}};
const Melee IAState_RogueAirAttack2{computerAirHit2, {.sprite = "RogueHitbox7"}};
const Melee IAState_RogueAirAttack3{computerAirHit3, {.kind = &objPlayer2Hitbox3, .sprite = "RogueHitbox8"}};

// Fires on frame 13, against 8 for Nembra's ball with the same sprite and offset, so it takes
// longer to come out.
const Launcher IAState_RogueSpecial1{
    computerOverheadSpecial, {.special = Special::One, .fireFrame = 13, .shot = ball({"DarkOrvanta", overhead})}};
// Fires on frame 10 at speed 20, which is earlier but slower than Boss6's beam with 14 and 25.
const Launcher IAState_RogueSpecial2{
    beamSpecial, {.special = Special::Two, .fireFrame = 10, .shot = redLumoBeam(), .speed = 20}};
// clang-format on

} // namespace

// Each slot points to a move defined above and none is borrowed, so retuning these moves changes
// no other fighter. The slots hold addresses, which is why the moves need static storage and must
// be declared before this object.
const FighterKind objIARogue{
    .kind = {"objIARogue", &objPlayer2},
    .moves = {.attack = &IAState_RogueAttack,
              .attack2 = &IAState_RogueAttack2,
              .attack3 = &IAState_RogueAttack3,
              .attack4 = &IAState_RogueAttack4,
              .attack5 = &IAState_RogueAttack5,
              .airattack = &IAState_RogueAirAttack,
              .airattack2 = &IAState_RogueAirAttack2,
              .airattack3 = &IAState_RogueAirAttack3,
              .charge = &IAState_RogueCharge,
              .form0special1 = &IAState_RogueSpecial1,
              .form0special2 = &IAState_RogueSpecial2},
    .poses = computerPoses({"Rogue"}, {{.poses = {Pose::DownAttack}, .hidden = true}}),
};

} // namespace ember
