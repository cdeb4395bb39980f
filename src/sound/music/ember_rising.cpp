// "Ember Rising", the game's theme: a fanfare in D minor for brass and strings over a dance floor's pulse.

#include "assets/sounds.h"
#include "sound/music/kit.h"
#include "sound/music/tracks.h"

// clang-format off
namespace ember::sound {
namespace {

constexpr Envelope blown = held(0.02, 0.09, 0.75, 0.8);
constexpr Wobble lipVibrato{5.4, 0.006, 0.6};
// The two side layers stand half a percent above and below the note, at 442.2 and 437.8 Hz for an
// A4, and so beat 4.4 times a second. They go without the vibrato, so that the middle moves
// against them. The last layer sounds an octave lower.
const Instrument& brass = *new Instrument{.level = 0.44, .reverb = 0.35, .echo = 0.18, .patch = {.layers = {
    withVibrato(lipVibrato, buzz(1, blown, {0.98, 1, 0.05}, {})),
    buzz(0.45, blown, {1.005}, {}, -0.7),
    buzz(0.45, blown, {0.995}, {}, 0.7),
    withVibrato(lipVibrato, buzz(0.6, blown, {0.5}, {})),
}, .drive = 1, .tone = lowPass({700, 3400, 0.08}, 1.1)}};

const Instrument& bell = *new Instrument{.level = 0.28, .reverb = 0.5, .echo = 0.35, .patch = {.layers = {
    chime(1, struck(1.6), {1}, {3, {1.3, 0.2, 0.6}}, -0.2),
    thump(0.25, struck(0.6), {4}),
}}};

// The echo gets half of what is heard directly, and the desk sets it three steps behind. In the
// third section the echoes of steps 0, 3, 8 and 11 therefore land on the notes at 3, 6, 11 and 14.
const Instrument& ripple =
    *new Instrument{.level = 0.24, .reverb = 0.2, .echo = 0.5, .lowest = "A3", .patch = {.layers = {
    {.wave = Wave::square, .envelope = struck(0.3), .filter = lowPass({5000, 900, 0.14}, 2), .pan = 0.4},
}}};

const Instrument& bass = *new Instrument{.level = 0.38, .lowest = "G1", .patch = {.layers = {
    buzz(1, held(0.003, 0.02, 0.55, 0.4), {1}, lowPass({2400, 380, 0.13}, 2)),
}, .drive = 1.8}};

// Three bursts, each 0.01 seconds after the one before, on the left, on the right and in the
// middle. The first two are short, so that they stay apart, and the last carries the tail.
const Instrument& clap = *new Instrument{.role = Role::drum, .level = 0.62, .reverb = 0.45, .patch = {.layers = {
    hiss(0.8, struck(0.03), bandPass({1300}, 1.4), -0.4),
    hiss(0.8, struck(0.03), bandPass({1500}, 1.4), 0.4, 0.01),
    hiss(1, struck(0.25), bandPass({1400}), 0, 0.02),
}, .drive = 1.5}};

// Every section ends on an A chord, and there its tune takes C#, the chord's major third, where D
// minor has a C. It pulls towards the D on which the loop starts again.
constexpr std::string_view fanfare =
    "D5:3 A4:1 D5:2 E5:2 F5:4 A5:4 | F5:3 G5:1 F5:2 D5:2 Bb4:6 r:2 |"
    "C5:3 A4:1 C5:2 F5:2 A5:4 C6:4 | G5:3 A5:1 G5:2 F5:2 E5:6 r:2 |"
    "D5:3 A4:1 D5:2 E5:2 F5:4 A5:4 | Bb5:3 A5:1 Bb5:2 F5:2 D5:4 F5:4 |"
    "G5:3 A5:1 Bb5:4 D5:4 G5:4     | E5:6 C#5:2 A4:4 r:4";

constexpr std::string_view anthem =
    "F5:6 G5:2 Bb5:4 A5:2 Bb5:2 | C6:6 G5:2 E5:4 G5:4 |"
    "A5:6 G5:2 E5:4 C5:2 E5:2   | F5:4 E5:2 F5:2 D5:6 r:2 |"
    "F5:6 G5:2 Bb5:4 A5:2 Bb5:2 | C6:6 D6:2 C6:4 G5:4 |"
    "A5:12 G5:2 F5:2            | E5:4 A5:4 C#6:6 r:2";

constexpr std::string_view lull =
    "G5:3 D5:1 G5:2 A5:2 Bb5:4 D6:4 | A5:6 F5:2 D5:8 | F5:3 D5:1 F5:2 Bb5:2 D6:4 A5:4 | A5:6 E5:2 C#5:8";

// The last bar strikes at steps 0, 3, 6 and 8 and rests from step 12, as do the second patterns of
// the bass and the kick in its section. Change them together, or the closing hits come apart.
constexpr std::string_view climb =
    "Bb4:3 F4:1 Bb4:2 C5:2 D5:8 | C5:3 G4:1 C5:2 D5:2 E5:8 | D5:3 A4:1 D5:4 E5:8 | E5:3 E5:3 C#5:2 A4:4 r:4";

// The dip after a kick lasts two steps and 5 milliseconds, so with four steps between kicks the
// pitched instruments are back at full level before the next.
constexpr std::string_view fourOnTheFloor = "x...x...x...x...";

} // namespace

Score emberRising() {
    // At a kick of strength 1 the pump takes the pitched instruments down to 1 - 0.4 = 0.6 of
    // their level. Echoes and reverb are added after the dip and ring on through it.
    return {.sound = &music2, .pump = 0.4, .hall = 1.9, .sections = {
        {"Dm Bb F C Dm Bb Gm A", {{&brass, fanfare}}, {
            {&strings, wholeBar},
            {&bass,    "1-111-111-111-81"},
            {&kick,    fourOnTheFloor},
            {&clap,    "....x.......x..."},
            {&hat,     "o.x.o.x.o.x.o.xo"},
            {&highTom, tacet, "..........x.xx.."},
            {&lowTom,  tacet, "...........x..xx"},
            {&crash,   everyFourBars},
        }},
        {"Bb C Am Dm Bb C F A", {{&brass, anthem}, {&bell, anthem}}, {
            {&strings, wholeBar},
            {&ripple,  "1358531358531585"},
            {&bass,    "1-8-1-8-1-8-1-88"},
            {&kick,    fourOnTheFloor},
            {&clap,    "....x.......x..."},
            {&snare,   "....o.......o...", "....o...o.ooxoxx"},
            {&hat,     "xo.oxo.oxo.oxo.o"},
            {&openHat, "..x...x...x...x."},
            {&crash,   everyFourBars},
        }},
        {"Gm Dm Bbmaj7 A", {{&bell, lull}}, {
            {&strings, wholeBar},
            {&ripple,  "1..5..8.1..5..3."},
            {&bass,    "1---------1-5---"},
            {&kick,    "x.........o....."},
            {&hat,     "..o...o...o...o."},
            {&crash,   everyFourBars},
        }},
        {"Bb C Asus4 A", {{&brass, climb}}, {
            {&strings, wholeBar},
            {&ripple,  "1358135813581358"},
            {&bass,    "1-1-1-1-1-1-1-1-", "1--1--1-1---...."},
            {&kick,    fourOnTheFloor,     "x..x..x.x......."},
            {&snare,   "o..oo.o.o..oo.oo", "xooxooxoxoooxxxx"},
            {&hat,     "..x...x...x...x."},
            {&riser,   tacet,              "...x............"},
        }},
    }};
}

} // namespace ember::sound
// clang-format on
