// DoriakTovan: one form, with a fast beam, and a ball that is thrown after a dash.

#include "extra_player_moves/extra_player_moves.h"
#include "extra_player_moves/styles.h"

namespace ember::extra_player {
namespace {

// clang-format off
const Melee PlayerState_DoriakTovanAttack    {playerHit1,       {.sprite = "DoriakTovanHitbox1"}};
const Melee PlayerState_DoriakTovanAttack2   {playerHit2,       {.sprite = "DoriakTovanHitbox2"}};
// Sets its own window of 20 where the style would otherwise decide; the fourth hit does the same.
const Melee PlayerState_DoriakTovanAttack3   {playerHit3,       {.sprite = "DoriakTovanHitbox3", .window = 20}};
const Melee PlayerState_DoriakTovanAttack4   {teleportHit4,     {.sprite = "DoriakTovanHitbox4", .inFront = 16,
                                                                 .window = 20}};
// Overrides the hit area of the style and leaves its landing and window alone.
const Melee PlayerState_DoriakTovanAttack5   {teleportHit5,     {.kind = &objHitbox2, .sprite = "DoriakTovanHitbox5",
                                                                 .inFront = 5}};
// Gives the area a speed through perSecond(), so 12 is a rate and not a step for each frame. The
// drift of 0.3 is the same as in Brenik's and Haskel's down attacks.
const Melee PlayerState_DoriakTovanAttackDown{playerDownAttack, {.sprite = "DoriakTovanHitbox9", .inFront = 10,
                                                                 .areaSpeed = perSecond(12), .drift = 0.3}};
const Melee PlayerState_DoriakTovanAirAttack {playerAirHit1,    {.sprite = "DoriakTovanHitbox6", .inFront = 10}};
// Ends on frame 4 instead of the style's own last frame, and still offers the down attack through
// airHit2OrDown.
const Melee PlayerState_DoriakTovanAirAttack2{airHit2OrDown,    {.sprite = "DoriakTovanHitbox7", .endFrame = 4}};
const Melee PlayerState_DoriakTovanAirAttack3{playerAirHit3,    {.sprite = "DoriakTovanHitbox8"}};

const Charge PlayerState_DoriakTovanCharge{quietCharge, {.loop = FrameLoop{4, 2}}};

// Fires on frame 14, against 8 for the beams of Fighter1 and KolbernTovan, which leaves the
// opponent six more frames to react. Its speed is 36, as is that of KolbernTovan's beam.
const Launcher PlayerState_DoriakTovanSpecial1{
    hummingShot, {.special = Special::One, .fireFrame = 14, .shot = finalFlashBeam(), .speed = 36}};
// No speed is given, so the ball flies at whatever fanfareBall sets, and a change to that family
// changes this special. The dash belongs to the launcher itself, so no separate timeline is needed
// to close in first.
const Launcher PlayerState_DoriakTovanSpecial2{
    fanfareBall, {.special = Special::Two, .fireFrame = 10, .shot = ball({"Orvanta"}), .dash = Dash{5, 35},
                  .echo = true}};
// clang-format on

} // namespace

// With a single form, the transformation and the form1 slots are left out and keep their defaults.
// The entries follow the order of the members of MoveSet, which designated initialisers require.
constinit const MoveSet doriakTovan{"DoriakTovan",
                                    {.attack = &PlayerState_DoriakTovanAttack,
                                     .attack2 = &PlayerState_DoriakTovanAttack2,
                                     .attack3 = &PlayerState_DoriakTovanAttack3,
                                     .attack4 = &PlayerState_DoriakTovanAttack4,
                                     .attack5 = &PlayerState_DoriakTovanAttack5,
                                     .attackdown = &PlayerState_DoriakTovanAttackDown,
                                     .airattack = &PlayerState_DoriakTovanAirAttack,
                                     .airattack2 = &PlayerState_DoriakTovanAirAttack2,
                                     .airattack3 = &PlayerState_DoriakTovanAirAttack3,
                                     .charge = &PlayerState_DoriakTovanCharge,
                                     .form0special1 = &PlayerState_DoriakTovanSpecial1,
                                     .form0special2 = &PlayerState_DoriakTovanSpecial2}};

} // namespace ember::extra_player
