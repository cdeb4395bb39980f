// Brenik: both chains and a charge, but no specials.

#include "extra_opponent_moves/extra_opponent_moves.h"
#include "extra_opponent_moves/styles.h"

namespace ember::extra_opponent {
namespace {

// clang-format off
const Melee IAState_BrenikAttack    {computerHit1,       {.sprite = "BrenikHitbox1", .endFrame = 4}};
const Melee IAState_BrenikAttack2   {computerHit2,       {.sprite = "BrenikHitbox2"}};
const Melee IAState_BrenikAttack3   {groundHit3,         {.sprite = "BrenikHitbox3"}};
// This hit, the fifth and the down attack all name BrenikHitbox4, so a change to that sprite
// reaches three states. Only their styles and the offset or landing given here set them apart.
const Melee IAState_BrenikAttack4   {teleportHit4,       {.sprite = "BrenikHitbox4", .inFront = 6}};
const Melee IAState_BrenikAttack5   {teleportHit5,       {.sprite = "BrenikHitbox4", .landing = onTop(30)}};
const Melee IAState_BrenikAttackDown{computerDownAttack, {.sprite = "BrenikHitbox4"}};
const Melee IAState_BrenikAirAttack {computerAirHit1,    {.sprite = "BrenikHitbox6"}};
// The second and third air hits share BrenikHitbox8 in the same way.
const Melee IAState_BrenikAirAttack2{computerAirHit2,    {.sprite = "BrenikHitbox8"}};
const Melee IAState_BrenikAirAttack3{airHit3,            {.sprite = "BrenikHitbox8"}};
// clang-format on

const Charge IAState_BrenikCharge{quietCharge, {.loop = FrameLoop{3, 1}}};

} // namespace

// Transform and the form specials are not listed, so those members keep the defaults of MoveSet. A
// const at namespace scope is private to its own file unless an earlier declaration says extern,
// so the included header has to declare this name before extra_opponent_moves.cpp can take its
// address.
constinit const MoveSet brenik{"Brenik",
                               {.attack = &IAState_BrenikAttack,
                                .attack2 = &IAState_BrenikAttack2,
                                .attack3 = &IAState_BrenikAttack3,
                                .attack4 = &IAState_BrenikAttack4,
                                .attack5 = &IAState_BrenikAttack5,
                                .attackdown = &IAState_BrenikAttackDown,
                                .airattack = &IAState_BrenikAirAttack,
                                .airattack2 = &IAState_BrenikAirAttack2,
                                .airattack3 = &IAState_BrenikAirAttack3,
                                .charge = &IAState_BrenikCharge}};

} // namespace ember::extra_opponent
