#pragma once

#include "core/controls.h"
#include "core/moves/moves.h"

// What the second player's move sets have in common. Hits chain on a press where the computer's chain by distance or by
// chance, and a move that needs no hold state leaves through `EnemyState_Normal`.

namespace ember::second_player {

constexpr MeleeStyle hitAt(ChainPlace place, const HitAreaKind& kind, int window, Chain chain = Chain::Never) {
    return {.place = place,
            .kind = &kind,
            .window = window,
            .chain = chain,
            .drift = 0.3,
            .areaSpeed = perSecond(12),
            .exit = &EnemyState_Normal};
}

constexpr MeleeStyle teleportHitAt(ChainPlace place, const HitAreaKind& kind, Landing landing) {
    MeleeStyle style = hitAt(place, kind, 20);
    style.landing = std::optional(landing);
    style.clearsComboOnLanding = true;
    return style;
}

inline constexpr MeleeStyle groundHit1 = hitAt(chain_place::hit1, objHitbox1, 10, Chain::OnPress);
inline constexpr MeleeStyle groundHit2 = hitAt(chain_place::hit2, objHitbox1, 10, Chain::OnPress);
inline constexpr MeleeStyle groundHit3 = hitAt(chain_place::hit3, objPlayer2Hitbox2, 10);
inline constexpr MeleeStyle teleportHit4 = teleportHitAt(chain_place::hit4, objPlayer2Hitbox4, {.distance = 35});
inline constexpr MeleeStyle teleportHit5 =
    teleportHitAt(chain_place::hit5, objPlayer2Hitbox4, {.distance = 40, .tilt = 15});
inline constexpr MeleeStyle downAttack = hitAt(chain_place::computerDown, objPlayer2Hitbox4, 10);
inline constexpr MeleeStyle airHit1 = hitAt(chain_place::air1, objHitbox1, 20, Chain::OnPress);
inline constexpr MeleeStyle airHit2OrDown = orDownAttack(hitAt(chain_place::air2, objHitbox1, 20, Chain::OnPress));
inline constexpr MeleeStyle airHit3 = hitAt(chain_place::air3, objPlayer2Hitbox2, 20);

inline const Switch& chargeControl(const Input& input) {
    return secondPlayerControl(input, PadButton::RightShoulder, Key::L);
}

inline constexpr ChargeStyle slowCharge{
    .hums = false, .stirsDust = false, .kiPerStep = 0.5, .control = chargeControl, .exit = &EnemyState_Normal};

// Every special here leaves its wall at the wall's own depth.

/// Hums, then roars and flashes.
inline constexpr LauncherFamily hummingShot{.wall = Wall::AtOwnDepth, .speed = 18};
/// Hums and roars, with no flash.
inline constexpr LauncherFamily hummingBall{.wall = Wall::AtOwnDepth, .flash = false, .speed = 18};
/// Silent until its bang, with no flash.
inline constexpr LauncherFamily blast{
    .wall = Wall::AtOwnDepth, .windUp = WindUp::Silent, .release = Release::Bang, .flash = false, .speed = 18};
inline constexpr LauncherFamily flashingBlast{
    .wall = Wall::AtOwnDepth, .windUp = WindUp::Silent, .release = Release::Bang, .speed = 18};
/// A flashing blast thrown down from over the opponent.
inline constexpr LauncherFamily overheadBlast{.wall = Wall::AtOwnDepth,
                                              .windUp = WindUp::Silent,
                                              .leap = Leap::BeforeWall,
                                              .release = Release::Bang,
                                              .speed = 18,
                                              .fall = 15};

/// Health a step; far less than the other sides' rushes take.
inline constexpr double slowDrain = 0.1;

} // namespace ember::second_player
