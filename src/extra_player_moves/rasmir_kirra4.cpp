// RasmirKirra4: one air hit, a red beam and a ball.

#include "extra_player_moves/extra_player_moves.h"
#include "extra_player_moves/styles.h"

namespace ember::extra_player {
namespace {

// clang-format off
const Melee PlayerState_RasmirKirra4AirAttack2{airHit2OrDown, {.sprite = "Fighter1Form0Hitbox7", .areaSpeed = 0.4}};

// The family brings the hum, the roar and the flash; the beam itself fires on frame 8.
const Launcher PlayerState_RasmirKirra4Special1{
    hummingShot, {.special = Special::One, .fireFrame = 8, .shot = redLumoBeam(), .speed = 25}};
// The offset of {0, 0} starts the ball at the thrower's own point, unlike lowBall, which sets it
// at {20, 6}. The sprite is mirrored for the left, and stillAt() wraps the finished ball.
const Launcher PlayerState_RasmirKirra4Special2{
    hummingBall, {.special = Special::Two, .fireFrame = 10,
                  .shot = stillAt(0, ball({.sprite = "RasmirKirra4Special", .at = {0, 0}, .mirroredLeft = true})),
                  .speed = 18, .echo = true}};
// clang-format on

} // namespace

// Both specials are those of the first form; the form1 slots stay at their default.
constinit const MoveSet rasmirKirra4{"RasmirKirra4",
                                     {.airattack2 = &PlayerState_RasmirKirra4AirAttack2,
                                      .form0special1 = &PlayerState_RasmirKirra4Special1,
                                      .form0special2 = &PlayerState_RasmirKirra4Special2}};

} // namespace ember::extra_player
