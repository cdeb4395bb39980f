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
