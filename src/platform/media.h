#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace ember {

/// The game runs this many steps a second, whatever the display does.
inline constexpr int roomSpeed = 30;

constexpr int seconds(int count) {
    return count * roomSpeed;
}

/// A rate a second, as a rate a step.
constexpr double perSecond(double rate) {
    return rate / roomSpeed;
}

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};

/// What the rules know of a picture. Both boxes are in pixels about the sprite's origin.
struct Sprite {
    std::string name;
    int frames = 1;
    Box shape;  ///< what collides and what the pointer can be over
    Box extent; ///< holds all that is painted; empty for a sprite that is only a shape
    /// Pictures painted for each frame. With 3, the frame index 1.4 shows the picture for 1 1/3, so that a slow
    /// animation still moves on every step.
    int picturesPerFrame = 1;
};

/// A sound is known by its address.
struct Sound {
    std::string_view name;
    double seconds = 0;
};

struct Font {
    std::string_view name;
    double size = 0;       ///< pixels to the em
    double lineHeight = 0; ///< pixels from one line's top to the next
};

} // namespace ember
