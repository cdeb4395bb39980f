#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace ember::sdl {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

/// Owns something of SDL's, which `release` gives back.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

/// Throws `std::runtime_error` with `what` and SDL's reason, unless `succeeded`.
inline void require(bool succeeded, const char* what) {
    if (!succeeded) throw std::runtime_error(std::string(what) + " (" + SDL_GetError() + ")");
}

} // namespace ember::sdl
