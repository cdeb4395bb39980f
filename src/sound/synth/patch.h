#pragma once

#include <cstdint>
#include <vector>

#include "sound/synth/filter.h"

// Every effect, drum and instrument is a patch: a few layers that sound together.

namespace ember::sound {

enum class Wave : std::uint8_t {
    sine,
    saw,
    square,
    noise,
    crackle, ///< random ticks; its pitch is how many a second
};

/// Modulation of a sine's phase by a second sine. A whole `ratio` gives reeds and strings, any other bells and metal.
struct Overtones {
    double ratio = 0;
    Sweep depth; ///< radians
};

/// In seconds. The sound rises, holds, and decays towards `sustain`; when the note ends it fades over `release`.
struct Envelope {
    double attack = 0.001;
    double hold = 0;
    double decay = 1; ///< to fall by 60 dB
    double sustain = 0;
    double release = 0; ///< with none, the layer rings out however short the note
};

/// Starts at once and dies away.
constexpr Envelope struck(double decay, double hold = 0) {
    return {.hold = hold, .decay = decay};
}
/// Grows, then dies away.
constexpr Envelope swell(double attack, double decay, double hold = 0) {
    return {.attack = attack, .hold = hold, .decay = decay};
}
/// Lasts as long as the note.
constexpr Envelope held(double attack, double release, double sustain = 1, double decay = 1) {
    return {.attack = attack, .decay = decay, .sustain = sustain, .release = release};
}

struct Layer {
    double level = 1; ///< of its peak, against the other layers
    Wave wave = Wave::sine;
    Envelope envelope;
    Sweep pitch; ///< in multiples of the note's pitch, or in hertz where there is no note
    Filter filter;
    Overtones overtones;
    Wobble vibrato;
    Wobble tremolo;
    double pan = 0;
    double start = 0; ///< seconds after the note's start
};

struct Patch {
    std::vector<Layer> layers;
    double drive = 0; ///< saturates the layers' sum
    Filter tone;      ///< follows the drive
};

/// One note held for `seconds`, and all that rings on after it. Its peak is 1.
Stereo play(const Patch& patch, double seconds, double hertz = 1);

/// How many frames `play` gives for a note held for `seconds`.
std::size_t framesOf(const Patch& patch, double seconds);

// The layers that most patches are built from.

/// A sine that drops in pitch: the weight of a drum or a blow.
constexpr Layer thump(double level, Envelope envelope, Sweep pitch, double start = 0) {
    return {.level = level, .envelope = envelope, .pitch = pitch, .start = start};
}
constexpr Layer hiss(double level, Envelope envelope, Filter filter, double pan = 0, double start = 0) {
    return {.level = level, .wave = Wave::noise, .envelope = envelope, .filter = filter, .pan = pan, .start = start};
}
constexpr Layer sparks(double level, Envelope envelope, Sweep rate, Filter filter, double pan = 0) {
    return {.level = level, .wave = Wave::crackle, .envelope = envelope, .pitch = rate, .filter = filter, .pan = pan};
}
constexpr Layer buzz(double level, Envelope envelope, Sweep pitch, Filter filter, double pan = 0) {
    return {.level = level, .wave = Wave::saw, .envelope = envelope, .pitch = pitch, .filter = filter, .pan = pan};
}
constexpr Layer chime(double level, Envelope envelope, Sweep pitch, Overtones overtones, double pan = 0,
                      double start = 0) {
    return {.level = level, .envelope = envelope, .pitch = pitch, .overtones = overtones, .pan = pan, .start = start};
}
constexpr Layer withVibrato(Wobble vibrato, Layer layer) {
    layer.vibrato = vibrato;
    return layer;
}
constexpr Layer withTremolo(Wobble tremolo, Layer layer) {
    layer.tremolo = tremolo;
    return layer;
}

} // namespace ember::sound
