/*
 * Mixes, pans, levels and saturates buffers of samples in place. The stereo forms work a channel
 * at a time through the single-channel `add` and `scale`. Levelling measures the peak first and
 * then scales to it, and `saturate` begins with that same levelling, so its effect does not depend
 * on how loud the sound came in.
 */
#include "sound/synth/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace ember::sound {
namespace {

float peakOf(const Signal& signal) {
    return std::transform_reduce(
        signal.begin(), signal.end(), 0.0F, [](float a, float b) { return std::max(a, b); },
        [](float sample) { return std::abs(sample); });
}

void scale(Signal& signal, double wanted, float present) {
    // Silence stays silence: dividing by its peak would turn every sample into NaN.
    if (present == 0) return;
    const auto gain = static_cast<float>(wanted / present);
    for (float& sample : signal) sample *= gain;
}

} // namespace

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

void add(Signal& target, const Signal& source, double gain, std::size_t at) {
    // Past the end, `target[at]` would be out of range and the subtraction below would wrap.
    if (gain == 0 || at >= target.size()) return;
    const float* from = source.data();
    float* to = &target[at];
    const std::size_t count = std::min(source.size(), target.size() - at);
    for (std::size_t i = 0; i < count; ++i) to[i] += from[i] * static_cast<float>(gain);
}

void add(Stereo& target, const Stereo& source, double gain, std::size_t at) {
    add(target.left, source.left, gain, at);
    add(target.right, source.right, gain, at);
}

void addPanned(Stereo& target, const Signal& source, double pan, std::size_t at) {
    // Turns -1 to 1 into 0 to a quarter turn, where the squares of cosine and sine add up to 1:
    // the centre gets 0.707 on each side.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    add(target.left, source, std::cos(angle), at);
    add(target.right, source, std::sin(angle), at);
}

Signal middleOf(const Stereo& sound) {
    Signal middle(sound.frames());
    add(middle, sound.left, 0.5);
    add(middle, sound.right, 0.5);
    return middle;
}

void normalise(Signal& signal, double peak) {
    scale(signal, peak, peakOf(signal));
}

void normalise(Stereo& sound, double peak) {
    // One peak for both sides keeps their balance.
    const float present = std::max(peakOf(sound.left), peakOf(sound.right));
    scale(sound.left, peak, present);
    scale(sound.right, peak, present);
}

void saturate(Stereo& sound, double drive) {
    if (drive == 0) return;
    // The greatest sample is now `drive`, so a drive of 3 ends at 3 / sqrt(10) = 0.95.
    normalise(sound, drive);
    for (Signal* channel : {&sound.left, &sound.right}) {
        for (float& sample : *channel) sample /= std::sqrt(1 + sample * sample);
    }
}

} // namespace ember::sound
