// "Escape Velocity": drum and bass in A major. A racing break under a bright square-wave tune and an electric piano.

#include "assets/sounds.h"
#include "sound/music/kit.h"
#include "sound/music/tracks.h"

// clang-format off
namespace ember::sound {
namespace {

constexpr Envelope gated = held(0.004, 0.05, 0.6, 0.5);
// The two buzz layers lie 0.6% under and over the square and on opposite sides, which widens the
// tune around a steady centre: at A5, 880 Hz, they run near 875 and 885 Hz. No lowest key is set,
// since a tune takes its octaves from its note names.
const Instrument& lead = *new Instrument{.level = 0.3, .reverb = 0.2, .echo = 0.35, .patch = {.layers = {
    {.wave = Wave::square, .envelope = gated, .vibrato = {6.5, 0.009, 0.4}},
    buzz(0.35, gated, {1.006}, {}, 0.7),
    buzz(0.35, gated, {0.994}, {}, -0.7),
}, .tone = lowPass({6500, 3000, 0.25})}};

constexpr Envelope tine = held(0.002, 0.12, 0.1, 2.5);
// The two tremolos share a rate but have opposite depths, so one side swells while the other
// sinks. For an x on Dmaj7, keysFor() folds each tone separately into the octave above A3, giving
// keys 62, 66, 57 and 61, so the chords stay close together.
const Instrument& piano =
    *new Instrument{.level = 0.18, .reverb = 0.35, .echo = 0.15, .lowest = "A3", .patch = {.layers = {
    withTremolo({4.4, 0.25}, chime(1, tine, {0.999}, {1, {2, 0.6, 0.6}}, -0.5)),
    withTremolo({4.4, -0.25}, chime(1, tine, {1.001}, {1, {1.6, 0.5, 0.6}}, 0.5)),
    thump(0.2, struck(0.15), {7}),
}, .tone = highPass({150})}};

// A figure's 7 falls back to the octave on a plain triad: on E both 7 and 8 give key 88, so the
// busy pattern of the last section strikes that key twice running there.
const Instrument& glass =
    *new Instrument{.level = 0.15, .reverb = 0.4, .echo = 0.6, .lowest = "B4", .patch = {.layers = {
    chime(1, struck(0.35), {1}, {4, {1, 0.1, 0.12}}, -0.4),
}}};

// Each note starts at 0.94 of its pitch, about a semitone flat, and slides up to it.
const Instrument& whistle = *new Instrument{.level = 0.2, .reverb = 0.6, .echo = 0.4, .patch = {.layers = {
    withVibrato({5.5, 0.007, 0.7}, chime(1, held(0.03, 0.2, 0.7), {0.94, 1, 0.08}, {2, {0.6}})),
}}};

/// Two saws a little apart beat against each other; the sine keeps the bottom steady while they do.
constexpr Envelope droning = held(0.006, 0.03);
// At D2, about 73.4 Hz, the saws run near 146.0 and 147.7 Hz, an octave above the sine, and beat
// some 1.8 times a second.
const Instrument& bass = *new Instrument{.level = 0.31, .lowest = "A1", .patch = {.layers = {
    thump(1, droning, {1}),
    buzz(0.55, droning, {1.988}, lowPass({1500, 520, 0.4}, 1.6), -0.4),
    buzz(0.55, droning, {2.012}, lowPass({1500, 520, 0.4}, 1.6), 0.4),
}, .drive = 1.8}};

const Instrument& tightSnare = *new Instrument{.role = Role::drum, .level = 0.6, .reverb = 0.12, .patch = {.layers = {
    thump(0.8, struck(0.11), {380, 247, 0.02}),
    hiss(1, struck(0.15, 0.008), bandPass({3600}, 0.7)),
}, .drive = 2.5, .tone = lowPass({12000})}};

// Two sections use these chords with the tune below, so the two must keep the same number of bars,
// or readTune() throws.
constexpr std::string_view liftOffChords = "Dmaj7 Dmaj7 E E C#m7 C#m7 F#m7 F#m7";
constexpr std::string_view liftOff =
    "A5:3 F#5:3 C#5:2 r:2 F#5:2 A5:2 B5:2 | C#6:6 B5:2 A5:4 F#5:4 |"
    "G#5:3 E5:3 B4:2 r:2 E5:2 G#5:2 A5:2  | B5:10 A5:2 G#5:4 |"
    "G#5:3 E5:3 C#5:2 r:2 E5:2 G#5:2 B5:2 | C#6:6 B5:2 G#5:4 E5:4 |"
    "F#5:3 A5:3 C#6:2 B5:2 A5:2 E5:2 G#5:2 | F#5:12 r:4";

constexpr std::string_view orbit =
    "r:2 D5:2 F#5:2 D5:2 A5:4 F#5:4  | E5:2 F#5:4 D5:2 B4:6 r:2 |"
    "r:2 E5:2 G#5:2 E5:2 B5:4 G#5:4  | F#5:2 G#5:4 E5:2 C#5:6 r:2 |"
    "r:2 F#5:2 A5:2 F#5:2 C#6:4 A5:4 | B5:2 C#6:4 A5:2 F#5:4 A5:4 |"
    "B5:6 A5:6 E5:4                  | G#5:6 B5:6 r:4";

constexpr std::string_view weightless =
    "C#5:8 E5:4 F#5:4 | A5:12 r:4 | F#5:8 A5:4 C#6:4 | A5:12 r:4 |"
    "E5:8 A5:4 B5:4   | C#6:8 B5:4 A5:4 | B5:16 | G#5:8 r:8";

constexpr std::string_view breakKick = "x.........x.....|x.x.......x.....";
constexpr std::string_view breakSnare = "....x..o.o..x...|....x..o....x..o";
// Over Dmaj7 the second bar gives keys 38, 50, 45 and 38: the root in the octave above A1, then
// the octave and the fifth counted up from that root. The two dots cut the first note short;
// dashes would let it ring on to the 8.
constexpr std::string_view growl = "1-----1---1-----|1-------..8-5-1-";

} // namespace

// Four sections of eight chords make 32 bars, or 512 steps. The third lets the bass hold over a
// bar line: its second bar opens with dashes, so the first root lasts 26 steps. The riser is
// silent up to the fill, where it starts on the last bar's downbeat and so peaks near the start of
// the next section. Call this only after static initialisation, because the shared instruments are
// references bound at run time in another source file.
Score escapeVelocity() {
    return {.sound = &music4, .pump = 0.35, .hall = 1.7, .sections = {
        {liftOffChords, {{&lead, liftOff}}, {
            {&piano,      "x-----x---....o-|..x-----..x-----"},
            {&bass,       growl},
            {&kick,       breakKick},
            {&tightSnare, breakSnare, "....x..o.ox.xoxx"},
            {&hat,        "x.x.x.xox.x.x.xo"},
            {&crash,      everyFourBars},
        }},
        {"Bm7 Bm7 C#m7 C#m7 Dmaj7 Dmaj7 Esus4 E", {{&lead, orbit}}, {
            {&piano,      "x--x--x-..o-x---"},
            {&glass,      "1.5.7.5.8.5.7.3."},
            {&bass,       "1--1--1---1-8-1-"},
            {&kick,       "x.....x...x.....",                  "x.....x........."},
            {&tightSnare, "....x....o..x.o.|.o..x..o....x...", "....x...xx......"},
            {&hat,        "xoxoxoxoxoxoxoxo"},
            {&highTom,    tacet, "..........xx.x.."},
            {&lowTom,     tacet, "............x.xx"},
        }},
        {"F#m7 F#m7 Dmaj7 Dmaj7 A A Esus4 E", {{&whistle, weightless}}, {
            {&strings,    wholeBar},
            {&glass,      "1..5..8..5..3.5."},
            {&bass,       "1---------------|----------1-----", "1-1-1-1-1-1-...."},
            {&kick,       "x...............|......o...x.....", "x...x...x...x..."},
            {&tightSnare, "........x.......",                  "oooooxoxoxxxxxxx"},
            {&hat,        "x...o.o.x...o..o"},
            {&riser,      tacet, downbeat},
            {&crash,      everyFourBars},
        }},
        {liftOffChords, {{&lead, liftOff}, {&piano, liftOff, -1}}, {
            {&strings,    wholeBar},
            {&glass,      "1358753513587535"},
            {&bass,       growl},
            {&kick,       breakKick,  "x.x.....x.x....."},
            {&tightSnare, breakSnare, "....x.ox.o..xxox"},
            {&hat,        "xo.oxo.oxo.oxo.o"},
            {&openHat,    "..x...o...x...o."},
            {&crash,      everyFourBars},
        }},
    }};
}

} // namespace ember::sound
// clang-format on
