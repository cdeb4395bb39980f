// Olvast: two forms, which differ in their specials and in the last hit of the air chain.

#include "extra_player_moves/extra_player_moves.h"
#include "extra_player_moves/styles.h"

namespace ember::extra_player {
namespace {

// clang-format off
const Melee PlayerState_OlvastAttack    {playerHit1,       {.sprite = "GOlvastHitbox1", .inFront = 10}};
const Melee PlayerState_OlvastAttack2   {playerHit2,       {.sprite = "OlvastHitbox2", .inFront = 10}};
const Melee PlayerState_OlvastAttack3   {playerHit3,       {.sprite = "OlvastHitbox3", .window = 20}};
// The window of 20 replaces the style's 10 and so equals that of the fifth hit. Landing{35, 10}
// and the drift of 0 stay as teleportHit4 has them.
const Melee PlayerState_OlvastAttack4   {teleportHit4,     {.sprite = "OlvastHitbox4", .inFront = 8, .above = -4,
                                                            .window = 20}};
// The style holds drift at 0; this hit is given 0.6 instead, and keeps the style's landing.
const Melee PlayerState_OlvastAttack5   {teleportHit5,     {.sprite = "OlvastHitbox5", .inFront = 10, .drift = 0.6}};
const Melee PlayerState_OlvastAttackDown{playerDownAttack, {.sprite = "OlvastHitbox5"}};
const Melee PlayerState_OlvastAirAttack {playerAirHit1,    {.sprite = "GOlvastHitbox6"}};
const Melee PlayerState_OlvastAirAttack2{airHit2OrDown,    {.sprite = "GOlvastHitbox7"}};
// The lists go by form, and their entries belong together by position. The first form strikes with
// objHitbox4 and OlvastHitbox8, 10 in front, on frame 2; the second with objHitbox3 and
// OlvastHitbox5, 0 in front, on frame 1. Reordering one list alone would mix the two forms.
const Melee PlayerState_OlvastAirAttack3{playerAirHit3,    {.kind = {&objHitbox4, &objHitbox3},
                                                            .sprite = {"OlvastHitbox8", "OlvastHitbox5"},
                                                            .inFront = {10, 0}, .hitFrame = {2, 1}}};

const Transformation PlayerState_OlvastTransform{{.endFrame = 17}};

// The ball is flipped on both sides: flippedBall() makes the shot, and upsideDownBall() then sets
// the right head's scale to {1, -1}.
const Launcher PlayerState_OlvastForm0Special1{
    hummingBall, {.special = Special::One, .fireFrame = 7, .shot = upsideDownBall(), .speed = 36}};
// Takes back two traits of its family: with a silent wind-up and no flash, neither the hum nor the
// flash of hummingShot is left. The wall at its own depth still comes from the family.
const Launcher PlayerState_OlvastForm0Special2{
    hummingShot, {.special = Special::Two, .fireFrame = 5, .shot = wendrikBeam({170, 25}), .speed = 36,
                  .windUp = WindUp::Silent, .flash = false}};

// No speed is given here because overheadBlast brings its own: 36 across and 30 down, after a leap
// that comes before the wall. A change to those numbers belongs in the family, unless it is meant
// for this move alone, in which case it can be set here.
const Launcher PlayerState_OlvastForm1Special1{
    overheadBlast, {.special = Special::One, .fireFrame = 6, .shot = lowBall("sFighter2Special2"), .echo = true}};
// The flash is already off in hummingBall, so just the echo and the speed are added.
const Launcher PlayerState_OlvastForm1Special2{
    hummingBall, {.special = Special::Two, .fireFrame = 9, .shot = stillAt(4, groundBall("OlvastSpecialAttack2")),
                  .speed = 36, .echo = true}};
// clang-format on

} // namespace

// The form number in a slot's name decides which form gets the special, while the Special tag
// inside the move tells the first from the second. Form1Special2 therefore has to carry
// Special::Two, as it does, and not a number of its own.
constinit const MoveSet olvast{"Olvast",
                               {.attack = &PlayerState_OlvastAttack,
                                .attack2 = &PlayerState_OlvastAttack2,
                                .attack3 = &PlayerState_OlvastAttack3,
                                .attack4 = &PlayerState_OlvastAttack4,
                                .attack5 = &PlayerState_OlvastAttack5,
                                .attackdown = &PlayerState_OlvastAttackDown,
                                .airattack = &PlayerState_OlvastAirAttack,
                                .airattack2 = &PlayerState_OlvastAirAttack2,
                                .airattack3 = &PlayerState_OlvastAirAttack3,
                                .transform = &PlayerState_OlvastTransform,
                                .form0special1 = &PlayerState_OlvastForm0Special1,
                                .form0special2 = &PlayerState_OlvastForm0Special2,
                                .form1special1 = &PlayerState_OlvastForm1Special1,
                                .form1special2 = &PlayerState_OlvastForm1Special2}};

} // namespace ember::extra_player
