#pragma once

#include <cstddef>
#include <vector>

#include "platform/makers.h"

namespace ember::sound {

/// One channel at `sampleRate`. Full scale is 1.
using Signal = std::vector<float>;

struct Stereo {
    explicit Stereo(std::size_t frames = 0) : left(frames), right(frames) {}

    std::size_t frames() const { return left.size(); }

    Signal left;
    Signal right;
};

/// Fed into whatever rings on, so that it never decays into denormal numbers, which are very slow.
inline constexpr float inaudible = 1e-15F;

std::size_t framesIn(double seconds);

constexpr double secondsOf(std::size_t frames) {
    return static_cast<double>(frames) / sampleRate;
}

/// Adds `source` to `target` from the frame `at` on, as far as it fits.
void add(Signal& target, const Signal& source, double gain, std::size_t at = 0);
void add(Stereo& target, const Stereo& source, double gain, std::size_t at = 0);
/// `pan` runs from -1, left, to 1, right.
void addPanned(Stereo& target, const Signal& source, double pan, std::size_t at = 0);

Signal middleOf(const Stereo& sound);

/// Scales a sound so that its greatest sample is `peak`.
void normalise(Signal& signal, double peak = 1);
void normalise(Stereo& sound, double peak = 1);

/// Rounds off the peaks, which makes a sound denser: a `drive` of 1 glues, 3 crunches and 10 is a fuzz box.
void saturate(Stereo& sound, double drive);

} // namespace ember::sound
