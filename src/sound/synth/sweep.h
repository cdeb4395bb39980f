#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "sound/synth/signal.h"

// The ways in which a pitch, a cutoff or a loudness moves while a sound plays.

namespace ember::sound {

/// A glide between two values above zero, quick at first and then settling. `{440}` stays at 440.
struct Sweep {
    double from = 1;
    double to = from;
    double seconds = 0;

    double at(double time) const {
        if (time >= seconds) return to;
        const double left = 1 - time / seconds;
        return to * std::pow(from / to, left * left);
    }
};

/// A factor that swings about 1, by `depth` either way.
struct Wobble {
    double hertz = 0;
    double depth = 0;
    double onset = 0; ///< seconds until it swings fully

    double at(double time) const {
        if (depth == 0) return 1;
        return 1 + depth * (time < onset ? time / onset : 1) * std::sin(2 * std::numbers::pi * hertz * time);
    }
};

/// Calls `work(first, end, seconds)` for each short run of frames. What moves slowly is worked out once a run.
inline constexpr std::size_t blockFrames = 32;

template <typename Work>
void inBlocks(std::size_t frames, Work work) {
    for (std::size_t first = 0; first < frames; first += blockFrames) {
        work(first, std::min(first + blockFrames, frames), secondsOf(first));
    }
}

} // namespace ember::sound
