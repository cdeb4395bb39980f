// Tessun: one form, with a beam, and a rush that launches the opponent and fires after it.

#include "core/base_fighter/base_moves.h"
#include "extra_player_moves/extra_player_moves.h"
#include "extra_player_moves/styles.h"

namespace ember::extra_player {
namespace {

// clang-format off
const Melee PlayerState_TessunAttack    {playerHit1,       {.sprite = "TessunHitbox1"}};
const Melee PlayerState_TessunAttack2   {playerHit2,       {.sprite = "TessunHitbox2"}};
const Melee PlayerState_TessunAttack3   {playerHit3,       {.kind = &objHitbox4, .sprite = "TessunHitbox3",
                                                            .window = 20}};
// Takes a window of 20 in place of the style's 10, while the landing stays at {35, 10}.
const Melee PlayerState_TessunAttack4   {teleportHit4,     {.sprite = "TessunHitbox4", .inFront = 10, .window = 20}};
// Strikes with objHitbox4 where teleportHit5 has objHitbox3. The window of 20 is not written here
// because the style already has it, as it has the clearing of the combo.
const Melee PlayerState_TessunAttack5   {teleportHit5,     {.kind = &objHitbox4, .sprite = "TessunHitbox5",
                                                            .inFront = 5}};
const Melee PlayerState_TessunAttackDown{playerDownAttack, {.sprite = "TessunHitbox9", .inFront = 3}};
const Melee PlayerState_TessunAirAttack {playerAirHit1,    {.sprite = "TessunHitbox6"}};
// The style is playerAirHit2 wrapped by orDownAttack(), unlike the air hits before and after it,
// which use their styles as they are.
const Melee PlayerState_TessunAirAttack2{airHit2OrDown,    {.sprite = "TessunHitbox7"}};
const Melee PlayerState_TessunAirAttack3{playerAirHit3,    {.kind = &objHitbox4, .sprite = "TessunHitbox8"}};

// The beam gets an offset of its own, {155, 10}, and a speed of 36; the hum, the roar and the
// flash come from the family.
const Launcher PlayerState_TessunSpecial1{
    hummingShot, {.special = Special::One, .fireFrame = 8, .shot = lumoBeam({155, 10}), .speed = 36}};
/// Pays for the blow, so the ki is gone even if the opponent recovers before the beam.
const Timeline PlayerState_TessunSpecial2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth, WindUp::Hum)}),
    atFrame(1, {dashLevelWith(45)}),
    atFrame(2, {strike(risingBeamBlow(objHitbox4Special, 10))}),
    atFrame(3, {abortUnless(EnemyState_Damage3Special), pay()}),
    fromFrame(14, {finishUnless(EnemyState_Damage3Special),
                   launch({.pair = Special::Two, .shot = risingBeam({125, 20}), .speed = {36, -30}, .echo = true})}),
}};
// clang-format on

} // namespace

// The two specials are of different types, a launcher and a timeline, and the table takes the
// address of either. The timeline tests the opponent twice, and the order matters both times: on
// frame 3 the test stands before pay(), so a missed blow costs nothing, and on frame 14 it stands
// before the launch, so an opponent who has recovered ends the move with the ki spent and no beam
// fired.
constinit const MoveSet tessun{"Tessun",
                               {.attack = &PlayerState_TessunAttack,
                                .attack2 = &PlayerState_TessunAttack2,
                                .attack3 = &PlayerState_TessunAttack3,
                                .attack4 = &PlayerState_TessunAttack4,
                                .attack5 = &PlayerState_TessunAttack5,
                                .attackdown = &PlayerState_TessunAttackDown,
                                .airattack = &PlayerState_TessunAirAttack,
                                .airattack2 = &PlayerState_TessunAirAttack2,
                                .airattack3 = &PlayerState_TessunAirAttack3,
                                .form0special1 = &PlayerState_TessunSpecial1,
                                .form0special2 = &PlayerState_TessunSpecial2}};

} // namespace ember::extra_player
