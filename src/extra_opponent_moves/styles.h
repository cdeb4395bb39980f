#pragma once

#include "core/moves/moves.h"

// What the computer's further move sets have in common. The hits that are not named here have the styles of the
// fighters that can be picked.

namespace ember::extra_opponent {

/// The same hit, after which a new chain may start sooner.
constexpr MeleeStyle withWindow(MeleeStyle style, int window) {
    style.window = window;
    return style;
}

inline constexpr MeleeStyle groundHit3 = withWindow(computerHit3, 10);
inline constexpr MeleeStyle teleportHit4 = withWindow(computerHit4, 20);
inline constexpr MeleeStyle teleportHit5{.place = chain_place::hit5,
                                         .kind = &objPlayer2Hitbox4,
                                         .window = 20,
                                         .landing = Landing{40},
                                         .clearsComboOnLanding = true};
/// Only the second keyboard layout can ask for the down attack.
inline constexpr MeleeStyle airHit2OrDown = orDownAttack(computerAirHit2);
inline constexpr MeleeStyle airHit3 = withWindow(computerAirHit3, 20);

inline constexpr ChargeStyle quietCharge{.hums = false, .stirsDust = false};

// Every special here leaves its wall at the wall's own depth.

/// Hums, then roars and flashes. It makes no wall if there is one already.
inline constexpr LauncherFamily hummingShot{.wall = Wall::AtOwnDepth};
/// Silent until its bang, with no flash.
inline constexpr LauncherFamily blast{
    .wall = Wall::AlwaysAtOwnDepth, .windUp = WindUp::Silent, .release = Release::Bang, .flash = false};
inline constexpr LauncherFamily flashingBlast{
    .wall = Wall::AlwaysAtOwnDepth, .windUp = WindUp::Silent, .release = Release::Bang};
/// Hums and roars, with no flash.
inline constexpr LauncherFamily hummingBall{.wall = Wall::AlwaysAtOwnDepth, .flash = false};
/// A flashing blast thrown down from over the opponent.
inline constexpr LauncherFamily overheadBlast{.wall = Wall::AlwaysAtOwnDepth,
                                              .windUp = WindUp::Silent,
                                              .leap = Leap::BeforeWall,
                                              .release = Release::Bang,
                                              .speed = 36,
                                              .fall = 30};

} // namespace ember::extra_opponent
