// RasmirVeyl, and RasmirTrevyl as the second form: four specials that close in on the opponent and end in a beam.

#include "extra_opponent_moves/extra_opponent_moves.h"
#include "extra_opponent_moves/styles.h"

namespace ember::extra_opponent {
namespace {

// clang-format off
const Melee IAState_RasmirVeylAttack5{teleportHit5, {
    .kind = {&objPlayer2Hitbox2, &objPlayer2Hitbox4, {}}, .sprite = {"RasmirVeylHitbox5", "RasmirTrevylHitbox5"},
    .inFront = 5, .areaSpeed = fightersOwnSpeed, .landing = Landing{35}}};

// Only the length is set here, and every other setting of the transformation keeps its default.
const Transformation IAState_RasmirVeylTransform{{.endFrame = 28}};

// The opener on frame 7 decides the rest: if it has not put the opponent into PlayerState_Hurt by
// frame 8, the special aborts before pay() on frame 17, so a miss costs nothing.
const Timeline IAState_RasmirVeylSpecial1{Special::One, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth, WindUp::Hum)}),
    atFrame(5, {dashLevelWith(45)}),
    atFrame(7, {strike(rushOpener(objHitbox1Special))}),
    atFrame(8, {abortUnless(PlayerState_Hurt)}),
    betweenFrames(9, 12, {strike(flurryBlow(objHitbox1Special))}),
    fromFrame(17, {pay(), launch({.pair = Special::One, .shot = lumoBeam(), .speed = {25, 0}})}),
}};

// Has no blow and no abort test, so the beam on frame 19 does not depend on a hit. passThrough()
// stands before launch() and so is in force when the beam starts.
const Timeline IAState_RasmirVeylSpecial2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth)}),
    atFrame(5, {sideStep()}),
    fromFrame(19, {pay(), passThrough(), launch({.pair = Special::Two, .shot = lumoBeam({152, 7}), .speed = {25, 0}})}),
}};

// Runs the first form's rush one frame earlier (dash on 4, opener on 6, test on 7, flurry from 8),
// adds a closing blow on frame 12 with another hit area, and holds the beam until frame 20 instead
// of 17.
const Timeline IAState_RasmirTrevylSpecial1{Special::One, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth, WindUp::Hum)}),
    atFrame(4, {dashLevelWith(45)}),
    atFrame(6, {strike(rushOpener(objHitbox1Special))}),
    atFrame(7, {abortUnless(PlayerState_Hurt)}),
    betweenFrames(8, 11, {strike(flurryBlow(objHitbox1Special))}),
    atFrame(12, {strike(flurryBlow(objPlayer2Hitbox2))}),
    fromFrame(20, {pay(), launch({.pair = Special::One, .shot = lumoBeam(), .speed = {25, 0}})}),
}};

// After the side step, turnToOpponent() has to come before the opener on frame 5, or the blow
// could face the wrong way. The hurt test on frame 6 is the only one; from frame 17 the pin holds
// the opponent for the beam on frame 21.
const Timeline IAState_RasmirTrevylSpecial2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth)}),
    atFrame(4, {sideStep(), turnToOpponent()}),
    atFrame(5, {strike(rushOpener(objHitbox1Special))}),
    atFrame(6, {abortUnless(PlayerState_Hurt)}),
    betweenFrames(7, 10, {strike(flurryBlow(objHitbox1Special))}),
    atFrame(12, {strike(flurryBlow(objHitbox1Special))}),
    atFrame(14, {strike(flurryBlow(objPlayer2Hitbox4Special))}),
    atFrame(17, {sideStep()}),
    betweenFrames(17, 21, {pinOpponent()}),
    fromFrame(21, {pay(), launch({.pair = Special::Two, .shot = lumoBeam(), .speed = {25, 0}})}),
}};
// clang-format on

} // namespace

// Holds only addresses of objects with static storage, which is what lets constinit compile. The
// pointers are therefore set before any dynamic initialisation in another source file can read
// them.
constinit const MoveSet rasmirVeyl{"RasmirVeyl",
                                   {.attack5 = &IAState_RasmirVeylAttack5,
                                    .transform = &IAState_RasmirVeylTransform,
                                    .form0special1 = &IAState_RasmirVeylSpecial1,
                                    .form0special2 = &IAState_RasmirVeylSpecial2,
                                    .form1special1 = &IAState_RasmirTrevylSpecial1,
                                    .form1special2 = &IAState_RasmirTrevylSpecial2}};

} // namespace ember::extra_opponent
