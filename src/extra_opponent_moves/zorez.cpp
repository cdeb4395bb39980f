// Zorez: a rose beam in both forms, a ball from behind in the first, and a rush that drains health in the second.

#include "extra_opponent_moves/extra_opponent_moves.h"
#include "extra_opponent_moves/styles.h"

namespace ember::extra_opponent {
namespace {

// clang-format off
const Melee IAState_ZorezAttack    {computerHit1,       {.sprite = "ZorezHitbox1"}};
const Melee IAState_ZorezAttack2   {computerHit2,       {.sprite = "ZorezHitbox2"}};
// Everything but the sprite comes from groundHit3, including its window of 10.
const Melee IAState_ZorezAttack3   {groundHit3,         {.sprite = "ZorezHitbox3"}};
// The window of 20 comes from teleportHit4, while the hit area is replaced here.
const Melee IAState_ZorezAttack4   {teleportHit4,       {.kind = &objPlayer2Hitbox3, .sprite = "ZorezHitbox4",
                                                         .inFront = 10}};
// Shares its sprite with the fourth hit. Its onTop(45) replaces the Landing{40} of teleportHit5,
// but the combo is still cleared on landing.
const Melee IAState_ZorezAttack5   {teleportHit5,       {.sprite = "ZorezHitbox4", .inFront = 10, .above = -5,
                                                         .landing = onTop(45)}};
const Melee IAState_ZorezAttackDown{computerDownAttack, {.sprite = "ZorezHitbox9"}};
const Melee IAState_ZorezAirAttack {computerAirHit1,    {.sprite = "ZorezHitbox6", .inFront = 5}};
// Built on plain computerAirHit2 and not on airHit2OrDown, so this move does not lead into the
// down attack.
const Melee IAState_ZorezAirAttack2{computerAirHit2,    {.sprite = "ZorezHitbox7"}};
const Melee IAState_ZorezAirAttack3{airHit3,            {.sprite = "ZorezHitbox8"}};

// Gives one loop for each form: {3, 1} in the first and {4, 2} in the second. The third entry is
// left empty.
const Charge IAState_ZorezCharge{quietCharge, {.loop = {FrameLoop{3, 1}, FrameLoop{4, 2}, {}}}};

const Launcher IAState_ZorezSpecial1{
    hummingShot, {.special = Special::One, .fireFrame = 8, .shot = roseLumoBeam(), .speed = 36}};
// Differs from the first form's beam only in firing on frame 9 instead of 8, so a change to the
// shot or its speed belongs in both.
const Launcher IAState_ZorezPellisSpecial1{
    hummingShot, {.special = Special::One, .fireFrame = 9, .shot = roseLumoBeam(), .speed = 36}};

// getBehind(60) comes before closeUp(), so the close-up starts from the new place. No blow or test
// follows, so the ball is paid for and thrown on frame 10 wherever the opponent is by then.
const Timeline IAState_ZorezSpecial2{Special::Two, Brake::Both, {
    onEntry({getBehind(60), closeUp(Wall::AlwaysAtOwnDepth)}),
    fromFrame(10, {pay(), launch({.pair = Special::Two, .shot = ball({"ZorezSpecial"}), .speed = {20, 0},
                                  .release = Release::Bang})}),
}};

// On frame 5 the abort test stands ahead of the flurry, so a missed opener ends the rush before
// any drain or payment. In frames 5 to 15 a new blow is struck only when the opponent has left
// PlayerState_Hurt, while drain() has no such condition. Nothing is launched, so the last step
// must end the close-up and the state itself with endCloseUp() and finish().
const Timeline IAState_ZorezPellisSpecial2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth, WindUp::Fanfare)}),
    atFrame(2, {dashLevelWith(35)}),
    atFrame(4, {strike(rushOpener(objHitbox1Special, perSecond(10)))}),
    atFrame(5, {abortUnless(PlayerState_Hurt), resumeCloseUp()}),
    betweenFrames(5, 15, {strikeUnless(PlayerState_Hurt, flurryBlow(objHitbox1, perSecond(10))), drain()}),
    atFrame(15, {strike(flurryBlow(objPlayer2Hitbox2, perSecond(10)))}),
    fromFrame(16, {endCloseUp(), pay(), finish()}),
}};
// clang-format on

} // namespace

// Both forms share one set of hits and one charge; only the specials differ, with the ZorezPellis
// moves in the form1 slots.
constinit const MoveSet zorez{"Zorez",
                              {.attack = &IAState_ZorezAttack,
                               .attack2 = &IAState_ZorezAttack2,
                               .attack3 = &IAState_ZorezAttack3,
                               .attack4 = &IAState_ZorezAttack4,
                               .attack5 = &IAState_ZorezAttack5,
                               .attackdown = &IAState_ZorezAttackDown,
                               .airattack = &IAState_ZorezAirAttack,
                               .airattack2 = &IAState_ZorezAirAttack2,
                               .airattack3 = &IAState_ZorezAirAttack3,
                               .charge = &IAState_ZorezCharge,
                               .form0special1 = &IAState_ZorezSpecial1,
                               .form0special2 = &IAState_ZorezSpecial2,
                               .form1special1 = &IAState_ZorezPellisSpecial1,
                               .form1special2 = &IAState_ZorezPellisSpecial2}};

} // namespace ember::extra_opponent
