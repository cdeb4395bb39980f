#include "sound/synth/space.h"

#include <array>
#include <cmath>
#include <utility>

namespace ember::sound {
namespace {

/// Keeps the lows out of what rings on, where they would only be mud, and takes the edge off the highs.
Signal distant(Signal source) {
    constexpr float rumble = 0.035F; // one-pole coefficients for about 250 Hz and 5 kHz
    constexpr float edge = 0.5F;
    float lows = 0;
    float dulled = 0;
    for (float& sample : source) {
        lows += rumble * (sample + inaudible - lows);
        dulled += edge * (sample + inaudible - dulled);
        sample = dulled - lows;
    }
    return source;
}

/// Smears each click into a burst without changing the tone: an all-pass filter.
void diffuse(Signal& signal, std::size_t delay) {
    constexpr float feedback = 0.6F;
    float* samples = signal.data();
    for (std::size_t i = delay; i < signal.size(); ++i) samples[i] += feedback * samples[i - delay] + inaudible;
    for (std::size_t i = signal.size(); i-- > 0;) {
        samples[i] = (i < delay ? 0 : samples[i - delay]) - feedback * samples[i];
    }
}

/// The way to a wall and back, which delays, dulls and weakens a sound.
class Path {
public:
    Path(std::size_t frames, double gain) : line_(frames), gain_(static_cast<float>(gain)) {}

    float arriving() const { return line_[at_]; }

    void send(float sample) {
        constexpr float brightness = 0.6F;
        dulled_ += brightness * (sample + inaudible - dulled_);
        line_[at_] = dulled_ * gain_;
        if (++at_ == line_.size()) at_ = 0;
    }

private:
    Signal line_;
    float gain_;
    float dulled_ = 0;
    std::size_t at_ = 0;
};

} // namespace

void addEcho(Stereo& sound, Signal source, double level, double seconds, double feedback) {
    Signal input = distant(std::move(source));
    input.resize(sound.frames());
    Path left(framesIn(seconds), 1);
    Path right(framesIn(seconds), feedback);
    for (std::size_t i = 0; i < input.size(); ++i) {
        const float fromLeft = left.arriving();
        const float fromRight = right.arriving();
        left.send(input[i] * static_cast<float>(level) + fromRight * static_cast<float>(feedback));
        right.send(fromLeft);
        sound.left[i] += fromLeft;
        sound.right[i] += fromRight;
    }
}

// Four paths of unrelated lengths, each of which feeds all four.
void addReverb(Stereo& sound, Signal source, double level, double seconds) {
    if (level == 0) return;
    Signal input = distant(std::move(source));
    input.resize(sound.frames());
    for (const std::size_t delay : {113U, 199U, 347U, 587U}) diffuse(input, delay);

    const auto path = [seconds](std::size_t frames) {
        return Path(frames, std::pow(0.001, secondsOf(frames) / seconds));
    };
    std::array paths{path(1327), path(1801), path(2311), path(2957)};
    for (std::size_t i = 0; i < input.size(); ++i) {
        const float a = paths[0].arriving();
        const float b = paths[1].arriving();
        const float c = paths[2].arriving();
        const float d = paths[3].arriving();
        const float fresh = input[i] * static_cast<float>(level);
        paths[0].send((a + b + c + d + fresh) / 2);
        paths[1].send((a - b + c - d - fresh) / 2);
        paths[2].send((a + b - c - d + fresh) / 2);
        paths[3].send((a - b - c + d + fresh) / 2);
        sound.left[i] += a + d;
        sound.right[i] += b + c;
    }
}

} // namespace ember::sound
