#pragma once

#include <chrono>

#include "platform/media.h"

namespace ember::sdl {

/// Keeps the steps to the room speed.
class Pacer {
public:
    using Time = std::chrono::steady_clock::time_point;
    static constexpr auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / roomSpeed;

    explicit Pacer(Time firstStep) : due_(firstStep) {}

    /// Told when a step began, answers when the next is due. A little lateness is made up, so that the rate stays true;
    /// time lost in a stall is written off, so that the game never races.
    Time stepBegan(Time now) {
        if (now - due_ > period / 2) due_ = now;
        return due_ += period;
    }

private:
    Time due_;
};

} // namespace ember::sdl
