#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/host.h"

namespace ember::sdl {

constexpr Vec unbounded{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};

/// Where the port lies on a screen of this size: as large as fits, but no larger than fits in `largest`, in the
/// middle, on whole pixels.
inline Box letterbox(Vec screen, Vec largest = unbounded) {
    const Vec room{std::min(screen.x, largest.x), std::min(screen.y, largest.y)};
    const double width = std::max(1.0, std::floor(std::min(room.x, room.y * portSize.x / portSize.y)));
    const Vec size{width, std::round(width * portSize.y / portSize.x)};
    return Box::sized({std::floor((screen.x - size.x) / 2), std::floor((screen.y - size.y) / 2)}, size);
}

} // namespace ember::sdl
