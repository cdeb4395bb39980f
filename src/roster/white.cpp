// White hovers as it enters and wins, and throws two balls, the first after a dash.

#include "core/moves/moves.h"
#include "roster/borrowed_moves.h"
#include "roster/roster.h"

namespace ember {

// Stands outside the unnamed namespace, unlike the moves below. A const object at namespace scope
// still has internal linkage unless an earlier declaration says extern, so other files can use it
// only by way of such a declaration.
const Charge PlayerState_WhiteCharge{playerCharge, {.aura = "sAura"}};

namespace {

// clang-format off
const Melee PlayerState_WhiteAttack    {playerHit1,    {.sprite = "LuskHitbox2"}};
const Melee PlayerState_WhiteAttack2   {playerHit2,    {.sprite = "LuskHitbox3", .inFront = 10}};
// The digit in the sprite's name is no guide to the blow: the first four take LuskHitbox2, 3, 6
// and 4 in turn.
const Melee PlayerState_WhiteAttack3   {playerHit3,    {.sprite = "LuskHitbox6", .inFront = 10, .window = 20}};
const Melee PlayerState_WhiteAttack4   {playerHit4,    {.kind = &objHitbox4, .sprite = "LuskHitbox4", .inFront = 3,
                                                        .window = 20, .landing = Landing{35, 10}}};
const Melee PlayerState_WhiteAirAttack {playerAirHit1, {.sprite = "WhiteHitbox6"}};
const Melee PlayerState_WhiteAirAttack2{playerAirHit2, {.sprite = "WhiteHitbox7"}};
// Sets its hitFrame to 2, where the two air blows before it keep the default.
const Melee PlayerState_WhiteAirAttack3{playerAirHit3, {.sprite = "WhiteHitbox8", .hitFrame = 2}};

// An empty Dash{} still asks for a dash, with the default values. Leaving .dash out, as the second
// special does, means none.
const Launcher PlayerState_WhiteSpecial1{
    blastSpecial, {.special = Special::One, .fireFrame = 8, .shot = ball({"YuvaneSpecial"}), .dash = Dash{}}};
const Launcher PlayerState_WhiteSpecial2{
    playerFlashSpecial, {.special = Special::Two, .fireFrame = 8,
                         .shot = ball({.sprite = "HaskelSpecial", .mirroredLeft = true})}};
// clang-format on

} // namespace

// The fifth blow is borrowed from Boss5 and changes with it. Entrance and Win share one exception,
// so both show the AirIdle pose.
const FighterKind objWhite{
    .kind = {"objWhite", &objPlayer1},
    .moves = {.attack = &PlayerState_WhiteAttack,
              .attack2 = &PlayerState_WhiteAttack2,
              .attack3 = &PlayerState_WhiteAttack3,
              .attack4 = &PlayerState_WhiteAttack4,
              .attack5 = &PlayerState_Boss5Attack5,
              .airattack = &PlayerState_WhiteAirAttack,
              .airattack2 = &PlayerState_WhiteAirAttack2,
              .airattack3 = &PlayerState_WhiteAirAttack3,
              .charge = &PlayerState_WhiteCharge,
              .form0special1 = &PlayerState_WhiteSpecial1,
              .form0special2 = &PlayerState_WhiteSpecial2},
    .poses = playerPoses({"White"}, {{.poses = {Pose::Entrance, Pose::Win}, .suffix = "AirIdle"}}),
};

} // namespace ember
