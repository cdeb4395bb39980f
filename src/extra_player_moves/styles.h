#pragma once

#include "core/controls.h"
#include "core/moves/moves.h"

// What the further move sets of player one have in common. The hits that are not named here have the styles of the
// fighters that can be picked.

namespace ember::extra_player {

inline constexpr MeleeStyle teleportHit4{
    .place = chain_place::hit4, .kind = &objHitbox3, .window = 10, .landing = Landing{35, 10}, .drift = 0};
inline constexpr MeleeStyle teleportHit5{.place = chain_place::hit5,
                                         .kind = &objHitbox3,
                                         .window = 20,
                                         .landing = Landing{35, 10},
                                         .drift = 0,
                                         .clearsComboAtEnd = true};
inline constexpr MeleeStyle airHit2OrDown = orDownAttack(playerAirHit2);

/// No hum and no dust; and a pad, where there is one, takes the place of the key.
inline constexpr ChargeStyle quietCharge{
    .falls = true, .hums = false, .stirsDust = false, .control = [](const Input& input) -> const Switch& {
        return firstPlayerControl(input, PadButton::RightShoulder, Key::Y);
    }};

// Every special here leaves its wall at the wall's own depth.

/// Hums, then roars and flashes.
inline constexpr LauncherFamily hummingShot{.wall = Wall::AtOwnDepth};
/// Hums and roars, with no flash.
inline constexpr LauncherFamily hummingBall{.wall = Wall::AtOwnDepth, .flash = false};
/// Silent until its bang, with no flash.
inline constexpr LauncherFamily blast{
    .wall = Wall::AtOwnDepth, .windUp = WindUp::Silent, .release = Release::Bang, .flash = false};
/// A blast thrown down from over the opponent.
inline constexpr LauncherFamily overheadBlast{.wall = Wall::AtOwnDepth,
                                              .windUp = WindUp::Silent,
                                              .leap = Leap::BeforeWall,
                                              .release = Release::Bang,
                                              .flash = false,
                                              .speed = 36,
                                              .fall = 30};
/// Opens with the fanfare, and keeps the caster's motion.
inline constexpr LauncherFamily fanfareBall{
    .brake = Brake::None, .wall = Wall::AtOwnDepth, .windUp = WindUp::Fanfare, .speed = 18};

/// Thrown from a little below the chest, and at arm's length.
inline Shot lowBall(SpriteRef sprite) {
    return ball({.sprite = sprite, .at = {20, 6}, .mirroredLeft = true});
}

/// Flipped when thrown to the right as well.
inline Shot upsideDownBall() {
    Shot shot = flippedBall();
    shot.right.head.scale = {1, -1};
    return shot;
}

} // namespace ember::extra_player
