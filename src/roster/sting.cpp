// Sting has a ball, and a beam with a long wind-up.

#include "core/moves/moves.h"
#include "roster/roster.h"

namespace ember {
namespace {

const Charge PlayerState_StingCharge{playerCharge, {.loop = FrameLoop{3, 1}, .aura = "sAura"}};

// clang-format off
const Melee PlayerState_StingAttack    {playerHit1,    {.sprite = "StingHitbox1"}};
const Melee PlayerState_StingAttack2   {playerHit2,    {.sprite = "StingHitbox2"}};
// The third and fourth blows reach to the same 16 in front and leave both kind and window at their
// defaults.
const Melee PlayerState_StingAttack3   {playerHit3,    {.sprite = "StingHitbox3", .inFront = 16}};
const Melee PlayerState_StingAttack4   {playerHit4,    {.sprite = "StingHitbox4", .inFront = 16}};
// The only blow of Sting's that names a kind; the other seven strike with the default one. Its
// area follows the fighter's speed, whereas the three air blows hold to 0.4.
const Melee PlayerState_StingAttack5   {playerHit5,    {.kind = &objHitbox2, .sprite = "StingHitbox5", .inFront = 10,
                                                        .areaSpeed = fightersOwnSpeed}};
const Melee PlayerState_StingAirAttack {playerAirHit1, {.sprite = "StingHitbox6", .inFront = 10, .areaSpeed = 0.4}};
const Melee PlayerState_StingAirAttack2{playerAirHit2, {.sprite = "StingHitbox7", .areaSpeed = 0.4}};
const Melee PlayerState_StingAirAttack3{playerAirHit3, {.sprite = "StingHitbox8", .areaSpeed = 0.4}};

// The ball carries its own wall setting, which the beam below leaves at the default. Designated
// initializers have to keep the order in which the fields are declared, so .wall cannot be moved
// ahead of .shot.
const Launcher PlayerState_StingSpecial1{
    blastSpecial, {.special = Special::One, .fireFrame = 9, .shot = ball({.sprite = "sBigBang", .mirroredLeft = true}),
                   .wall = Wall::AtCasterDepth}};
// Frame 12 is twice Telay's first beam at 6, and the speed of 10 is below that beam's 14. The
// wind-up and the speed are separate fields, so shortening one leaves the other as it is.
const Launcher PlayerState_StingSpecial2{
    beamSpecial, {.special = Special::Two, .fireFrame = 12, .shot = finalFlashBeam(), .speed = 10}};
// clang-format on

} // namespace

const FighterKind objSting{
    .kind = {"objSting", &objPlayer1},
    .moves = {.attack = &PlayerState_StingAttack,
              .attack2 = &PlayerState_StingAttack2,
              .attack3 = &PlayerState_StingAttack3,
              .attack4 = &PlayerState_StingAttack4,
              .attack5 = &PlayerState_StingAttack5,
              .airattack = &PlayerState_StingAirAttack,
              .airattack2 = &PlayerState_StingAirAttack2,
              .airattack3 = &PlayerState_StingAirAttack3,
              .charge = &PlayerState_StingCharge,
              .form0special1 = &PlayerState_StingSpecial1,
              .form0special2 = &PlayerState_StingSpecial2},
    .poses = playerPoses({"Sting"}),
};

} // namespace ember
