// "Bamboo Rain": a slow, swung beat in G minor for zither, flute and temple drums.

#include "assets/sounds.h"
#include "sound/music/kit.h"
#include "sound/music/tracks.h"

// clang-format off
namespace ember::sound {
namespace {

/// A silk string starts sharp and settles.
Instrument zitherAt(double level, double pan) {
    // Multiples of the note's own pitch, which the desk hands to a pitched instrument: an A4
    // starts at 440 x 1.012 = 445.3 Hz and comes down to 440 within 0.07 seconds. Both chimes
    // below share the sweep, so that they bend together.
    constexpr Sweep settling{1.012, 1, 0.07};
    return {.level = level, .reverb = 0.35, .echo = 0.15, .lowest = "Eb3", .patch = {.layers = {
        chime(1, struck(1.2), settling, {3, {2.2, 0.3, 0.3}}, pan),
        chime(0.6, struck(0.7), settling, {1, {3, 0.8, 0.25}}, pan),
        hiss(0.3, struck(0.02), bandPass({3200}, 2), pan),
    }, .tone = highPass({120})}};
}

// Never freed, since scores point at the instruments and a tape keeps its score for as long as it
// lives. The desk also tells instruments apart by address, so the two zithers never share a take,
// even for the same key and length.
const Instrument& zither = *new Instrument(zitherAt(0.48, -0.2));
const Instrument& farZither = *new Instrument(zitherAt(0.28, 0.55));

constexpr Envelope breathed = held(0.05, 0.12, 0.8);
// The second layer is the third harmonic of the first: 3 x 0.955 = 2.865, rising to 3 over the
// same 0.09 seconds. Change the sweep or the vibrato of one and the other must follow, or the
// overtone drifts away from its note.
const Instrument& flute = *new Instrument{.level = 0.3, .reverb = 0.55, .echo = 0.22, .patch = {.layers = {
    withVibrato({5, 0.012, 0.8}, chime(1, breathed, {0.955, 1, 0.09}, {1, {1.1, 0.6, 0.2}})),
    withVibrato({5, 0.012, 0.8}, thump(0.14, breathed, {2.865, 3, 0.09})),
    hiss(0.26, held(0.015, 0.1, 0.3, 0.4), bandPass({2400}, 1.5)),
}}};

const Instrument& bass = *new Instrument{.level = 0.26, .lowest = "G1", .patch = {.layers = {
    chime(1, held(0.005, 0.05, 0.5, 1.6), {1.25, 1, 0.03}, {2, {1.6, 0.7, 0.25}}),
}, .drive = 2}};

// The desk plays drums with a base pitch of 1, so the pitches of a drum are plain hertz: this one
// falls from 135 to 78.
const Instrument& templeDrum = *new Instrument{.role = Role::drum, .level = 0.52, .reverb = 0.45, .patch = {.layers = {
    chime(1, struck(0.7), {135, 78, 0.09}, {1.59, {1.6, 0.2, 0.2}}),
    hiss(0.7, struck(0.18), lowPass({1700, 350, 0.1})),
}, .drive = 2}};

const Instrument& woodBlock = *new Instrument{.role = Role::drum, .level = 0.34, .reverb = 0.4, .patch = {.layers = {
    chime(1, struck(0.09), {1175}, {1.6, {1.2, 0.1, 0.02}}, -0.55),
}}};

const Instrument& shaker = *new Instrument{.role = Role::drum, .level = 0.24, .patch = {.layers = {
    hiss(1, swell(0.012, 0.1), bandPass({6500}, 1.6), 0.45),
}}};

const Instrument& gong = *new Instrument{.role = Role::drum, .level = 0.3, .reverb = 0.4, .patch = {.layers = {
    chime(1, swell(0.005, 4.5), {98}, {2.42, {3, 1, 3}}, -0.4),
    chime(0.6, swell(0.25, 4), {294}, {1.38, {1, 3.5, 1}}, 0.4),
    hiss(0.2, swell(0.3, 3), bandPass({3000}, 2)),
}}};

// The number after a colon is a length in steps, and each bar adds up to 16: the first is 2 + 1 +
// 1 + 2 + 2 + 3 + 1 + 2 + 2. A tune has as many bars as its section has chords, here four.
constexpr std::string_view raindrops =
    "G4:2 D5:1 G4:1 Bb4:2 C5:2 D5:3 F5:1 D5:2 C5:2   | Bb4:2 G4:1 F4:1 G4:4 r:2 D4:2 F4:2 G4:2 |"
    "G4:2 Eb5:1 G4:1 Bb4:2 C5:2 D5:3 G5:1 D5:2 Bb4:2 | C5:2 A4:1 F4:1 C5:4 r:2 F5:2 D5:2 C5:2";

constexpr std::string_view air =
    "D5:6 F5:1 G5:9               | Bb5:3 G5:1 F5:2 G5:2 D5:6 r:2 |"
    "Eb5:4 G5:3 Bb5:5 G5:4        | F5:3 G5:1 F5:2 D5:2 C5:6 r:2 |"
    "D5:6 F5:1 G5:9               | Bb5:3 C6:1 D6:6 C6:2 Bb5:4 |"
    "C6:4 G5:3 F5:1 Eb5:4 G5:4    | F5:3 D5:1 C5:2 F5:2 D5:6 r:2";

constexpr std::string_view duel =
    "C5:1 C5:1 G5:2 C5:1 Eb5:2 F5:1 G5:2 Bb5:2 G5:2 F5:2 | D5:1 D5:1 G5:2 D5:1 F5:2 D5:1 Bb4:2 C5:2 D5:4 |"
    "C5:1 C5:1 G5:2 C5:1 Eb5:2 F5:1 G5:2 Bb5:2 C6:4      | D6:1 C6:1 A5:1 G5:1 A5:2 F5:2 D5:2 C5:2 D5:4";

constexpr std::string_view clearing =
    "Bb5:6 C6:2 D6:4 Bb5:4 | C6:6 A5:2 F5:4 A5:4 | G5:3 Bb5:1 G5:2 F5:2 G5:8 | A5:4 F5:3 G5:1 D5:6 r:2";

// Two bars, whose notes at steps 0, 7 and 10 fall on the kicks of `stomp`. Step 7 is odd, so the
// swing delays both alike; move one pattern and the other should move with it.
constexpr std::string_view lope = "1-----.1..1---5-|1-----.1..8-7-5-";
constexpr std::string_view stomp = "x......x..x.....|x......x..x..o..";

} // namespace

Score bambooRain() {
    // No tempo is given: the desk divides the length of `music3` by the number of steps, so an
    // added bar makes the whole track quicker. The swing shifts odd steps only, step 7 to 7.22 for
    // example. The pump acts only at kicks, so the first and third sections, which have none, stay
    // level.
    return {.sound = &music3, .swing = 0.22, .pump = 0.2, .hall = 2.2, .sections = {
        {"Gm7 Gm7 Ebmaj7 F", {{&zither, raindrops}}, {
            {&strings,    "o---------------"},
            {&bass,       "1---------1-----"},
            {&templeDrum, "x..o..x...x.o...", "x..o..x.x.xoxoxx"},
            {&woodBlock,  "....x..o....x..o"},
            {&shaker,     "x.oox.oox.oox.oo"},
            {&gong,       everyFourBars},
        }},
        {"Gm7 Gm7 Ebmaj7 F Gm7 Gm7 Cm7 Dm7", {{&flute, air}}, {
            {&farZither,  "1..5..8.5..7.5..|1..5..8...3.5.8."},
            {&strings,    "o---------------"},
            {&bass,       lope},
            {&kick,       stomp},
            {&snare,      "....x.......x...", "....x.......x.oo"},
            {&shaker,     "xoxoxoxoxoxoxoxo"},
            {&woodBlock,  "................|.........o.x..x."},
            {&templeDrum, tacet,              "........x.xx..x."},
        }},
        {"Cm7 Gm7 Cm7 Dm7", {{&zither, duel}}, {
            {&farZither,  "..x...o...x...o."},
            {&bass,       "1--1--1-..1-5-7-"},
            {&templeDrum, "x..x..x.o.x.o.oo", "x.xox.xoxoxoxxxx"},
            {&snare,      "....o.......x..."},
            {&woodBlock,  "..x..x..x..o.x.o"},
            {&hat,        "x.o.x.o.x.o.x.oo"},
        }},
        {"Ebmaj7 F Gm7 Dm7", {{&flute, clearing}, {&farZither, clearing, -1}}, {
            {&strings,    wholeBar},
            {&bass,       lope},
            {&kick,       stomp},
            {&snare,      "....x..o....x...", "....x..o....xoxo"},
            {&templeDrum, "......o.......oo"},
            {&shaker,     "xoxoxoxoxoxoxoxo"},
            {&openHat,    "..o.......x....."},
            {&crash,      everyFourBars},
        }},
    }};
}

} // namespace ember::sound
// clang-format on
