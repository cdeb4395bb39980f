// Nembra opens its chains with the Challenger's blows, and has a beam and a ball from overhead.

#include "core/base_fighter/base_moves.h"
#include "roster/roster.h"

namespace ember {
namespace {

// Both fields are set here, while RealBoss and White give only an aura and leave the loop at the
// row's default.
const Charge PlayerState_NembraCharge{playerCharge, {.loop = FrameLoop{4, 2}, .aura = "sAura"}};

// clang-format off
const Melee PlayerState_NembraAttack3   {playerHit3,    {.kind = &objHitbox3, .sprite = "NembraHitbox3", .inFront = 10,
                                                         .window = 20}};
// The third and fourth blows each ask for a window of 20, and each has another blow after it. The
// fifth names no window, and no sixth slot follows it.
const Melee PlayerState_NembraAttack4   {playerHit4,    {.kind = &objHitbox2, .sprite = "NembraHitbox4", .inFront = 5,
                                                         .window = 20, .landing = Landing{35, 10}}};
const Melee PlayerState_NembraAttack5   {playerHit5,    {.kind = &objHitbox2, .sprite = "NembraHitbox5", .inFront = 5}};
// The hit-area numbers run from 1 to 5 on the ground and from 6 to 8 in the air, so the third air
// blow is number 8.
const Melee PlayerState_NembraAirAttack3{playerAirHit3, {.kind = &objHitbox3, .sprite = "NembraHitbox8"}};

const Launcher PlayerState_NembraSpecial1{
    beamSpecial, {.special = Special::One, .fireFrame = 6, .shot = tirrelBeam(), .speed = 15}};
// Differs from Primo's first special only in .special, which has to agree with the slot that the
// move fills: Two here, One there.
const Launcher PlayerState_NembraSpecial2{
    playerOverheadSpecial, {.special = Special::Two, .fireFrame = 8, .shot = ball({"Orvanta", overhead})}};
// clang-format on

} // namespace

// The Fighter1 entries are addresses of shared moves, so a change to one of those moves changes
// Telay as well as Nembra.
const FighterKind objNembra{
    .kind = {"objNembra", &objPlayer1},
    .moves = {.attack = &PlayerState_Fighter1Attack,
              .attack2 = &PlayerState_Fighter1Attack2,
              .attack3 = &PlayerState_NembraAttack3,
              .attack4 = &PlayerState_NembraAttack4,
              .attack5 = &PlayerState_NembraAttack5,
              .airattack = &PlayerState_Fighter1AirAttack,
              .airattack2 = &PlayerState_Fighter1AirAttack2,
              .airattack3 = &PlayerState_NembraAirAttack3,
              .charge = &PlayerState_NembraCharge,
              .form0special1 = &PlayerState_NembraSpecial1,
              .form0special2 = &PlayerState_NembraSpecial2},
    .poses = playerPoses({"Nembra"}),
};

} // namespace ember
