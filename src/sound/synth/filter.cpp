#include "sound/synth/filter.h"

namespace ember::sound {

// A state-variable filter with trapezoidal integrators, which stays stable however fast its cutoff moves.
void Filter::apply(Signal& signal) const {
    if (pass == Pass::all) return;
    const auto damping = static_cast<float>(1 / resonance);
    float* samples = signal.data();
    float bandState = 0;
    float lowState = 0;
    inBlocks(signal.size(), [&](std::size_t first, std::size_t end, double time) {
        const float gain = std::tan(static_cast<float>(std::numbers::pi * hertz.at(time) / sampleRate));
        const float fromBand = 1 / (1 + gain * (gain + damping));
        const float fromInput = gain * fromBand;
        for (std::size_t i = first; i < end; ++i) {
            const float input = samples[i] + inaudible;
            const float band = fromBand * bandState + fromInput * (input - lowState);
            const float low = lowState + gain * band;
            bandState = 2 * band - bandState + inaudible;
            lowState = 2 * low - lowState;
            samples[i] = pass == Pass::low ? low : pass == Pass::band ? band * damping : input - band * damping - low;
        }
    });
}

void Filter::apply(Stereo& sound) const {
    apply(sound.left);
    apply(sound.right);
}

} // namespace ember::sound
