#pragma once

#include <cstdlib>

#include "platform/sdl/window.h"

namespace ember::sdl {

/// Has SDL use drivers that need neither a display nor a sound card. `renderer` is "opengl" or "software".
inline void useUnseenDrivers(const std::string& renderer = "software") {
    setenv("SDL_VIDEODRIVER", renderer == "software" ? "dummy" : "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", renderer.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

inline Window unseenWindow(const std::string& renderer = "software") {
    useUnseenDrivers(renderer);
    return Window();
}

} // namespace ember::sdl
