/*
 * Renders one note of a patch. For each layer, play() generates the wave, filters it, applies the
 * envelope and tremolo, sets its level and mixes it in at its pan and start. The mix is then
 * driven, filtered and normalised as a whole. One random generator runs through all the layers, so
 * their order affects the noise and the phases of the saws.
 */
#include "sound/synth/patch.h"

#include <random>

namespace ember::sound {
namespace {

/// A place in a wave's cycle. Overflow wraps it round, exactly.
using Phase = std::uint32_t;
constexpr double cycle = 0x1p32;
constexpr Phase halfCycle = 1U << 31U;

using Dice = std::linear_congruential_engine<std::uint32_t, 1664525, 1013904223, 0>;

Phase phaseOf(double turns) {
    // The signed 64-bit step lets negative turns wrap: -0.25 becomes three quarters of a cycle,
    // where a direct cast from a negative double would be undefined.
    return static_cast<Phase>(static_cast<std::int64_t>(turns * cycle));
}

/// From -1 to 1, and 0 at the start of the cycle.
float ramp(Phase phase) {
    // Read as signed, the second half of the cycle is negative: 0.75 of a turn gives -0.5.
    return static_cast<float>(static_cast<std::int32_t>(phase)) * 0x1p-31F;
}

/// Two parabolas bent to within a thousandth of a sine.
float sine(Phase phase) {
    const float x = ramp(phase);
    const float parabola = 4 * x * (1 - std::abs(x));
    return parabola * (0.775F + 0.225F * std::abs(parabola));
}

/// A ramp whose drop is smoothed over the frame on either side, which keeps its overtones from aliasing.
float saw(Phase phase, Phase step) {
    const float x = ramp(phase);
    const float toDrop = 1 - std::abs(x);
    // `ramp(step)` is how far the wave climbs in one frame, so only samples within a frame of the
    // drop are bent. A sample right on the drop comes out as 0, halfway between the two levels.
    if (toDrop >= ramp(step)) return x;
    const float closeness = 1 - toDrop / ramp(step);
    return x - std::copysign(closeness * closeness, x);
}

Signal oscillate(const Layer& layer, std::size_t frames, double hertz, Dice& dice) {
    Signal signal(frames);
    float* samples = signal.data();
    // Detuned saws that all began in step would make every note start with the same flange.
    Phase phase = layer.wave == Wave::saw ? dice() : 0;
    Phase modulator = 0;
    inBlocks(frames, [&](std::size_t first, std::size_t end, double time) {
        const double turns = hertz * layer.pitch.at(time) * layer.vibrato.at(time) / sampleRate;
        const Phase step = phaseOf(turns);
        const Phase modulatorStep = phaseOf(turns * layer.overtones.ratio);
        // Depth is in radians, while phases count whole turns.
        const double depth = layer.overtones.depth.at(time) / (2 * std::numbers::pi);
        const auto fill = [&](auto shape) {
            for (std::size_t i = first; i < end; ++i, phase += step) samples[i] = shape();
        };
        switch (layer.wave) {
            case Wave::sine:
                return fill([&] { return sine(phase + phaseOf(depth * sine(modulator += modulatorStep))); });
            case Wave::saw: return fill([&] { return saw(phase, step); });
            // Two saws half a cycle apart differ by a constant 1 or -1: at a quarter turn, 0.5 -
            // -0.5 = 1. Both edges inherit the saw's smoothing.
            case Wave::square: return fill([&] { return saw(phase, step) - saw(phase + halfCycle, step); });
            case Wave::noise: return fill([&] { return ramp(dice()); });
            // A frame clicks with a chance of `turns`, so there are about `hertz` clicks a second,
            // at random moments and strengths.
            case Wave::crackle: return fill([&] { return dice() < step ? ramp(dice()) : 0; });
        }
    });
    return signal;
}

double lengthOf(const Envelope& envelope, double noteSeconds) {
    // Without a release the note's length is ignored and the sound runs its full course.
    return envelope.release > 0 ? noteSeconds + envelope.release : envelope.attack + envelope.hold + envelope.decay;
}

double gainOf(const Envelope& envelope, double time, double noteSeconds) {
    constexpr double sixtyDecibels = 3 * std::numbers::ln10;
    const double decayed = std::max(0.0, time - envelope.attack - envelope.hold) / envelope.decay;
    const double rise = std::min(1.0, time / envelope.attack);
    // After one decay time the distance to the sustain level has shrunk to a thousandth, which is
    // 60 decibels.
    const double fall = std::lerp(envelope.sustain, 1.0, std::exp(-sixtyDecibels * decayed));
    const double fade = envelope.release > 0 ? std::clamp(1 - (time - noteSeconds) / envelope.release, 0.0, 1.0) : 1;
    return rise * fall * fade;
}

void shape(Signal& signal, const Layer& layer, double noteSeconds) {
    float* samples = signal.data();
    float gain = 0;
    inBlocks(signal.size(), [&](std::size_t first, std::size_t end, double /*time*/) {
        // The envelope is read at the end of each block and approached in a straight line from the
        // previous gain. Starting from 0 avoids a click.
        const double time = secondsOf(end);
        const auto goal = static_cast<float>(gainOf(layer.envelope, time, noteSeconds) * layer.tremolo.at(time));
        const float slope = (goal - gain) / static_cast<float>(end - first);
        for (std::size_t i = first; i < end; ++i, gain += slope) samples[i] *= gain;
    });
}

} // namespace

Stereo play(const Patch& patch, double seconds, double hertz) {
    Stereo sound(framesOf(patch, seconds));
    // The seed comes from the pitch and length, so the same note always renders alike.
    Dice dice(phaseOf(hertz * seconds * std::numbers::phi));
    for (const Layer& layer : patch.layers) {
        Signal signal = oscillate(layer, framesIn(lengthOf(layer.envelope, seconds)), hertz, dice);
        layer.filter.apply(signal);
        shape(signal, layer, seconds);
        // Done after the filter and envelope, so a narrow filter does not upset the balance
        // between layers.
        normalise(signal, layer.level);
        addPanned(sound, signal, layer.pan, framesIn(layer.start));
    }
    saturate(sound, patch.drive);
    patch.tone.apply(sound);
    normalise(sound);
    return sound;
}

std::size_t framesOf(const Patch& patch, double seconds) {
    double length = 0;
    for (const Layer& layer : patch.layers) length = std::max(length, layer.start + lengthOf(layer.envelope, seconds));
    return framesIn(length);
}

} // namespace ember::sound
