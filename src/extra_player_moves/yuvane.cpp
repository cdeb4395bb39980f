// Yuvane: three hits, and a ball that is thrown from afar or after a dash.

#include "extra_player_moves/yuvane.h"

#include "extra_player_moves/extra_player_moves.h"
#include "extra_player_moves/styles.h"

namespace ember::extra_player {

// Stands outside the unnamed namespace because yuvane.h declares it extern. A const at namespace
// scope is otherwise private to its file; the header included above gives this one external
// linkage, and without that its borrower would not link.
const Melee PlayerState_YuvaneAttackDown{playerDownAttack,
                                         {.sprite = "YuvaneHitbox4", .inFront = 10, .above = 5, .drift = 0.3}};

namespace {

// clang-format off
const Melee PlayerState_YuvaneAttack5   {teleportHit5,  {.sprite = "YuvaneHitbox5", .inFront = 10, .above = 5,
                                                         .areaSpeed = fightersOwnSpeed, .landing = Landing{35}}};
const Melee PlayerState_YuvaneAirAttack2{airHit2OrDown, {.sprite = "YuvaneHitbox7", .inFront = 10}};

// Fires two frames later than the second special, on 10 instead of 8, with the same sprite.
const Launcher PlayerState_YuvaneSpecial1{
    blast, {.special = Special::One, .fireFrame = 10, .shot = ball({"YuvaneSpecial"}), .speed = 18}};
// Speed is left to fanfareBall, whose 18 equals that of the first special. The family also brakes
// nothing, so the caster's motion is kept along with the dash.
const Launcher PlayerState_YuvaneSpecial2{
    fanfareBall, {.special = Special::Two, .fireFrame = 8, .shot = ball({"YuvaneSpecial"}), .dash = Dash{5, 45}}};
// clang-format on

} // namespace

// The down attack's slot points at the shared object, so a change to it reaches the borrower too.
constinit const MoveSet yuvane{"Yuvane",
                               {.attack5 = &PlayerState_YuvaneAttack5,
                                .attackdown = &PlayerState_YuvaneAttackDown,
                                .airattack2 = &PlayerState_YuvaneAirAttack2,
                                .form0special1 = &PlayerState_YuvaneSpecial1,
                                .form0special2 = &PlayerState_YuvaneSpecial2}};

} // namespace ember::extra_player
