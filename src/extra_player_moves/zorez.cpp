// Zorez: a rose beam in both forms; a ball from behind the opponent in the first, a draining rush in the second.

#include "extra_player_moves/extra_player_moves.h"
#include "extra_player_moves/styles.h"

namespace ember::extra_player {
namespace {

// Built by hand because the two sides use different sprites, where ball() is given one for both. A
// thrower at x = 100 starts the ball at 110 to the right and at 90 to the left. The isBall flag
// has to be set here as well, since ball() has no part in it.
Shot zorezBall() {
    return {.right = {{.at = {10, 0}, .sprite = "ZorezSpecial2"}},
            .left = {{.at = {-10, 0}, .sprite = "ZorezSpecial", .scale = mirrored}},
            .isBall = true};
}

// clang-format off
const Melee PlayerState_ZorezAttack    {playerHit1,       {.sprite = "ZorezHitbox1"}};
const Melee PlayerState_ZorezAttack2   {playerHit2,       {.sprite = "ZorezHitbox2"}};
const Melee PlayerState_ZorezAttack3   {playerHit3,       {.sprite = "ZorezHitbox3"}};
// Landing{30} replaces the style's whole pair, so the 10 of teleportHit4 does not carry over.
const Melee PlayerState_ZorezAttack4   {teleportHit4,     {.kind = &objHitbox4, .sprite = "ZorezHitbox4", .inFront = 10,
                                                           .landing = Landing{30}}};
const Melee PlayerState_ZorezAttack5   {teleportHit5,     {.sprite = "ZorezHitbox5", .inFront = 10,
                                                           .areaSpeed = fightersOwnSpeed, .landing = Landing{35}}};
const Melee PlayerState_ZorezAttackDown{playerDownAttack, {.sprite = "ZorezHitbox9", .drift = 0.3}};
const Melee PlayerState_ZorezAirAttack {playerAirHit1,    {.sprite = "ZorezHitbox6", .inFront = 10}};
const Melee PlayerState_ZorezAirAttack2{airHit2OrDown,    {.sprite = "ZorezHitbox7"}};
const Melee PlayerState_ZorezAirAttack3{playerAirHit3,    {.sprite = "ZorezHitbox8"}};

// One loop for each form: {3, 1} for the first and {4, 2} for the second, with the third entry
// left empty. The control, the fall and the lack of hum and dust come from quietCharge.
const Charge PlayerState_ZorezCharge{quietCharge, {.loop = {FrameLoop{3, 1}, FrameLoop{4, 2}, {}}}};

const Launcher PlayerState_ZorezSpecial1{
    hummingShot, {.special = Special::One, .fireFrame = 8, .shot = roseLumoBeam(), .speed = 25}};
// The fighter gets behind the opponent first, so that the close-up begins from the new place. A
// timeline has no launcher family to draw on, so the bang, the missing flash and the echo are
// spelled out in the launch.
const Timeline PlayerState_ZorezSpecial2{Special::Two, Brake::Horizontal, {
    onEntry({getBehind(50), closeUp(Wall::AtOwnDepth)}),
    fromFrame(10, {pay(), launch({.pair = Special::Two, .shot = zorezBall(), .speed = {20, 0},
                                  .release = Release::Bang, .flash = false, .echo = true})}),
}};

// The same beam and speed as in the first form, fired one frame later.
const Launcher PlayerState_ZorezPellisSpecial1{
    hummingShot, {.special = Special::One, .fireFrame = 9, .shot = roseLumoBeam(), .speed = 25}};
// On frame 5 the check comes before resumeCloseUp(), so a missed opener gives up without resuming
// it, and without paying. From 5 to 15 a new blow is struck just when the opponent has left
// EnemyState_Damage, which keeps him held without piling up hits; drain() is not bound to that
// condition. The blow on frame 15 uses objHitbox2 and has no condition. With no shot to launch,
// the last step closes the close-up, pays and ends the move itself, and finish() stands last so
// that the other two are done by then.
const Timeline PlayerState_ZorezPellisSpecial2{Special::Two, Brake::Horizontal, {
    onEntry({closeUp(Wall::AtOwnDepth, WindUp::Fanfare)}),
    atFrame(2, {dashLevelWith(35)}),
    atFrame(4, {strike(rushOpener(objHitboxSpecial, perSecond(10)))}),
    atFrame(5, {abortUnless(EnemyState_Damage), resumeCloseUp()}),
    betweenFrames(5, 15, {strikeUnless(EnemyState_Damage, flurryBlow(objHitboxSpecial, perSecond(10))), drain()}),
    atFrame(15, {strike(flurryBlow(objHitbox2, perSecond(10)))}),
    fromFrame(16, {endCloseUp(), pay(), finish()}),
}};
// clang-format on

} // namespace

// Both forms share the hits; the specials are split by form, and the charge tells the forms apart
// by its own list.
constinit const MoveSet zorez{"Zorez",
                              {.attack = &PlayerState_ZorezAttack,
                               .attack2 = &PlayerState_ZorezAttack2,
                               .attack3 = &PlayerState_ZorezAttack3,
                               .attack4 = &PlayerState_ZorezAttack4,
                               .attack5 = &PlayerState_ZorezAttack5,
                               .attackdown = &PlayerState_ZorezAttackDown,
                               .airattack = &PlayerState_ZorezAirAttack,
                               .airattack2 = &PlayerState_ZorezAirAttack2,
                               .airattack3 = &PlayerState_ZorezAirAttack3,
                               .charge = &PlayerState_ZorezCharge,
                               .form0special1 = &PlayerState_ZorezSpecial1,
                               .form0special2 = &PlayerState_ZorezSpecial2,
                               .form1special1 = &PlayerState_ZorezPellisSpecial1,
                               .form1special2 = &PlayerState_ZorezPellisSpecial2}};

} // namespace ember::extra_player
