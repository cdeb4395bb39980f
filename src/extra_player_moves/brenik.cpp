// Brenik: hits and a charge. Its chain opens slowly, and ends from right over the opponent.

#include "extra_player_moves/extra_player_moves.h"
#include "extra_player_moves/styles.h"

namespace ember::extra_player {
namespace {

// clang-format off
const Melee PlayerState_BrenikAttack    {playerHit1,       {.sprite = "BrenikHitbox1", .hitFrame = 2, .endFrame = 4}};
const Melee PlayerState_BrenikAttack2   {playerHit2,       {.sprite = "BrenikHitbox2"}};
const Melee PlayerState_BrenikAttack3   {playerHit3,       {.sprite = "BrenikHitbox3"}};
// Gives Landing a second value, 10, which the other fourth hits built on teleportHit4 leave at its
// default.
const Melee PlayerState_BrenikAttack4   {teleportHit4,     {.sprite = "BrenikHitbox4", .inFront = 6,
                                                            .landing = Landing{40, 10}}};
// The area moves with the fighter's own speed instead of a fixed one, and onTop(30) replaces the
// landing of the style.
const Melee PlayerState_BrenikAttack5   {teleportHit5,     {.sprite = "BrenikHitbox5", .areaSpeed = fightersOwnSpeed,
                                                            .landing = onTop(30)}};
// Shares the sprite of the fourth hit, so a change to that picture shows in both moves.
const Melee PlayerState_BrenikAttackDown{playerDownAttack, {.sprite = "BrenikHitbox4", .drift = 0.3}};
const Melee PlayerState_BrenikAirAttack {playerAirHit1,    {.sprite = "BrenikHitbox6"}};
// This slot also covers the down attack, since the style joins the two; the attackdown entry below
// is what it can lead to.
const Melee PlayerState_BrenikAirAttack2{airHit2OrDown,    {.sprite = "BrenikHitbox7"}};
const Melee PlayerState_BrenikAirAttack3{playerAirHit3,    {.sprite = "BrenikHitbox8"}};

// A single loop is given instead of one for each form.
const Charge PlayerState_BrenikCharge{quietCharge, {.loop = FrameLoop{3, 1}}};
// clang-format on

} // namespace

// A const object at namespace scope is private to its source file by default. The extern
// declaration in the included header is what makes this one visible to extraPlayerMoveSets(). No
// special or transformation is named, so those slots hold the MoveSet default.
constinit const MoveSet brenik{"Brenik",
                               {.attack = &PlayerState_BrenikAttack,
                                .attack2 = &PlayerState_BrenikAttack2,
                                .attack3 = &PlayerState_BrenikAttack3,
                                .attack4 = &PlayerState_BrenikAttack4,
                                .attack5 = &PlayerState_BrenikAttack5,
                                .attackdown = &PlayerState_BrenikAttackDown,
                                .airattack = &PlayerState_BrenikAirAttack,
                                .airattack2 = &PlayerState_BrenikAirAttack2,
                                .airattack3 = &PlayerState_BrenikAirAttack3,
                                .charge = &PlayerState_BrenikCharge}};

} // namespace ember::extra_player
