// RasmirVeyl, whose second form is RasmirTrevyl: four specials that close in on the opponent and end in a beam.

#include "extra_player_moves/extra_player_moves.h"
#include "extra_player_moves/styles.h"

namespace ember::extra_player {
namespace {

// clang-format off
const Melee PlayerState_RasmirVeylAttack2   {playerHit2,       {.sprite = "Fighter1Form0Hitbox2", .inFront = 1}};
// Landing is replaced as a whole and not number by number: the style's 10 is lost, and the second
// value is Landing's own default.
const Melee PlayerState_RasmirVeylAttack4   {teleportHit4,     {.sprite = "Fighter1Form0Hitbox4", .inFront = 1,
                                                                .landing = Landing{30}}};
// The lists go by form: RasmirVeyl strikes with objHitbox2, RasmirTrevyl with objHitbox3, and the
// third entry of kind is left empty. The single 5 of inFront serves both. Landing{35} does not
// repeat the style's Landing{35, 10}, since it drops the 10.
const Melee PlayerState_RasmirVeylAttack5   {teleportHit5,     {.kind = {&objHitbox2, &objHitbox3, {}},
                                                                .sprite = {"RasmirVeylHitbox5", "RasmirTrevylHitbox5"},
                                                                .inFront = 5, .areaSpeed = fightersOwnSpeed,
                                                                .landing = Landing{35}}};
const Melee PlayerState_RasmirVeylAttackDown{playerDownAttack, {.sprite = "RasmirVeylHitbox9", .inFront = 10,
                                                                .drift = 0.3}};
const Melee PlayerState_RasmirVeylAirAttack {playerAirHit1,    {.sprite = "Fighter1Form0Hitbox6", .inFront = 5}};
const Melee PlayerState_RasmirVeylAirAttack2{airHit2OrDown,    {.sprite = "Fighter1Form0Hitbox7", .inFront = 5}};
const Melee PlayerState_RasmirVeylAirAttack3{playerAirHit3,    {.sprite = "Fighter1Form0Hitbox8", .inFront = 5}};

const Transformation PlayerState_RasmirVeylTransform{{.endFrame = 28}};

// The check on frame 8 comes one frame after the opener, when a blow that landed has had time to
// put the opponent into EnemyState_Damage. A miss gives up there, before the flurry of frames 9 to
// 12 and before pay() on frame 17, so it costs no ki.
const Timeline PlayerState_RasmirVeylSpecial1{Special::One, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth, WindUp::Fanfare)}),
    atFrame(5, {dashLevelWith(45)}),
    atFrame(7, {strike(rushOpener(objHitboxSpecial))}),
    atFrame(8, {abortUnless(EnemyState_Damage)}),
    betweenFrames(9, 12, {strike(flurryBlow(objHitboxSpecial))}),
    fromFrame(17, {pay(), launch({.pair = Special::One, .shot = lumoBeam(), .speed = {25, 0}})}),
}};
// Strikes no blow before the beam, and so has no check that could give up: once frame 19 is
// reached, the ki is paid and the beam launched. passThrough() stands before the launch, so it is
// in force when the beam is made.
const Timeline PlayerState_RasmirVeylSpecial2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth, WindUp::Fanfare)}),
    atFrame(5, {sideStep()}),
    fromFrame(19, {pay(), passThrough(), launch({.pair = Special::Two, .shot = lumoBeam({152, 7}), .speed = {25, 0}})}),
}};

// Runs one frame ahead of the first form's special up to the flurry: dash on 4, opener on 6, check
// on 7, blows from 8 to 11. The added blow on frame 12 uses objHitbox2, and the beam waits until
// frame 20, where the first form fires on 17.
const Timeline PlayerState_RasmirTrevylSpecial1{Special::One, Brake::Horizontal, {
    onEntry({closeUp(Wall::AtOwnDepth, WindUp::Fanfare)}),
    atFrame(4, {dashLevelWith(45)}),
    atFrame(6, {strike(rushOpener(objHitboxSpecial))}),
    atFrame(7, {abortUnless(EnemyState_Damage)}),
    betweenFrames(8, 11, {strike(flurryBlow(objHitboxSpecial))}),
    atFrame(12, {strike(flurryBlow(objHitbox2))}),
    fromFrame(20, {pay(), launch({.pair = Special::One, .shot = lumoBeam(), .speed = {25, 0}})}),
}};
// The one check, on frame 6, covers the whole rush; the blows on frames 12 and 14 follow without
// another. On frame 17 the side step is listed before the pinning, which then lasts until the beam
// on frame 21. Moving the beam means moving the end of the pinning with it, or the opponent is
// free before the shot. The ki is paid with the beam, so giving up on frame 6 costs none.
const Timeline PlayerState_RasmirTrevylSpecial2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth, WindUp::Fanfare)}),
    atFrame(4, {sideStep(), turnToOpponent()}),
    atFrame(5, {strike(rushOpener(objHitboxSpecial))}),
    atFrame(6, {abortUnless(EnemyState_Damage)}),
    betweenFrames(7, 10, {strike(flurryBlow(objHitboxSpecial))}),
    atFrame(12, {strike(flurryBlow(objHitboxSpecial))}),
    atFrame(14, {strike(flurryBlow(objHitbox4Special))}),
    atFrame(17, {sideStep()}),
    betweenFrames(17, 21, {pinOpponent()}),
    fromFrame(21, {pay(), launch({.pair = Special::Two, .shot = lumoBeam(), .speed = {25, 0}})}),
}};
// clang-format on

} // namespace

// Attack and attack3 are not named and keep their default, so the ground chain mixes default slots
// with the moves above.
constinit const MoveSet rasmirVeyl{"RasmirVeyl",
                                   {.attack2 = &PlayerState_RasmirVeylAttack2,
                                    .attack4 = &PlayerState_RasmirVeylAttack4,
                                    .attack5 = &PlayerState_RasmirVeylAttack5,
                                    .attackdown = &PlayerState_RasmirVeylAttackDown,
                                    .airattack = &PlayerState_RasmirVeylAirAttack,
                                    .airattack2 = &PlayerState_RasmirVeylAirAttack2,
                                    .airattack3 = &PlayerState_RasmirVeylAirAttack3,
                                    .transform = &PlayerState_RasmirVeylTransform,
                                    .form0special1 = &PlayerState_RasmirVeylSpecial1,
                                    .form0special2 = &PlayerState_RasmirVeylSpecial2,
                                    .form1special1 = &PlayerState_RasmirTrevylSpecial1,
                                    .form1special2 = &PlayerState_RasmirTrevylSpecial2}};

} // namespace ember::extra_player
