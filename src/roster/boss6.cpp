// Thorn has the quickest ball from overhead, and the beam with the longest wind-up.

#include "core/base_fighter/base_moves.h"
#include "roster/borrowed_moves.h"
#include "roster/roster.h"

namespace ember {
namespace {

// clang-format off
const Melee PlayerState_Boss6Attack    {playerHit1,    {.sprite = "Boss6Hitbox1", .inFront = 5}};
const Melee PlayerState_Boss6Attack2   {playerHit2,    {.sprite = "Boss6Hitbox2", .inFront = 10}};
const Melee PlayerState_Boss6Attack3   {playerHit3,    {.sprite = "Boss6Hitbox3", .inFront = 10, .window = 20}};
// The only hit in this chain with a landing of its own; its window of 20 is the same as the third
// hit's.
const Melee PlayerState_Boss6Attack4   {playerHit4,    {.kind = &objHitbox2, .sprite = "Boss6Hitbox4", .inFront = 5,
                                                        .window = 20, .landing = Landing{35, 10}}};
const Melee PlayerState_Boss6Attack5   {playerHit5,    {.sprite = "Boss6Hitbox5", .inFront = 5}};
// Follows two air hits borrowed from Fighter1: a borrowed hit chains into the borrower's next
// slot, so the second leads here.
const Melee PlayerState_Boss6AirAttack3{playerAirHit3, {.kind = &objHitbox3, .sprite = "Boss6Hitbox8"}};

const Launcher PlayerState_Boss6Special1{
    playerOverheadSpecial, {.special = Special::One, .fireFrame = 5, .shot = ball({"Orvanta", overhead})}};
// Fires at frame 14, against 6 and 8 for Boss2's beams, and makes up for it with a speed of 15
// against their 10 and 12.
const Launcher PlayerState_Boss6Special2{
    beamSpecial, {.special = Special::Two, .fireFrame = 14, .shot = tirrelBeam(), .speed = 15}};
// clang-format on

} // namespace

// Several moves are defined in other files. Taking their addresses is sound whatever order the
// files are initialised in, but an edit to one of those moves changes its other holders as well.
const FighterKind objBoss6{
    .kind = {"objBoss6", &objPlayer1},
    .moves = {.attack = &PlayerState_Boss6Attack,
              .attack2 = &PlayerState_Boss6Attack2,
              .attack3 = &PlayerState_Boss6Attack3,
              .attack4 = &PlayerState_Boss6Attack4,
              .attack5 = &PlayerState_Boss6Attack5,
              .airattack = &PlayerState_Fighter1AirAttack,
              .airattack2 = &PlayerState_Fighter1AirAttack2,
              .airattack3 = &PlayerState_Boss6AirAttack3,
              .charge = &PlayerState_WhiteCharge,
              .form0special1 = &PlayerState_Boss6Special1,
              .form0special2 = &PlayerState_Boss6Special2},
    .poses = playerPoses({"Boss6"}),
};

} // namespace ember
