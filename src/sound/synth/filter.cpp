#include "sound/synth/filter.h"

namespace ember::sound {

void Filter::apply(Signal& signal) const {
    Filtering(*this).apply(signal.data(), signal.size());
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast its cutoff moves.
void Filtering::apply(float* samples, std::size_t count) {
    if (filter_.pass == Pass::all) return;
    const auto damping = static_cast<float>(1 / filter_.resonance);
    // Copied out of the members, so that writing a sample cannot be taken to change them.
    float bandState = bandState_;
    float lowState = lowState_;
    inBlocks(count, [&](std::size_t first, std::size_t end, double /*time*/) {
        const double time = secondsOf(done_ + first);
        const float gain = std::tan(static_cast<float>(std::numbers::pi * filter_.hertz.at(time) / sampleRate));
        const float fromBand = 1 / (1 + gain * (gain + damping));
        const float fromInput = gain * fromBand;
        for (std::size_t i = first; i < end; ++i) {
            const float input = samples[i] + inaudible;
            const float band = fromBand * bandState + fromInput * (input - lowState);
            const float low = lowState + gain * band;
            bandState = 2 * band - bandState + inaudible;
            lowState = 2 * low - lowState;
            samples[i] = filter_.pass == Pass::low    ? low
                         : filter_.pass == Pass::band ? band * damping
                                                      : input - band * damping - low;
        }
    });
    bandState_ = bandState;
    lowState_ = lowState;
    done_ += count;
}

void Filter::apply(Stereo& sound) const {
    apply(sound.left);
    apply(sound.right);
}

} // namespace ember::sound
