#pragma once

#include <array>

#include "sound/synth/signal.h"

// The place that a sound is heard in. Both add to `sound`, which needs room at its end for what rings on.

namespace ember::sound {

/// Repeats of `source`, `seconds` apart, left and right by turns, each duller and `feedback` times as loud as the last.
void addEcho(Stereo& sound, Signal source, double level, double seconds, double feedback);

/// The ring of `source` in a hall, where it takes `seconds` to die away.
void addReverb(Stereo& sound, Signal source, double level, double seconds);

// The same a sample at a time, for a sound that is made as it plays. Each carries what rings in it from one sample to
// the next, so that a sound cut into stretches comes out as it would whole.

/// Keeps the lows out of what rings on, where they would only be mud, and takes the edge off the highs.
class Distance {
public:
    float operator()(float sample);

private:
    float lows_ = 0;
    float dulled_ = 0;
};

/// The way to a wall and back, which delays, dulls and weakens a sound.
class Path {
public:
    Path(std::size_t frames, double gain) : line_(frames), gain_(static_cast<float>(gain)) {}

    float arriving() const { return line_[at_]; }
    void send(float sample);

private:
    Signal line_;
    float gain_;
    float dulled_ = 0;
    std::size_t at_ = 0;
};

/// Smears each click into a burst without changing the tone: an all-pass filter.
class Diffuser {
public:
    explicit Diffuser(std::size_t delay) : past_(delay) {}

    float operator()(float sample);

private:
    Signal past_; ///< what it gave before its input was taken back out, over the last `delay` samples
    std::size_t at_ = 0;
    bool isFull_ = false;
};

/// `addEcho` for a source that has already been made distant.
class Echo {
public:
    Echo(double level, double seconds, double feedback);

    void add(float distant, float& left, float& right);

private:
    Path left_;
    Path right_;
    float level_;
    float feedback_;
};

/// `addReverb` for a source that has already been made distant.
class Reverb {
public:
    Reverb(double level, double seconds);

    void add(float distant, float& left, float& right);

private:
    std::array<Diffuser, 4> diffusers_;
    std::array<Path, 4> paths_;
    float level_;
};

} // namespace ember::sound
