// KolbernTovan: a beam in both forms; an overhead ball in the first, a draining rush in the second.

#include "second_player_moves/second_player_moves.h"
#include "second_player_moves/styles.h"

namespace ember::second_player {
namespace {

// clang-format off
const Melee EnemyState_KolbernTovanAttack{groundHit1, {
    .sprite = {"KolbernTovanHitbox1", "KolbernTovan2Hitbox1", {}}}};
const Melee EnemyState_KolbernTovanAttack2{groundHit2, {
    .sprite = {"KolbernTovanHitbox2", "KolbernTovan2Hitbox2", {}}}};
// Strikes with the second blow's sprites in both forms. Only the kind, the reach of 10 and the
// window of 20 set it apart.
const Melee EnemyState_KolbernTovanAttack3{groundHit3, {
    .kind = &objPlayer2Hitbox3, .sprite = {"KolbernTovanHitbox2", "KolbernTovan2Hitbox2", {}}, .inFront = 10,
    .window = 20}};
// Here the kinds go from objPlayer2Hitbox4 in the first form to objPlayer2Hitbox2 in the second,
// and the reach shrinks from 17 to 15.
const Melee EnemyState_KolbernTovanAttack4{teleportHit4, {
    .kind = {&objPlayer2Hitbox4, &objPlayer2Hitbox2, {}}, .sprite = {"KolbernTovanHitbox4", "KolbernTovan2Hitbox4"},
    .inFront = {17, 15}, .landing = Landing{40}}};
// Closes the ground chain, hence the cleared combo. The landing of 40 is the same as the fourth
// blow's.
const Melee EnemyState_KolbernTovanAttack5{teleportHit5, {
    .kind = {&objPlayer2Hitbox2, &objPlayer2Hitbox3, {}}, .sprite = {"KolbernTovanHitbox5", "KolbernTovan2Hitbox5"},
    .inFront = 10, .endFrame = 4, .landing = Landing{40}, .clearsComboAtEnd = true}};
const Melee EnemyState_KolbernTovanAttackDown{downAttack, {
    .sprite = {"KolbernTovanHitbox9", "KolbernTovan2Hitbox9", {}}, .inFront = 10, .window = 30}};
const Melee EnemyState_KolbernTovanAirAttack{airHit1, {
    .sprite = {"KolbernTovanHitbox9", "KolbernTovan2Hitbox9", {}}, .inFront = 1}};
const Melee EnemyState_KolbernTovanAirAttack2{airHit2OrDown, {
    .sprite = {"KolbernTovanHitbox7", "KolbernTovan2Hitbox7", {}}}};
const Melee EnemyState_KolbernTovanAirAttack3{airHit3, {
    .kind = &objPlayer2Hitbox3, .sprite = {"KolbernTovanHitbox8", "KolbernTovan2Hitbox8", {}}, .window = 25}};

const Charge EnemyState_KolbernTovanCharge{slowCharge, {.loop = FrameLoop{4, 3}}};

const Launcher EnemyState_KolbernTovanSpecial1{
    flashingBlast, {.special = Special::One, .fireFrame = 8, .shot = wendrikBeam({155, 10})}};
const Launcher EnemyState_KolbernTovanSpecial2{
    overheadBlast, {.special = Special::Two, .fireFrame = 10, .shot = ball({"Orvanta", shoulder})}};
// Same beam and same starting point as in the first form, but two frames slower to fire, at 10
// against 8.
const Launcher EnemyState_KolbernTovan2Special1{
    flashingBlast, {.special = Special::One, .fireFrame = 10, .shot = wendrikBeam({155, 10})}};

// Strikes only while the opponent is not in PlayerState_Hurt, so it can be called over and over: a
// new area appears when the last flinch has worn off, not on every call.
const Verb keepFlinching = strikeUnless(
    PlayerState_Hurt,
    {.kind = &objHitbox1, .sprite = "KolbernTovan2Special2", .startFrame = 4, .areaSpeed = perSecond(8)});

/// A light blow of player one's holds it off.
void pummel(Fighter& f) {
    // Leaves before the drain as well as the blow. The test is made afresh on each call, so the
    // flurry resumes as soon as no objHitbox is left in the room.
    if (f.room.exists(objHitbox)) return;
    keepFlinching(f);
    // Taken on every call that gets this far, whether or not a new blow was struck just before.
    // The total therefore depends on how often pummel runs over frames 0 to 11, and not on the
    // number of hits.
    f.opponent().loseHealth(slowDrain);
}

/// The flurry begins at once, so even a rush that is called off has drained a little.
const Timeline EnemyState_KolbernTovan2Special2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth)}),
    atFrame(2, {abortUnless(PlayerState_Hurt, &EnemyState_Normal), pay()}),
    duringFrames(0, 11, {pummel}),
    atFrame(12, {strike({.kind = &objPlayer2Hitbox2Special, .sprite = "KolbernTovan2Special2", .inFront = 10,
                         .startFrame = 12, .areaSpeed = perSecond(8)})}),
    fromFrame(13, {endCloseUp(), finish(&EnemyState_Normal)}),
}};
// clang-format on

} // namespace

// The second form's rush depends on pummel having made the opponent flinch by frame 2. If player
// one's objHitbox has held it off until then, the check finds no PlayerState_Hurt and calls the
// rush off. The check stands ahead of pay() in the same step, so a failed rush costs nothing;
// swapping them would charge for it. The heavier blow comes at 12, and from 13 the close-up is
// ended before the move finishes.
constinit const MoveSet kolbernTovan{"KolbernTovan",
                                     {.attack = &EnemyState_KolbernTovanAttack,
                                      .attack2 = &EnemyState_KolbernTovanAttack2,
                                      .attack3 = &EnemyState_KolbernTovanAttack3,
                                      .attack4 = &EnemyState_KolbernTovanAttack4,
                                      .attack5 = &EnemyState_KolbernTovanAttack5,
                                      .attackdown = &EnemyState_KolbernTovanAttackDown,
                                      .airattack = &EnemyState_KolbernTovanAirAttack,
                                      .airattack2 = &EnemyState_KolbernTovanAirAttack2,
                                      .airattack3 = &EnemyState_KolbernTovanAirAttack3,
                                      .charge = &EnemyState_KolbernTovanCharge,
                                      .form0special1 = &EnemyState_KolbernTovanSpecial1,
                                      .form0special2 = &EnemyState_KolbernTovanSpecial2,
                                      .form1special1 = &EnemyState_KolbernTovan2Special1,
                                      .form1special2 = &EnemyState_KolbernTovan2Special2}};

} // namespace ember::second_player
