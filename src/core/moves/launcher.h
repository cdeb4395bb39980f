#pragma once

#include <cstdint>

#include "core/moves/verbs.h"

// The usual special move: a wind-up in close-up, then 100 ki for one beam or ball. A move names its family, which
// brings the usual values, and then a row with whatever is its own:
//
//     const Launcher IAState_RogueSpecial2{
//         beamSpecial, {.special = Special::Two, .fireFrame = 10, .shot = redLumoBeam(), .speed = 20}};

namespace ember {

/// Over the opponent, on the first step: before the special wall goes up, or after it, so that the wall stands where
/// the caster took off.
enum class Leap : std::uint8_t { None, BeforeWall, AfterWall };

struct LauncherFamily {
    Brake brake = Brake::Both;
    Wall wall = Wall::BehindCaster;
    WindUp windUp = WindUp::Hum;
    Leap leap = Leap::None;
    Release release = Release::Roar;
    bool flash = true;
    double speed = 0;
    double fall = 0; ///< the shot's downward speed
};

/// To the opponent, at the caster's own height.
struct Dash {
    int frame = 5;
    double distance = 45;
};

/// One move's own values. What it leaves out is the family's.
struct LauncherRow {
    Special special;
    int fireFrame = 0;
    Shot shot;
    std::optional<double> speed;
    std::optional<double> fall;
    std::optional<Dash> dash;
    std::optional<Brake> brake;
    std::optional<Wall> wall;
    std::optional<WindUp> windUp;
    std::optional<Release> release;
    std::optional<bool> flash;
    bool endsCloseUp = false; ///< as it fires, a step before its hold state would
    bool echo = false;        ///< see `Launch`
};

class Launcher final : public Timeline {
public:
    Launcher(const LauncherFamily& family, const LauncherRow& row);
};

// The families of the fighters that can be picked. Player one's flash and overhead specials keep the caster's motion.

inline constexpr LauncherFamily beamSpecial{};
inline constexpr LauncherFamily blastSpecial{
    .windUp = WindUp::Silent, .release = Release::Bang, .flash = false, .speed = 18};
inline constexpr LauncherFamily playerFlashSpecial{.brake = Brake::None, .windUp = WindUp::Fanfare, .speed = 18};
inline constexpr LauncherFamily playerOverheadSpecial{
    .brake = Brake::None, .windUp = WindUp::Fanfare, .leap = Leap::AfterWall, .speed = 36, .fall = 30};
inline constexpr LauncherFamily computerFlashSpecial{.speed = 18};
inline constexpr LauncherFamily computerOverheadSpecial{.leap = Leap::BeforeWall, .speed = 36, .fall = 30};

} // namespace ember
