#pragma once

#include <array>

#include "platform/geometry.h"
#include "platform/host.h"

namespace ember {

/// A rectangle of the fight's screen layer that holds a keyboard key down while it is touched.
struct TouchKey {
    Key key;
    Box area;
};

inline constexpr Vec touchButtonSize{25.6, 25.6};

/// The arms of the movement cross overlap, so that one thumb can jump and walk at once.
inline constexpr std::array<TouchKey, 12> touchKeys{{
    {Key::Z, Box::sized({85, 147}, touchButtonSize)},
    {Key::X, Box::sized({115, 147}, touchButtonSize)},
    {Key::H, Box::sized({145, 147}, touchButtonSize)},
    {Key::Escape, Box::sized({144, 0}, {32, 32})},
    {Key::Y, Box::sized({227, 127}, touchButtonSize)},
    {Key::R, Box::sized({287, 127}, touchButtonSize)},
    {Key::F, Box::sized({258, 107}, touchButtonSize)},
    {Key::T, Box::sized({258, 147}, touchButtonSize)},
    {Key::W, Box::sized({8, 120}, {64, 27.2})},
    {Key::A, Box::sized({0, 142}, {32, 32})},
    {Key::D, Box::sized({46, 142}, {32, 32})},
    {Key::S, Box::sized({8, 165}, {64, 27.2})},
}};

} // namespace ember
