// Cinder, as an opponent, throws two balls: one after a dash, one from where it stands.

#include "core/moves/moves.h"
#include "opponents/borrowed_moves.h"
#include "opponents/opponents.h"

namespace ember {

// clang-format off
const Melee IAState_Boss1Attack    {computerHit1,    {.sprite = "YuvaneHitbox1"}};
// This move and its neighbours up to IAState_Boss1AirAttack2 stand outside the unnamed namespace
// because other fighters fill slots with them. A const at namespace scope is private to its file
// unless an extern declaration comes first, so borrowed_moves.h must stay included above.
const Melee IAState_Boss1Attack2   {computerHit2,    {.sprite = "YuvaneHitbox2", .inFront = 10}};
const Melee IAState_Boss1AirAttack {computerAirHit1, {.sprite = "YuvaneHitbox6", .inFront = 10}};
const Melee IAState_Boss1AirAttack2{computerAirHit2, {.sprite = "YuvaneHitbox7"}};
// clang-format on

namespace {

const Charge IAState_Boss1Charge{computerCharge, {.loop = FrameLoop{5, 3}, .aura = "sAura"}};

// clang-format off
const Melee IAState_Boss1Attack3   {computerHit3,    {.kind = &objPlayer2Hitbox4, .sprite = "YuvaneHitbox3",
                                                      .inFront = 10, .window = 20}};
// IAState_FinalBossAttack3 repeats this hitbox kind, sprite and offset on computerHit3, as a
// separate object; a change here does not reach it.
const Melee IAState_Boss1Attack4   {computerHit4,    {.kind = &objPlayer2Hitbox3, .sprite = "YuvaneHitbox4",
                                                      .inFront = 10, .above = -5}};
const Melee IAState_Boss1Attack5   {computerHit5,    {.kind = &objPlayer2Hitbox4, .sprite = "YuvaneHitbox5",
                                                      .inFront = 10, .above = -5}};
const Melee IAState_Boss1AirAttack3{computerAirHit3, {.sprite = "YuvaneHitbox8"}};

// Dash{} asks for a dash with default values; Special2 leaves .dash out and throws on the spot.
// The value of .special has to agree with the slot that objIABoss1 gives the move, here
// form0special1.
const Launcher IAState_Boss1Special1{
    blastSpecial, {.special = Special::One, .fireFrame = 6, .shot = ball({"YuvaneSpecial"}), .dash = Dash{}}};
const Launcher IAState_Boss1Special2{
    computerFlashSpecial, {.special = Special::Two, .fireFrame = 7, .shot = ball({"Orvanta"})}};
// clang-format on

} // namespace

// No .transform slot is filled, so only the form 0 specials are set and computerPoses gets a
// single name.
const FighterKind objIABoss1{
    .kind = {"objIABoss1", &objPlayer2},
    .moves = {.attack = &IAState_Boss1Attack,
              .attack2 = &IAState_Boss1Attack2,
              .attack3 = &IAState_Boss1Attack3,
              .attack4 = &IAState_Boss1Attack4,
              .attack5 = &IAState_Boss1Attack5,
              .airattack = &IAState_Boss1AirAttack,
              .airattack2 = &IAState_Boss1AirAttack2,
              .airattack3 = &IAState_Boss1AirAttack3,
              .charge = &IAState_Boss1Charge,
              .form0special1 = &IAState_Boss1Special1,
              .form0special2 = &IAState_Boss1Special2},
    .poses = computerPoses({"Boss1"}),
};

} // namespace ember
