// Nembra, as an opponent, opens its chains with the Challenger's blows, and has a beam and a dark ball from overhead.

#include "core/base_fighter/base_moves.h"
#include "opponents/opponents.h"

namespace ember {
namespace {

// Being in the unnamed namespace, this charge and the moves below can be used here alone; to lend
// one, move it out and declare it in a shared header.
const Charge IAState_NembraCharge{computerCharge, {.loop = FrameLoop{4, 2}, .aura = "sAura"}};

// clang-format off
const Melee IAState_NembraAttack3   {computerHit3,    {.kind = &objPlayer2Hitbox4, .sprite = "NembraHitbox3"}};
const Melee IAState_NembraAttack4   {computerHit4,    {.kind = &objPlayer2Hitbox2, .sprite = "NembraHitbox4",
                                                       .inFront = 10}};
const Melee IAState_NembraAttack5   {computerHit5,    {.kind = &objPlayer2Hitbox2, .sprite = "NembraHitbox5",
                                                       .inFront = 10, .hitFrame = 2,
                                                       .landing = Landing{.distance = 40, .tilt = 15}}};
const Melee IAState_NembraAirAttack3{computerAirHit3, {.kind = &objPlayer2Hitbox4, .sprite = "NembraHitbox8"}};

// Leaves .flash at its default, where Boss2 turns it off for its beams.
const Launcher IAState_NembraSpecial1{
    beamSpecial, {.special = Special::One, .fireFrame = 6, .shot = tirrelBeam(), .speed = 25}};
// Shares sprite and offset with the overhead balls of Boss6 and Rogue; only the slot and the
// firing frame, here 8, set it apart.
const Launcher IAState_NembraSpecial2{
    computerOverheadSpecial, {.special = Special::Two, .fireFrame = 8, .shot = ball({"DarkOrvanta", overhead})}};
// clang-format on

} // namespace

// The Challenger's first two blows, on the ground and in the air, lead into Nembra's own from the
// third slot on. Changing those borrowed openers affects the Challenger as well.
const FighterKind objIANembra{
    .kind = {"objIANembra", &objPlayer2},
    .moves = {.attack = &IAState_Fighter1Attack,
              .attack2 = &IAState_Fighter1Attack2,
              .attack3 = &IAState_NembraAttack3,
              .attack4 = &IAState_NembraAttack4,
              .attack5 = &IAState_NembraAttack5,
              .airattack = &IAState_Fighter1AirAttack,
              .airattack2 = &IAState_Fighter1AirAttack2,
              .airattack3 = &IAState_NembraAirAttack3,
              .charge = &IAState_NembraCharge,
              .form0special1 = &IAState_NembraSpecial1,
              .form0special2 = &IAState_NembraSpecial2},
    .poses = computerPoses({"Nembra"}),
};

} // namespace ember
