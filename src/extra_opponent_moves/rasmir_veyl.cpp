// RasmirVeyl, and RasmirTrevyl as the second form: four specials that close in on the opponent and end in a beam.

#include "extra_opponent_moves/extra_opponent_moves.h"
#include "extra_opponent_moves/styles.h"

namespace ember::extra_opponent {
namespace {

// clang-format off
const Melee IAState_RasmirVeylAttack5{teleportHit5, {
    .kind = {&objPlayer2Hitbox2, &objPlayer2Hitbox4, {}}, .sprite = {"RasmirVeylHitbox5", "RasmirTrevylHitbox5"},
    .inFront = 5, .areaSpeed = fightersOwnSpeed, .landing = Landing{35}}};
// clang-format on

const Transformation IAState_RasmirVeylTransform{{.endFrame = 28}};

Verb opener() {
    return strike(rushOpener(perSecond(12)));
}

Verb blow(const HitAreaKind& kind) {
    return strike(flurryBlow(kind, perSecond(12)));
}

Verb beam(Special pair, Reach reach = {}) {
    return launch({.pair = pair, .shot = lumoBeam(reach), .speed = {25, 0}});
}

/// From a side-step, this ends 60 px beyond the opponent.
void slipPast(Fighter& f) {
    f.x += f.opponentIsRight() ? 90 : -90;
}

// clang-format off
const Timeline IAState_RasmirVeylSpecial1{Special::One, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth, WindUp::Hum)}),
    atFrame(5, {dashLevelWith(45)}),
    atFrame(7, {opener()}),
    atFrame(8, {abortUnless(PlayerState_Hurt)}),
    betweenFrames(9, 12, {blow(objHitbox1Special)}),
    fromFrame(17, {pay(), beam(Special::One)}),
}};

const Timeline IAState_RasmirVeylSpecial2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth)}),
    atFrame(5, {sideStep()}),
    fromFrame(19, {pay(), slipPast, beam(Special::Two, {152, 7})}),
}};

const Timeline IAState_RasmirTrevylSpecial1{Special::One, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth, WindUp::Hum)}),
    atFrame(4, {dashLevelWith(45)}),
    atFrame(6, {opener()}),
    atFrame(7, {abortUnless(PlayerState_Hurt)}),
    betweenFrames(8, 11, {blow(objHitbox1Special)}),
    atFrame(12, {blow(objPlayer2Hitbox2)}),
    fromFrame(20, {pay(), beam(Special::One)}),
}};

const Timeline IAState_RasmirTrevylSpecial2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth)}),
    atFrame(4, {sideStep(), turnToOpponent()}),
    atFrame(5, {opener()}),
    atFrame(6, {abortUnless(PlayerState_Hurt)}),
    betweenFrames(7, 10, {blow(objHitbox1Special)}),
    atFrame(12, {blow(objHitbox1Special)}),
    atFrame(14, {blow(objPlayer2Hitbox4Special)}),
    atFrame(17, {sideStep()}),
    betweenFrames(17, 21, {pinOpponent()}),
    fromFrame(21, {pay(), beam(Special::Two)}),
}};
// clang-format on

} // namespace

constinit const MoveSet rasmirVeyl{"RasmirVeyl",
                                   {.attack5 = &IAState_RasmirVeylAttack5,
                                    .transform = &IAState_RasmirVeylTransform,
                                    .form0special1 = &IAState_RasmirVeylSpecial1,
                                    .form0special2 = &IAState_RasmirVeylSpecial2,
                                    .form1special1 = &IAState_RasmirTrevylSpecial1,
                                    .form1special2 = &IAState_RasmirTrevylSpecial2}};

} // namespace ember::extra_opponent
