/*
 * Builds the drums, the riser and the strings that the scores share, each as layers that play()
 * mixes, drives and filters. The references are bound during static initialisation and their
 * objects are never deleted, so a note may keep a pointer to one for good. Drum notes have no key,
 * so the pitches in the drum patches are plain hertz.
 */
#include "sound/music/kit.h"

// clang-format off
namespace ember::sound {
namespace {

// The pitch drops from 1.7 times `hertz` to `hertz` itself, so the high tom falls from 280.5 to
// 165. The noise of the stroke shares the tone's pan.
Instrument tom(double hertz, double pan) {
    return {.role = Role::drum, .level = 0.42, .reverb = 0.2, .patch = {.layers = {
        chime(1, struck(0.45), {hertz * 1.7, hertz, 0.1}, {1.6, {1, 0.1, 0.1}}, pan),
        hiss(0.4, struck(0.06), bandPass({1800}), pan),
    }, .drive = 1.5}};
}

constexpr Envelope bowed = held(0.14, 0.35);

} // namespace

const Instrument& kick = *new Instrument{.role = Role::kick, .level = 0.62, .patch = {.layers = {
    thump(1, struck(0.24, 0.025), {210, 54, 0.06}),
    hiss(0.4, struck(0.025), bandPass({3000})),
}, .drive = 1.8}};

const Instrument& snare = *new Instrument{.role = Role::drum, .level = 0.68, .reverb = 0.25, .patch = {.layers = {
    thump(0.8, struck(0.16), {290, 185, 0.03}),
    hiss(1, struck(0.26, 0.01), bandPass({2400}, 0.6), -0.2),
    hiss(0.5, struck(0.2), highPass({5000}), 0.3),
}, .drive = 2, .tone = lowPass({11000})}};

const Instrument& hat = *new Instrument{.role = Role::drum, .level = 0.34, .patch = {.layers = {
    hiss(1, struck(0.08), bandPass({9500}, 1.5), 0.35),
    chime(0.3, struck(0.05), {7100}, {0.37, {4}}, 0.35),
}, .tone = highPass({6000})}};

const Instrument& openHat = *new Instrument{.role = Role::drum, .level = 0.24, .reverb = 0.1, .patch = {.layers = {
    hiss(1, struck(0.35, 0.02), bandPass({8500}, 1.5), -0.3),
    chime(0.25, struck(0.3), {6300}, {0.41, {4}}, -0.3),
}, .tone = highPass({5000})}};

// The two noise bands move in opposite directions, one rising and one falling, so the sides keep
// changing against each other.
const Instrument& crash = *new Instrument{.role = Role::drum, .level = 0.27, .reverb = 0.2, .patch = {.layers = {
    hiss(1, struck(2.4), bandPass({5200, 7500, 1}, 0.9), -0.7),
    hiss(1, struck(2.2), bandPass({6800, 5000, 1}, 0.9), 0.7),
    chime(0.2, struck(1.4), {3730}, {0.283, {9}}),
}, .tone = highPass({2000})}};

const Instrument& highTom = *new Instrument(tom(165, -0.4));
const Instrument& lowTom = *new Instrument(tom(105, 0.4));

const Instrument& riser = *new Instrument{.role = Role::drum, .level = 0.2, .reverb = 0.4, .patch = {.layers = {
    hiss(1, swell(1.5, 0.6), bandPass({300, 8000, 2.6}, 2), -0.6),
    hiss(1, swell(1.5, 0.6), bandPass({400, 9000, 2.6}, 2), 0.6),
}}};

// The vibratos run at 4.7 and 5.3, so the two sides drift in and out of step.
const Instrument& strings = *new Instrument{.level = 0.12, .reverb = 0.5, .lowest = "G3", .patch = {.layers = {
    withVibrato({4.7, 0.002}, buzz(1, bowed, {0.996}, {}, -0.8)),
    withVibrato({5.3, 0.002}, buzz(1, bowed, {1.004}, {}, 0.8)),
    buzz(0.5, bowed, {2.001}, {}),
}, .tone = lowPass({2600})}};

} // namespace ember::sound
// clang-format on
