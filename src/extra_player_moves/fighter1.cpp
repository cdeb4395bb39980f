// Fighter1: four more specials for the first two forms of the base fighter.

#include "core/base_fighter/base_moves.h"
#include "extra_player_moves/extra_player_moves.h"
#include "extra_player_moves/styles.h"

namespace ember::extra_player {
namespace {

/// The opponent answers with its own first special, whatever it was doing and whatever its ki.
void provoke(Fighter& f) {
    // Taken by reference, so the state change below acts on the real opponent and not on a copy.
    Fighter& opponent = f.opponent();
    // Takes the special from the first-form slot whatever form the opponent is in, and from the
    // opponent's own move set, not this fighter's.
    opponent.tryEnter(opponent.moves.form0special1);
}

// clang-format off
const Timeline PlayerState_Fighter1Form0Special1{Special::One, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth, WindUp::Hum)}),
    fromFrame(7, {pay(), provoke, launch({.pair = Special::One, .shot = lumoBeam(), .speed = {10, 0}})}),
}};
// The ball is given the overhead placement to match the style's leap, and the wall named here
// takes the place of the style's own.
const Launcher PlayerState_Fighter1Form0Special2{
    playerOverheadSpecial, {.special = Special::Two, .fireFrame = 13, .shot = ball({"Orvanta", overhead}),
                            .wall = Wall::AtOwnDepth}};

const Launcher PlayerState_Fighter1Form1Special1{
    hummingShot, {.special = Special::One, .fireFrame = 8, .shot = lumoBeam(), .speed = 25}};
// Three rising blows land on frames 6, 8 and 10, with a last argument that grows in step: 6, 8,
// 10. The close-up ends just before the first. On frame 12 the special finishes unless the
// opponent is in EnemyState_Damage3Special, one frame before pay(), so a failed rush costs no ki.
const Timeline PlayerState_Fighter1Form1Special2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth, WindUp::Hum)}),
    atFrame(5, {dashLevelWith(45)}),
    atFrame(6, {endCloseUp(), strike(risingBeamBlow(objHitboxSpecial, 6))}),
    atFrame(8, {strike(risingBeamBlow(objHitboxSpecial, 8))}),
    atFrame(10, {strike(risingBeamBlow(objHitbox4Special, 10))}),
    fromFrame(12, {finishUnless(EnemyState_Damage3Special)}),
    fromFrame(13, {pay(), launch({.pair = Special::Two, .shot = risingBeam(), .speed = {36, -30}, .echo = true})}),
}};
// clang-format on

} // namespace

// Fills the four special slots and nothing else; hits, charge and transformation stay at the
// MoveSet defaults.
constinit const MoveSet fighter1{"Fighter1",
                                 {.form0special1 = &PlayerState_Fighter1Form0Special1,
                                  .form0special2 = &PlayerState_Fighter1Form0Special2,
                                  .form1special1 = &PlayerState_Fighter1Form1Special1,
                                  .form1special2 = &PlayerState_Fighter1Form1Special2}};

} // namespace ember::extra_player
