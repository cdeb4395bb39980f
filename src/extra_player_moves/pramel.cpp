// Pramel: three hits and two balls; as PramelTovan, a beam, and a rush that leaves a blast standing on the opponent.

#include "extra_player_moves/extra_player_moves.h"
#include "extra_player_moves/styles.h"

namespace ember {
namespace {

using namespace extra_player;

const SpriteRef standingBlast = "PramelSpecial4";

void creep(Fighter& f) {
    f.xspeed = f.opponentIsLeft() ? -1 : 1;
}

void levelWithOpponent(Fighter& f) {
    f.y = f.opponent().y;
}

/// Where the opponent stands, but at the caster's height.
void blastOpponent(Fighter& f) {
    const Barrel onOpponent{{.at = {f.opponent().x - f.x, 0}, .sprite = standingBlast}};
    launch({.pair = Special::Two, .shot = {.right = onOpponent, .left = onOpponent}})(f);
}

// clang-format off
const Melee PlayerState_PramelAttack3   {playerHit3,    {.kind = &objHitbox4, .sprite = "Fighter1Form0Hitbox3"}};
const Melee PlayerState_PramelAirAttack2{airHit2OrDown, {.sprite = "Fighter1Form0Hitbox8", .areaSpeed = 0.4}};
const Melee PlayerState_PramelAirAttack3{playerAirHit3, {.kind = &objHitbox4, .sprite = "PramelHitbox8", .inFront = 10,
                                                         .areaSpeed = 0.4}};

const Launcher PlayerState_PramelSpecial1{
    hummingBall, {.special = Special::One, .fireFrame = 8,
                  .shot = ball({.sprite = "PramelSpecial", .at = {35, 0}, .mirroredLeft = true}), .speed = 15,
                  .flash = true}};
const Launcher PlayerState_PramelSpecial2{
    hummingBall, {.special = Special::Two, .fireFrame = 15, .shot = ball({"PramelSpecial3", {25, 0}}), .speed = 11,
                  .flash = true}};

const Launcher PlayerState_PramelTovanSpecial1{
    beam, {.special = Special::One, .fireFrame = 12, .shot = finalFlashBeam(), .speed = 36}};
const Timeline PlayerState_PramelTovanSpecial2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth, WindUp::Fanfare)}),
    atFrame(2, {sideStep(), turnToOpponent()}),
    betweenFrames(2, 6, {creep}),
    atFrame(6, {strike(rushBlow(objHitbox2Special))}),
    atFrame(10, {levelWithOpponent, pinOpponentAcross(), turnToOpponent()}),
    fromFrame(16, {pay(), blastOpponent}),
}};
// clang-format on

} // namespace

constinit const MoveSet extra_player::pramel{"Pramel",
                                             {.attack3 = &PlayerState_PramelAttack3,
                                              .airattack2 = &PlayerState_PramelAirAttack2,
                                              .airattack3 = &PlayerState_PramelAirAttack3,
                                              .form0special1 = &PlayerState_PramelSpecial1,
                                              .form0special2 = &PlayerState_PramelSpecial2,
                                              .form1special1 = &PlayerState_PramelTovanSpecial1,
                                              .form1special2 = &PlayerState_PramelTovanSpecial2}};

} // namespace ember
