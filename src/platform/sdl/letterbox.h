#pragma once

#include <algorithm>
#include <cmath>

#include "platform/host.h"

namespace ember::sdl {

/// Where the port lies on a screen of this size: as large as fits, in the middle, on whole pixels.
inline Box letterbox(Vec screen) {
    const double width = std::max(1.0, std::floor(std::min(screen.x, screen.y * portSize.x / portSize.y)));
    const Vec size{width, std::round(width * portSize.y / portSize.x)};
    return Box::sized({std::floor((screen.x - size.x) / 2), std::floor((screen.y - size.y) / 2)}, size);
}

} // namespace ember::sdl
