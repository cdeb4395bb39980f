// Pramel: three hits and two balls; as PramelTovan, a beam, and a rush that leaves a blast standing on the opponent.

#include "extra_player_moves/extra_player_moves.h"
#include "extra_player_moves/styles.h"

namespace ember::extra_player {
namespace {

// clang-format off
const Melee PlayerState_PramelAttack3   {playerHit3,    {.kind = &objHitbox4, .sprite = "Fighter1Form0Hitbox3"}};
const Melee PlayerState_PramelAirAttack2{airHit2OrDown, {.sprite = "Fighter1Form0Hitbox8", .areaSpeed = 0.4}};
// Has the same areaSpeed of 0.4 as the second air hit, so the two are best changed together.
const Melee PlayerState_PramelAirAttack3{playerAirHit3, {.kind = &objHitbox4, .sprite = "PramelHitbox8", .inFront = 10,
                                                         .areaSpeed = 0.4}};

const Launcher PlayerState_PramelSpecial1{
    hummingShot, {.special = Special::One, .fireFrame = 8,
                  .shot = ball({.sprite = "PramelSpecial", .at = {35, 0}, .mirroredLeft = true}), .speed = 15}};
// Slower in both ways than the first special: it fires on frame 15 instead of 8, and flies at 11
// instead of 15.
const Launcher PlayerState_PramelSpecial2{
    hummingShot, {.special = Special::Two, .fireFrame = 15, .shot = ball({"PramelSpecial3", {25, 0}}), .speed = 11}};

const Launcher PlayerState_PramelTovanSpecial1{
    hummingShot, {.special = Special::One, .fireFrame = 12, .shot = finalFlashBeam(), .speed = 36}};
// The side step comes before the turn, so that the fighter faces the opponent from the new place.
// The same holds on frame 10, where the turn follows the levelling and the pinning. No step asks
// whether the blow of frame 6 landed, so the blast comes after a miss too. The ki is not paid
// until frame 16, together with the blast; an end before that costs none.
const Timeline PlayerState_PramelTovanSpecial2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth, WindUp::Fanfare)}),
    atFrame(2, {sideStep(), turnToOpponent()}),
    betweenFrames(2, 6, {creep()}),
    atFrame(6, {strike(flurryBlow(objHitbox2Special))}),
    atFrame(10, {levelWithOpponent(), pinOpponentAcross(), turnToOpponent()}),
    fromFrame(16, {pay(), eruptAtOpponent(Special::Two, "PramelSpecial4")}),
}};
// clang-format on

} // namespace

// Fills just the slots that differ from the default, among them specials for both forms.
constinit const MoveSet pramel{"Pramel",
                               {.attack3 = &PlayerState_PramelAttack3,
                                .airattack2 = &PlayerState_PramelAirAttack2,
                                .airattack3 = &PlayerState_PramelAirAttack3,
                                .form0special1 = &PlayerState_PramelSpecial1,
                                .form0special2 = &PlayerState_PramelSpecial2,
                                .form1special1 = &PlayerState_PramelTovanSpecial1,
                                .form1special2 = &PlayerState_PramelTovanSpecial2}};

} // namespace ember::extra_player
