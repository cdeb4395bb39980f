// Pramel: two slow balls, and as PramelTovan a beam and a rush that ends in an eruption around the opponent.

#include "extra_opponent_moves/extra_opponent_moves.h"
#include "extra_opponent_moves/styles.h"

namespace ember::extra_opponent {
namespace {

// clang-format off
const Melee IAState_PramelAttack3   {groundHit3,      {.kind = &objPlayer2Hitbox3, .sprite = "Fighter1Form0Hitbox3"}};
// The landing is written with named members because it sets a tilt of 15 as well as the distance
// of 40. The sprite belongs to Fighter1's form 0, and RasmirKirra4 uses it for two hits, so
// changes to it reach other fighters.
const Melee IAState_PramelAttack5   {teleportHit5,    {.kind = &objPlayer2Hitbox3, .sprite = "Fighter1Form0Hitbox4",
                                                       .inFront = 10, .hitFrame = 2,
                                                       .landing = Landing{.distance = 40, .tilt = 15}}};
const Melee IAState_PramelAirAttack2{computerAirHit2, {.sprite = "Fighter1Form0Hitbox8"}};
// Unlike the other hits here, this one has a sprite of its own.
const Melee IAState_PramelAirAttack3{airHit3,         {.kind = &objPlayer2Hitbox4, .sprite = "PramelHitbox8",
                                                       .inFront = 10}};

const Launcher IAState_PramelSpecial1{
    hummingShot, {.special = Special::One, .fireFrame = 12,
                  .shot = ball({.sprite = "PramelSpecial", .at = {35, 0}, .mirroredLeft = true}), .speed = 15}};
// Without names the values go in member order, so {25, 0} fills the place that the first special
// writes as .at. This ball is made 10 closer than the first one, at 25 instead of 35, and is
// slower, 11 against 15.
const Launcher IAState_PramelSpecial2{
    hummingShot, {.special = Special::Two, .fireFrame = 15, .shot = ball({"PramelSpecial3", {25, 0}}), .speed = 11}};
const Launcher IAState_PramelTovanSpecial1{
    hummingShot, {.special = Special::One, .fireFrame = 12, .shot = finalFlashBeam(), .speed = 36,
                  .endsCloseUp = true}};

/// It runs to its end whether or not the blow lands.
const Timeline IAState_PramelTovanSpecial2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth)}),
    atFrame(2, {sideStep(), turnToOpponent()}),
    betweenFrames(2, 6, {creep()}),
    atFrame(6, {strike(flurryBlow(objPlayer2Hitbox2Special))}),
    atFrame(10, {levelWithOpponent(), pinOpponentAcross(), turnToOpponent()}),
    fromFrame(16, {pay(), eruptAtOpponent(Special::Two, "PramelSpecial4")}),
}};
// clang-format on

} // namespace

// Form 1 has two specials here, but transform is not set, nor are the charge and the first ground
// hits. Those members keep the defaults of MoveSet, so this table alone does not tell how form 1
// is entered.
constinit const MoveSet pramel{"Pramel",
                               {.attack3 = &IAState_PramelAttack3,
                                .attack5 = &IAState_PramelAttack5,
                                .airattack2 = &IAState_PramelAirAttack2,
                                .airattack3 = &IAState_PramelAirAttack3,
                                .form0special1 = &IAState_PramelSpecial1,
                                .form0special2 = &IAState_PramelSpecial2,
                                .form1special1 = &IAState_PramelTovanSpecial1,
                                .form1special2 = &IAState_PramelTovanSpecial2}};

} // namespace ember::extra_opponent
