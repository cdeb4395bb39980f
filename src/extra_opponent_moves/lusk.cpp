// Lusk: four finishing hits, an overhead ball, and a rush that drains health.

#include "extra_opponent_moves/extra_opponent_moves.h"
#include "extra_opponent_moves/styles.h"

namespace ember::extra_opponent {
namespace {

// clang-format off
const Melee IAState_LuskAttack3   {groundHit3,         {.kind = &objPlayer2Hitbox3, .sprite = "LuskHitbox3"}};
const Melee IAState_LuskAttack5   {teleportHit5,       {.sprite = "LuskHitbox5", .inFront = 1, .hitFrame = 2,
                                                        .endFrame = 4}};
const Melee IAState_LuskAttackDown{computerDownAttack, {.sprite = "LuskHitbox9", .inFront = 6}};
const Melee IAState_LuskAirAttack3{airHit3,            {.sprite = "LuskHitbox8", .endFrame = 4}};

/// The ball is of the other special's pair, so the hold state does not wait for it.
const Timeline IAState_LuskSpecial1{Special::One, Brake::Both, {
    onEntry({leapOver(), closeUp(Wall::AlwaysAtOwnDepth)}),
    fromFrame(9, {endCloseUp(), pay(),
                  launch({.pair = Special::Two, .shot = ball({"Orvanta", shoulder}), .speed = {36, 30},
                          .release = Release::Bang, .hold = Special::One})}),
}};

const Rush IAState_LuskSpecial2{
    computerRush, {.special = Special::Two, .sprite = "LuskSpecial2", .flurryAfter = 14, .flurryBefore = 25,
                   .endFrame = 26, .wall = Wall::AtOwnDepth}};
// clang-format on

} // namespace

constinit const MoveSet lusk{"Lusk",
                             {.attack3 = &IAState_LuskAttack3,
                              .attack5 = &IAState_LuskAttack5,
                              .attackdown = &IAState_LuskAttackDown,
                              .airattack3 = &IAState_LuskAirAttack3,
                              .form0special1 = &IAState_LuskSpecial1,
                              .form0special2 = &IAState_LuskSpecial2}};

} // namespace ember::extra_opponent
