// Rogue has a dark ball from overhead and a red beam.

#include "core/moves/moves.h"
#include "roster/roster.h"

namespace ember {
namespace {

const Charge PlayerState_RogueCharge{playerCharge, {.loop = FrameLoop{4, 1}, .aura = "sAura"}};

// clang-format off
const Melee PlayerState_RogueAttack    {playerHit1,    {.sprite = "RogueHitbox1"}};
const Melee PlayerState_RogueAttack2   {playerHit2,    {.sprite = "RogueHitbox2"}};
// Names no window, unlike the third blows of Nembra, Primo and White, so the row's default decides
// how long the chain waits here.
const Melee PlayerState_RogueAttack3   {playerHit3,    {.kind = &objHitbox3, .sprite = "RogueHitbox3", .inFront = 16}};
// The third hit bounces the opponent high, and the fifth starts only from the ground: the window outlasts the fall.
const Melee PlayerState_RogueAttack4   {playerHit4,    {.kind = &objHitbox4, .sprite = "RogueHitbox4", .inFront = 16,
                                                        .window = 20}};
// The area takes its speed from the fighter, so retiming the fighter's blow retimes the area with
// it. The air blows below use a fixed 0.4 instead and would have to be retuned by hand.
const Melee PlayerState_RogueAttack5   {playerHit5,    {.sprite = "RogueHitbox5", .inFront = 10,
                                                        .areaSpeed = fightersOwnSpeed}};
const Melee PlayerState_RogueAirAttack {playerAirHit1, {.sprite = "RogueHitbox6", .inFront = 10, .areaSpeed = 0.4}};
const Melee PlayerState_RogueAirAttack2{playerAirHit2, {.sprite = "RogueHitbox7", .areaSpeed = 0.4}};
// The last blow of both chains departs from the two openers: this one takes objHitbox4, the kind
// that the fourth ground blow also uses, while the first two air blows keep the default kind.
const Melee PlayerState_RogueAirAttack3{playerAirHit3, {.kind = &objHitbox4, .sprite = "RogueHitbox8",
                                                        .areaSpeed = 0.4}};

// Fires three frames later than the beam, at 13 against 10, so it leaves the opponent longer to
// react.
const Launcher PlayerState_RogueSpecial1{
    playerOverheadSpecial, {.special = Special::One, .fireFrame = 13, .shot = ball({"DarkOrvanta", overhead})}};
// The speed is given in the row: 15, as for Nembra's beam, against 14 for Telay's two and 10 for
// Sting's.
const Launcher PlayerState_RogueSpecial2{
    beamSpecial, {.special = Special::Two, .fireFrame = 10, .shot = redLumoBeam(), .speed = 15}};
// clang-format on

} // namespace

const FighterKind objRogue{
    .kind = {"objRogue", &objPlayer1},
    .moves = {.attack = &PlayerState_RogueAttack,
              .attack2 = &PlayerState_RogueAttack2,
              .attack3 = &PlayerState_RogueAttack3,
              .attack4 = &PlayerState_RogueAttack4,
              .attack5 = &PlayerState_RogueAttack5,
              .airattack = &PlayerState_RogueAirAttack,
              .airattack2 = &PlayerState_RogueAirAttack2,
              .airattack3 = &PlayerState_RogueAirAttack3,
              .charge = &PlayerState_RogueCharge,
              .form0special1 = &PlayerState_RogueSpecial1,
              .form0special2 = &PlayerState_RogueSpecial2},
    .poses = playerPoses({"Rogue"}),
};

} // namespace ember
