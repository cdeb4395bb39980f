// Tessun: one form, a beam, and a rush that launches the opponent into the path of a rising beam.

#include "core/base_fighter/base_moves.h"
#include "extra_opponent_moves/extra_opponent_moves.h"
#include "extra_opponent_moves/styles.h"

namespace ember::extra_opponent {
namespace {

// clang-format off
const Melee IAState_TessunAttack    {computerHit1,       {.sprite = "TessunHitbox1", .notesPress = true}};
// Takes its hit area and timing from computerHit2 and gives only the sprite and notesPress itself.
const Melee IAState_TessunAttack2   {computerHit2,       {.sprite = "TessunHitbox2", .notesPress = true}};
// Swaps the hit area but keeps the window of 10 that groundHit3 sets, so a change to that style
// also changes this move.
const Melee IAState_TessunAttack3   {groundHit3,         {.kind = &objPlayer2Hitbox3, .sprite = "TessunHitbox3"}};
// Keeps the window of 20 from teleportHit4 and gives its own landing of 35.
const Melee IAState_TessunAttack4   {teleportHit4,       {.sprite = "TessunHitbox4", .inFront = 10,
                                                          .landing = Landing{35}}};
// Replaces the objPlayer2Hitbox4 of teleportHit5 with objPlayer2Hitbox3. The style's window of 20,
// its landing of 40 and the clearing of the combo on landing stay in force.
const Melee IAState_TessunAttack5   {teleportHit5,       {.kind = &objPlayer2Hitbox3, .sprite = "TessunHitbox5",
                                                          .inFront = 10}};
const Melee IAState_TessunAttackDown{computerDownAttack, {.sprite = "TessunHitbox9", .inFront = 4}};
const Melee IAState_TessunAirAttack {computerAirHit1,    {.sprite = "TessunHitbox6", .inFront = 1}};
// The style wraps computerAirHit2 in orDownAttack, so this one move is also the way into the down
// attack.
const Melee IAState_TessunAirAttack2{airHit2OrDown,      {.sprite = "TessunHitbox7"}};
// The window of 20 comes from airHit3; only the hit area, sprite and reach are its own.
const Melee IAState_TessunAirAttack3{airHit3,            {.kind = &objPlayer2Hitbox3, .sprite = "TessunHitbox8",
                                                          .inFront = 8}};

// The wall given here replaces the family's Wall::AtOwnDepth, which would make none if one were
// already there. Hum, roar and flash still come from hummingShot, and the beam leaves on frame 8
// from its own offset of {155, 10}.
const Launcher IAState_TessunSpecial1{
    hummingShot, {.special = Special::One, .fireFrame = 8, .shot = lumoBeam({155, 10}), .speed = 36,
                  .wall = Wall::AlwaysAtOwnDepth}};

/// It pays as soon as the opener has landed, and fires only if the opponent has not recovered since.
const Timeline IAState_TessunSpecial2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AlwaysAtOwnDepth)}),
    atFrame(1, {dashLevelWith(35)}),
    atFrame(2, {strike(risingBeamBlow(objPlayer2Hitbox4Special, 10))}),
    atFrame(3, {abortUnless(PlayerState_Hurt3Special), pay()}),
    fromFrame(14, {finishUnless(PlayerState_Hurt3Special),
                   launch({.pair = Special::Two, .shot = risingBeam({125, 20}), .speed = {36, -30},
                           .release = Release::Bang})}),
}};
// clang-format on

} // namespace

// Names no second-form special, transformation or charge, so those slots keep the defaults of
// MoveSet. Designated initialisers must follow the order in which MoveSet declares its members, so
// a new entry has to go in its declared place.
constinit const MoveSet tessun{"Tessun",
                               {.attack = &IAState_TessunAttack,
                                .attack2 = &IAState_TessunAttack2,
                                .attack3 = &IAState_TessunAttack3,
                                .attack4 = &IAState_TessunAttack4,
                                .attack5 = &IAState_TessunAttack5,
                                .attackdown = &IAState_TessunAttackDown,
                                .airattack = &IAState_TessunAirAttack,
                                .airattack2 = &IAState_TessunAirAttack2,
                                .airattack3 = &IAState_TessunAirAttack3,
                                .form0special1 = &IAState_TessunSpecial1,
                                .form0special2 = &IAState_TessunSpecial2}};

} // namespace ember::extra_opponent
