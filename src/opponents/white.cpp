// White, as an opponent, hovers as it enters and wins, and winds up both its balls in silence.

#include "core/moves/moves.h"
#include "opponents/opponents.h"

namespace ember {
namespace {

// No loop is given, so the charge keeps the default one of its settings.
const Charge IAState_WhiteCharge{computerCharge, {.aura = "sAura"}};

// clang-format off
const Melee IAState_WhiteAttack    {computerHit1,    {.sprite = "LuskHitbox2"}};
const Melee IAState_WhiteAttack2   {computerHit2,    {.sprite = "LuskHitbox3"}};
// The numbers of the sprites do not follow those of the blows: ground hits one to five take Lusk's
// hitboxes 2, 3, 6, 4 and 5.
const Melee IAState_WhiteAttack3   {computerHit3,    {.sprite = "LuskHitbox6"}};
// Landing{35} sets only the first member, so the tilt keeps its default.
const Melee IAState_WhiteAttack4   {computerHit4,    {.kind = &objPlayer2Hitbox3, .sprite = "LuskHitbox4",
                                                      .landing = Landing{35}}};
const Melee IAState_WhiteAttack5   {computerHit5,    {.sprite = "LuskHitbox5", .inFront = 1, .hitFrame = 2,
                                                      .endFrame = 4}};
const Melee IAState_WhiteAirAttack {computerAirHit1, {.sprite = "WhiteHitbox6", .inFront = 1}};
const Melee IAState_WhiteAirAttack2{computerAirHit2, {.sprite = "WhiteHitbox7"}};
const Melee IAState_WhiteAirAttack3{computerAirHit3, {.sprite = "WhiteHitbox8", .endFrame = 4}};

const Launcher IAState_WhiteSpecial1{
    blastSpecial, {.special = Special::One, .fireFrame = 8, .shot = ball({"YuvaneSpecial"}), .dash = Dash{}}};
// The silent wind-up is set for this special alone. The first one names no wind-up and takes its
// behaviour from blastSpecial, so a change here does not reach it.
const Launcher IAState_WhiteSpecial2{
    computerFlashSpecial, {.special = Special::Two, .fireFrame = 8,
                           .shot = ball({.sprite = "HaskelSpecial", .mirroredLeft = true}), .speed = 16,
                           .windUp = WindUp::Silent, .release = Release::Bang, .endsCloseUp = true}};
// clang-format on

} // namespace

// The hover comes from the pose table and not from a move: Entrance and Win both borrow the
// AirIdle picture. A new AirIdle sprite therefore changes how White enters and wins as well.
const FighterKind objIAWhite{
    .kind = {"objIAWhite", &objPlayer2},
    .moves = {.attack = &IAState_WhiteAttack,
              .attack2 = &IAState_WhiteAttack2,
              .attack3 = &IAState_WhiteAttack3,
              .attack4 = &IAState_WhiteAttack4,
              .attack5 = &IAState_WhiteAttack5,
              .airattack = &IAState_WhiteAirAttack,
              .airattack2 = &IAState_WhiteAirAttack2,
              .airattack3 = &IAState_WhiteAirAttack3,
              .charge = &IAState_WhiteCharge,
              .form0special1 = &IAState_WhiteSpecial1,
              .form0special2 = &IAState_WhiteSpecial2},
    .poses = computerPoses({"White"},
                           {
                               {.poses = {Pose::Entrance, Pose::Win}, .suffix = "AirIdle"},
                               {.poses = {Pose::DownAttack}, .hidden = true},
                           }),
};

} // namespace ember
