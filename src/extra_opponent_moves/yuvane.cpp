// Yuvane: five hits, a ball that is thrown from afar, and one that is thrown after a dash.

#include "extra_opponent_moves/extra_opponent_moves.h"
#include "extra_opponent_moves/styles.h"

namespace ember::extra_opponent {
namespace {

// clang-format off
const Melee IAState_YuvaneAttack3   {groundHit3,         {.kind = &objPlayer2Hitbox4, .sprite = "YuvaneHitbox3",
                                                          .inFront = 10}};
// Uses the same sprite name as Zorez's fourth and fifth hits, so renaming that sprite means
// changing both files.
const Melee IAState_YuvaneAttack4   {teleportHit4,       {.kind = &objPlayer2Hitbox3, .sprite = "ZorezHitbox4",
                                                          .inFront = 10, .above = -5}};
// Keeps the hit area, window of 20 and landing of 40 from teleportHit5, and shifts only where the
// area appears.
const Melee IAState_YuvaneAttack5   {teleportHit5,       {.sprite = "YuvaneHitbox5", .inFront = 10, .above = -5}};
const Melee IAState_YuvaneAttackDown{computerDownAttack, {.sprite = "YuvaneHitbox4", .inFront = 10, .above = -5}};
const Melee IAState_YuvaneAirAttack3{airHit3,            {.sprite = "YuvaneHitbox8"}};

// The blast family gives it a silent wind-up, a bang and no flash; the ball leaves on frame 10.
const Launcher IAState_YuvaneSpecial1{
    blast, {.special = Special::One, .fireFrame = 10, .shot = ball({"YuvaneSpecial"}), .speed = 18}};
// Fires two frames sooner than the first special, on 8 instead of 10, and hums, roars and flashes
// because it is built on hummingShot.
const Launcher IAState_YuvaneSpecial2{
    hummingShot, {.special = Special::Two, .fireFrame = 8, .shot = ball({"Orvanta"}), .speed = 18,
                  .dash = Dash{5, 45}}};
// clang-format on

} // namespace

// The first two ground hits, the first two air hits and the charge are not named, so code that
// reads those slots gets the MoveSet default.
constinit const MoveSet yuvane{"Yuvane",
                               {.attack3 = &IAState_YuvaneAttack3,
                                .attack4 = &IAState_YuvaneAttack4,
                                .attack5 = &IAState_YuvaneAttack5,
                                .attackdown = &IAState_YuvaneAttackDown,
                                .airattack3 = &IAState_YuvaneAirAttack3,
                                .form0special1 = &IAState_YuvaneSpecial1,
                                .form0special2 = &IAState_YuvaneSpecial2}};

} // namespace ember::extra_opponent
