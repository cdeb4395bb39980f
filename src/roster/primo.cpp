// Primo has a ball from overhead, and a rush that ends by launching the opponent.

#include "core/moves/moves.h"
#include "roster/roster.h"

namespace ember {
namespace {

const Charge PlayerState_PrimoCharge{playerCharge, {.loop = FrameLoop{4, 1}, .aura = "sBlueAura"}};

// clang-format off
const Melee PlayerState_PrimoAttack    {playerHit1,    {.sprite = "PrimoHitbox1"}};
const Melee PlayerState_PrimoAttack2   {playerHit2,    {.sprite = "PrimoHitbox2", .inFront = 10}};
const Melee PlayerState_PrimoAttack3   {playerHit3,    {.sprite = "PrimoHitbox3", .inFront = 10, .window = 20}};
// The only blow of Primo's that sets a landing. It keeps the third blow's window of 20, and takes
// its area closer in, at 3 instead of 10.
const Melee PlayerState_PrimoAttack4   {playerHit4,    {.kind = &objHitbox4, .sprite = "PrimoHitbox4", .inFront = 3,
                                                        .window = 20, .landing = Landing{35, 10}}};
// Ends the ground chain, so it names no window. It is also the only one of these blows with an
// endFrame of its own.
const Melee PlayerState_PrimoAttack5   {playerHit5,    {.kind = &objHitbox3, .sprite = "PrimoHitbox5", .inFront = 5,
                                                        .endFrame = 4}};
const Melee PlayerState_PrimoAirAttack {playerAirHit1, {.sprite = "PrimoHitbox6"}};
const Melee PlayerState_PrimoAirAttack2{playerAirHit2, {.sprite = "PrimoHitbox7"}};
const Melee PlayerState_PrimoAirAttack3{playerAirHit3, {.kind = &objHitbox4, .sprite = "PrimoHitbox8"}};

const Launcher PlayerState_PrimoSpecial1{
    playerOverheadSpecial, {.special = Special::One, .fireFrame = 8, .shot = ball({"Orvanta", overhead})}};
// The frames have to stay in rising order: 4 and 12 bound the flurry, the finisher comes at 15,
// three frames past the upper bound, and the move ends at 19, four frames after the finisher. When
// one is moved, check its neighbours.
const Rush PlayerState_PrimoSpecial2{
    playerRush, {.special = Special::Two, .sprite = "PrimoSpecial2", .flurryAfter = 4, .flurryBefore = 12,
                 .finisherFrame = 15, .endFrame = 19}};
// clang-format on

} // namespace

// The moves above have internal linkage, so other files can reach them only through this table.
// The one exception among the poses, Special2Hold, is hidden and so needs neither a sprite nor a
// suffix.
const FighterKind objPrimo{
    .kind = {"objPrimo", &objPlayer1},
    .moves = {.attack = &PlayerState_PrimoAttack,
              .attack2 = &PlayerState_PrimoAttack2,
              .attack3 = &PlayerState_PrimoAttack3,
              .attack4 = &PlayerState_PrimoAttack4,
              .attack5 = &PlayerState_PrimoAttack5,
              .airattack = &PlayerState_PrimoAirAttack,
              .airattack2 = &PlayerState_PrimoAirAttack2,
              .airattack3 = &PlayerState_PrimoAirAttack3,
              .charge = &PlayerState_PrimoCharge,
              .form0special1 = &PlayerState_PrimoSpecial1,
              .form0special2 = &PlayerState_PrimoSpecial2},
    .poses = playerPoses({"Primo"}, {{.poses = {Pose::Special2Hold}, .hidden = true}}),
};

} // namespace ember
