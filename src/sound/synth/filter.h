#pragma once

#include <cstdint>

#include "sound/synth/sweep.h"

namespace ember::sound {

enum class Pass : std::uint8_t { all, low, band, high };

/// A resonant filter of 12 dB an octave.
struct Filter {
    Pass pass = Pass::all;
    Sweep hertz;
    double resonance = 0.7; ///< 0.7 is flat; at 10 noise turns into a whistle

    void apply(Signal& signal) const;
    void apply(Stereo& sound) const;
};

/// A filter that works through a sound a stretch at a time, and carries what rings in it from one to the next.
class Filtering {
public:
    explicit Filtering(const Filter& filter) : filter_(filter) {}

    /// Filters the next `count` samples in place. The result is the same however the sound is cut, as long as every
    /// stretch but the last is a whole number of `blockFrames` long.
    void apply(float* samples, std::size_t count);

private:
    Filter filter_;
    float bandState_ = 0;
    float lowState_ = 0;
    std::size_t done_ = 0;
};

constexpr Filter lowPass(Sweep hertz, double resonance = 0.7) {
    return {Pass::low, hertz, resonance};
}
constexpr Filter bandPass(Sweep hertz, double resonance = 1) {
    return {Pass::band, hertz, resonance};
}
constexpr Filter highPass(Sweep hertz) {
    return {Pass::high, hertz};
}

} // namespace ember::sound
