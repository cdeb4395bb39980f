// "Iron Gate": hard rock in E minor. Two guitars and a bass on one riff, and a third guitar singing over them.

#include "assets/sounds.h"
#include "sound/music/kit.h"
#include "sound/music/tracks.h"

// clang-format off
namespace ember::sound {
namespace {

/// Root and fifth, played once for each ear.
Instrument powerChords(double level, Envelope pick, Sweep brightness) {
    // The fifth is part of the patch, at 1.499 and 1.501 times the note, so figures for these
    // guitars use 1; an x would add a fifth to each tone of the chord. play() drives the mixed
    // layers and not each by itself, so root and fifth distort together, and the low pass follows
    // the drive to dull the overtones it adds.
    return {.level = level, .reverb = 0.08, .lowest = "E2", .patch = {.layers = {
        buzz(1, pick, {0.998}, bandPass(brightness, 0.6), -1),
        buzz(0.8, pick, {1.499}, bandPass(brightness, 0.6), -1),
        buzz(1, pick, {1.002}, bandPass(brightness, 0.6), 1),
        buzz(0.8, pick, {1.501}, bandPass(brightness, 0.6), 1),
    }, .drive = 14, .tone = lowPass({3200}, 1.1)}};
}

const Instrument& guitar = *new Instrument(powerChords(0.29, held(0.003, 0.03, 0.4), {1400, 800, 0.4}));
// The filter closes much further than the open guitar's, from 1200 down to 250 Hz. In the verse
// the two figures interlock, one resting where the other strikes.
const Instrument& mutedGuitar = *new Instrument(powerChords(0.28, held(0.002, 0.02, 0.02, 0.22), {1200, 250, 0.08}));

constexpr Envelope singing = held(0.006, 0.06, 0.6);
constexpr Wobble fingerVibrato{5.8, 0.011, 0.5};
// Both layers bend up by the same ratio, 0.96 to 1 and 0.48 to 0.5, and share one vibrato, so the
// sine stays exactly an octave below the saw throughout. With differing values the two would drift
// apart during the bend.
const Instrument& lead = *new Instrument{.level = 0.23, .reverb = 0.25, .echo = 0.28, .patch = {.layers = {
    withVibrato(fingerVibrato, buzz(1, singing, {0.96, 1, 0.05}, lowPass({3200}, 1.5))),
    withVibrato(fingerVibrato, thump(0.35, singing, {0.48, 0.5, 0.05})),
}, .drive = 5, .tone = lowPass({4000})}};

// Here the sine lies above the saw: at E1, about 41 Hz, it adds weight at 82 Hz.
const Instrument& bass = *new Instrument{.level = 0.28, .lowest = "E1", .patch = {.layers = {
    buzz(1, held(0.003, 0.02, 0.6, 0.6), {1}, lowPass({2000, 520, 0.14}, 1.3)),
    thump(0.5, held(0.003, 0.02, 0.7), {2}),
}, .drive = 2}};

constexpr Wobble rotary{6.4, 0.3};
// One layer wavers in loudness and the other in pitch, at the same rate of 6.4. With B3 as the
// lowest key, an x on Em gives keys 64, 67 and 59, and on C it gives 60, 64 and 67, so only one
// key moves between the two chords.
const Instrument& organ = *new Instrument{.level = 0.1, .reverb = 0.3, .lowest = "B3", .patch = {.layers = {
    withTremolo(rotary, chime(1, held(0.008, 0.05), {1}, {2, {0.9}}, -0.5)),
    withVibrato({6.4, 0.004}, chime(0.7, held(0.008, 0.05), {2}, {1, {0.8}}, 0.5)),
}}};

// Four bars, which the bass plays an octave lower than written: E2, key 40, becomes key 28, the
// bottom of its range.
constexpr std::string_view riff =
    "E2:3 E2:3 B2:2 r:1 A2:3 G2:2 A2:2 | E2:3 E2:3 D3:2 r:1 B2:3 A2:2 G2:2 |"
    "E2:3 E2:3 B2:2 r:1 A2:3 G2:2 A2:2 | D3:3 D3:3 D3:2 A2:3 A2:3 D3:2";

constexpr std::string_view verse =
    "r:2 B4:2 D5:2 E5:4 E5:2 D5:2 E5:2 | G5:3 E5:3 D5:2 B4:6 r:2 |"
    "r:2 C5:2 D5:2 E5:4 E5:2 G5:2 E5:2 | A5:3 F#5:3 E5:2 D5:6 r:2 |"
    "r:2 B4:2 D5:2 E5:4 E5:2 D5:2 E5:2 | G5:3 B5:3 A5:2 G5:6 E5:2 |"
    "A5:3 E5:3 D5:2 C5:4 E5:4          | F#5:6 D#5:2 B4:6 r:2";

constexpr std::string_view chorus =
    "G5:6 E5:2 G5:4 C6:4           | A5:6 F#5:2 D5:4 A5:4 |"
    "B5:3 G5:3 A5:2 D5:4 G5:2 A5:2 | B5:12 r:4 |"
    "G5:6 E5:2 G5:4 C6:4           | D6:6 C6:2 A5:4 F#5:4 |"
    "B5:3 F#5:3 A5:2 B5:4 D#5:4    | E5:14 r:2";

// The runs of single steps spell out the chords beneath them, C in bars five and six and B with
// its seventh in bar seven, so a change to the section's chords needs new notes here.
constexpr std::string_view solo =
    "A4:6 C5:2 E5:8 | D5:2 C5:2 B4:2 C5:2 A4:6 r:2 |"
    "G4:6 B4:2 E5:8 | F#5:2 G5:2 F#5:2 D5:2 E5:6 r:2 |"
    "C5:1 E5:1 G5:1 E5:1 C5:1 E5:1 G5:1 E5:1 C6:4 G5:4     | E5:1 G5:1 C6:1 G5:1 E5:1 G5:1 C6:1 G5:1 B5:2 A5:2 G5:4 |"
    "B4:1 D#5:1 F#5:1 D#5:1 B4:1 D#5:1 F#5:1 A5:1 B5:8     | A5:2 G5:2 F#5:2 E5:2 D#5:4 B4:4";

} // namespace

// The first section has four bars and the others eight, 28 in all. The chord names of the first
// only set its number of bars, because its pitched parts are tunes and its figures are all drums.
// A fill of tacet silences a part in the last bar; an empty fill would leave the pattern running.
// In the chorus the crash has a two-bar pattern of its own, so it falls twice as often as
// everyFourBars would place it.
Score ironGate() {
    return {.sound = &music1, .pump = 0.15, .hall = 1.2, .sections = {
        {"Em Em Em D", {{&guitar, riff}, {&bass, riff, -1}}, {
            {&kick,        "x..x..x..x....x.", "x..x..x.x......."},
            {&snare,       "....x.......x...", "....x...x.xxxxxx"},
            {&openHat,     "x...x...x...x..."},
            {&crash,       everyFourBars},
        }},
        {"Em Em C D Em Em Am B", {{&lead, verse}}, {
            {&guitar,      "1--...........1-|......1-........", "1--1--1-1-------"},
            {&mutedGuitar, "....1.111.111...|1.111...1.111.11", tacet},
            {&bass,        "1-1-1-1-1-1-1-8-", "1--1--1-1---5-8-"},
            {&kick,        "x.....x.x.....x.|x.x...x.x.......", "x..x..x........."},
            {&snare,       "....x.......x...", "....x...xx......"},
            {&hat,         "x.o.x.o.x.o.x.o.", "x.o.x.o........."},
            {&highTom,     tacet,              "..........xxx..."},
            {&lowTom,      tacet,              ".............xxx"},
            {&crash,       everyFourBars},
        }},
        {"C D G Em C D B Em", {{&lead, chorus}}, {
            {&guitar,      "1-----1-----1-1-"},
            {&organ,       wholeBar},
            {&bass,        "1-1-8-1-1-8-5-1-"},
            {&kick,        "x.x...x.x.x...x.", "x.x...x.x......."},
            {&snare,       "....x.......x...", "....x..ox.xox.xx"},
            {&openHat,     "x.o.x.o.x.o.x.o."},
            {&crash,       "x...............|................"},
        }},
        {"Am Am Em Em C C B B", {{&lead, solo}}, {
            {&mutedGuitar, "1.11.11.1.11.11.", "1111111111111111"},
            {&organ,       "x-----x---------"},
            {&bass,        "1-----1---1-5-8-", "1-1-1-1-1-1-1-1-"},
            {&kick,        "x.....x...x.....", "x...x...x...x..."},
            {&snare,       "........x.......", "ooooxoxo....xxxx"},
            {&hat,         "x.o.x.o.x.o.x.oo", tacet},
            {&highTom,     tacet,              "........xx......"},
            {&lowTom,      "..............o.", "..........xx...."},
            {&crash,       everyFourBars},
        }},
    }};
}

} // namespace ember::sound
// clang-format on
