// RasmirKirra4: four finishing hits in the base fighter's shapes, a red beam and a low ball.

#include "extra_opponent_moves/extra_opponent_moves.h"
#include "extra_opponent_moves/styles.h"

namespace ember::extra_opponent {
namespace {

// clang-format off
const Melee IAState_RasmirKirra4Attack3   {groundHit3,   {.sprite = "Fighter1Form0Hitbox3"}};
const Melee IAState_RasmirKirra4Attack4   {teleportHit4, {.sprite = "Fighter1Form0Hitbox4", .inFront = 10}};
// It shares its sprite and its offset of 10 with the fourth hit; the different kind of area and
// the strike at frame 2 are what set it apart.
const Melee IAState_RasmirKirra4Attack5   {teleportHit5, {.kind = &objPlayer2Hitbox3, .sprite = "Fighter1Form0Hitbox4",
                                                          .inFront = 10, .hitFrame = 2}};
const Melee IAState_RasmirKirra4AirAttack3{airHit3,      {.sprite = "Fighter1Form0Hitbox8"}};

const Launcher IAState_RasmirKirra4Special1{
    hummingShot, {.special = Special::One, .fireFrame = 8, .shot = redLumoBeam(), .speed = 36}};
// The low ball is given a speed of 18, half that of the beam, and fires two frames later, at 10
// instead of 8.
const Launcher IAState_RasmirKirra4Special2{
    blast, {.special = Special::Two, .fireFrame = 10, .shot = stillAt(0, groundBall("RasmirKirra4Special")),
            .speed = 18}};
// clang-format on

} // namespace

// The first two ground hits and the first two air hits are not listed, so they keep the defaults,
// as do the down attack, charge and transform.
constinit const MoveSet rasmirKirra4{"RasmirKirra4",
                                     {.attack3 = &IAState_RasmirKirra4Attack3,
                                      .attack4 = &IAState_RasmirKirra4Attack4,
                                      .attack5 = &IAState_RasmirKirra4Attack5,
                                      .airattack3 = &IAState_RasmirKirra4AirAttack3,
                                      .form0special1 = &IAState_RasmirKirra4Special1,
                                      .form0special2 = &IAState_RasmirKirra4Special2}};

} // namespace ember::extra_opponent
