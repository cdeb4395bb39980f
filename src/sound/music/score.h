#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sound/synth/patch.h"

// How a track is written down. A bar has sixteen steps, and `|` parts one bar from the next.

namespace ember::sound {

inline constexpr int stepsPerBar = 16;

/// A key of the piano, in semitones: 60 is middle C.
using Key = int;

/// From a name such as "C4", "F#5" or "Bb2".
Key keyNamed(std::string_view name);

enum class Role : std::uint8_t {
    pitched,
    drum,
    kick, ///< a drum that the pitched instruments make way for
};

/// The tracks' instruments are made once and never destroyed, since the mixer's threads may still be playing them as
/// the process exits.
struct Instrument {
    Role role = Role::pitched;
    double level = 1;
    double reverb = 0;
    double echo = 0;
    std::string_view lowest = "C4"; ///< a figure's chords and roots lie in the octave above this key
    Patch patch;
};

/// An accompaniment that follows the chords and repeats to the end of its section. One sign is one step:
///     x  the chord, or a drum's stroke       o  the same, softly
///     1 3 5  the chord's root, third, fifth  7  its seventh, or the octave if it has none    8  the octave
///     -  holds what came before              .  rests
struct Figure {
    const Instrument* instrument;
    std::string_view steps;
    std::string_view fill = {}; ///< takes the place of the section's last bar
};

/// A line written out in full: "D5:3 r:1" is a D for three steps and a rest for one.
struct Tune {
    const Instrument* instrument;
    std::string_view notes;
    int octaves = 0; ///< above what is written
};

struct Section {
    std::string_view chords; ///< one a bar, such as "Dm Bbmaj7 Gm7 Asus4 A"
    std::vector<Tune> tunes;
    std::vector<Figure> figures;
};

/// The sections fill the sound's length, which sets the tempo.
struct Score {
    const Sound* sound;
    double swing = 0;  ///< the share of a step by which every second step comes late
    double pump = 0;   ///< how far the pitched instruments dip under a kick, from 0 to 1
    double hall = 1.5; ///< seconds of reverb
    std::vector<Section> sections;
};

struct Note {
    const Instrument* instrument;
    int step = 0; ///< from the start of the track
    int length = 1;
    Key key = 0; ///< none for a drum
    double strength = 1;
};

struct Performance {
    std::vector<Note> notes;
    int steps = 0;
};

/// Spells out every note. Throws `std::invalid_argument`, quoting the place, where a score is miswritten.
Performance read(const Score& score);

} // namespace ember::sound
