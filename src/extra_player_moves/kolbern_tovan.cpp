// KolbernTovan: two forms that share their hits. The second ends its rush in an unseen field that hurts on touch.

#include "extra_player_moves/extra_player_moves.h"
#include "extra_player_moves/styles.h"

namespace ember::extra_player {
namespace {

// clang-format off
const Melee PlayerState_KolbernTovanAttack    {playerHit1,       {.sprite = "KolbernTovanHitbox1"}};
const Melee PlayerState_KolbernTovanAttack2   {playerHit2,       {.sprite = "KolbernTovanHitbox2"}};
// Reuses the sprite of the second hit with another hit area, so the two look alike but need not
// act alike.
const Melee PlayerState_KolbernTovanAttack3   {playerHit3,       {.kind = &objHitbox4, .sprite = "KolbernTovanHitbox2",
                                                                  .inFront = 10, .window = 20}};
// Sets window, landing and drift itself, so later changes to those values in teleportHit4 do not
// reach this move.
const Melee PlayerState_KolbernTovanAttack4   {teleportHit4,     {.sprite = "KolbernTovanHitbox4", .inFront = 10,
                                                                  .window = 20, .landing = Landing{40}, .drift = 0.6}};
// Has the same landing of 40 and drift of 0.6 as the fourth hit, but names no window and so keeps
// the one from teleportHit5.
const Melee PlayerState_KolbernTovanAttack5   {teleportHit5,     {.kind = &objHitbox2, .sprite = "KolbernTovanHitbox5",
                                                                  .inFront = 10, .endFrame = 4, .landing = Landing{40},
                                                                  .drift = 0.6}};
const Melee PlayerState_KolbernTovanAttackDown{playerDownAttack, {.sprite = "KolbernTovanHitbox9", .inFront = 10}};
// Shares its sprite with the down attack and differs in style and reach: 1 in front here, 10
// there.
const Melee PlayerState_KolbernTovanAirAttack {playerAirHit1,    {.sprite = "KolbernTovanHitbox9", .inFront = 1}};
const Melee PlayerState_KolbernTovanAirAttack2{airHit2OrDown,    {.sprite = "KolbernTovanHitbox7"}};
// Only the hit area and sprite are its own; the timing is that of playerAirHit3.
const Melee PlayerState_KolbernTovanAirAttack3{playerAirHit3,    {.kind = &objHitbox4,
                                                                  .sprite = "KolbernTovanHitbox8"}};

// One loop serves both forms, where Fighter2 lists one for each.
const Charge PlayerState_KolbernTovanCharge{quietCharge, {.loop = FrameLoop{5, 3}}};
// Sets the last frame to 12, one more than Fighter2's transformation.
const Transformation PlayerState_KolbernTovanTransform{{.endFrame = 12}};

// WindUp::Silent overrides the wind-up of the family, so the beam gives no hum as a warning before
// frame 8. The release is still the one hummingShot sets.
const Launcher PlayerState_KolbernTovanSpecial1{
    hummingShot, {.special = Special::One, .fireFrame = 8, .shot = wendrikBeam({155, 10}), .speed = 36,
                  .windUp = WindUp::Silent}};
// Throws the same low ball as Fighter2's overhead special, so a change to the "sFighter2Special2"
// sprite shows in both fighters and in the second form's special below.
const Launcher PlayerState_KolbernTovanSpecial2{
    overheadBlast, {.special = Special::Two, .fireFrame = 10, .shot = lowBall("sFighter2Special2"), .echo = true}};

// Fires one frame before the first form's version, on 9 instead of 10, and sits in the first
// special slot instead of the second. Release::Roar replaces the family's release.
const Launcher PlayerState_KolbernTovan2Special1{
    overheadBlast, {.special = Special::One, .fireFrame = 9, .shot = lowBall("sFighter2Special2"),
                    .release = Release::Roar}};
// Dashes twice: on frame 1 to reach the opponent, and on frame 11 to catch up after the knock-back
// of frame 9. The pin starts on frame 11 too, listed after the dash, and lasts until the field
// appears on frame 22. There is no abort test, so the special goes on and pays even if the blow
// missed. The launch names no speed, which suits a shot built with stillAt().
const Timeline PlayerState_KolbernTovan2Special2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth)}),
    atFrame(1, {dashLevelWith(35)}),
    atFrame(9, {strike(knockBackBlow(objHitbox2Special, 12))}),
    atFrame(11, {dashLevelWith(35)}),
    betweenFrames(11, 22, {pinOpponentAcross()}),
    fromFrame(22, {pay(), launch({.pair = Special::Two, .shot = unseen(stillAt(4, standingHead("KolbernSpecial"))),
                                  .flash = false, .echo = true})}),
}};
// clang-format on

} // namespace

// The hits, the charge and the air moves are entered once and serve both forms. The forms part
// only at the specials, where the form1 slots take the KolbernTovan2 moves, so an edit to any hit
// above changes both forms.
constinit const MoveSet kolbernTovan{"KolbernTovan",
                                     {.attack = &PlayerState_KolbernTovanAttack,
                                      .attack2 = &PlayerState_KolbernTovanAttack2,
                                      .attack3 = &PlayerState_KolbernTovanAttack3,
                                      .attack4 = &PlayerState_KolbernTovanAttack4,
                                      .attack5 = &PlayerState_KolbernTovanAttack5,
                                      .attackdown = &PlayerState_KolbernTovanAttackDown,
                                      .airattack = &PlayerState_KolbernTovanAirAttack,
                                      .airattack2 = &PlayerState_KolbernTovanAirAttack2,
                                      .airattack3 = &PlayerState_KolbernTovanAirAttack3,
                                      .charge = &PlayerState_KolbernTovanCharge,
                                      .transform = &PlayerState_KolbernTovanTransform,
                                      .form0special1 = &PlayerState_KolbernTovanSpecial1,
                                      .form0special2 = &PlayerState_KolbernTovanSpecial2,
                                      .form1special1 = &PlayerState_KolbernTovan2Special1,
                                      .form1special2 = &PlayerState_KolbernTovan2Special2}};

} // namespace ember::extra_player
