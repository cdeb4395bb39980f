// Fists and feet. These are heard hundreds of times a match, so they are short and hold no pitch that could nag.
// A blow that lands is a thump for weight, a band of noise for flesh and a snap of treble for the moment of contact.

#include "assets/sounds.h"
#include "sound/effects/effect.h"

// clang-format off
namespace ember::sound {

std::vector<Effect> blows() {
    using namespace loudness;
    return {
        // A jab: dry and high.
        {.sound = &soundHit1, .peak = firm, .reverb = 0.1, .patch = {.layers = {
            thump(0.55, struck(0.17, 0.008), {330, 105, 0.05}),
            hiss(1.2, struck(0.2, 0.022), bandPass({2100, 800, 0.07}, 1.1)),
            hiss(0.5, struck(0.04), highPass({3500})),
        }, .drive = 4.5, .tone = lowPass({9000})}},
        // A blow to the body: rounder, with a second slap of cloth.
        {.sound = &soundHit2, .peak = firm, .reverb = 0.1, .patch = {.layers = {
            thump(0.6, struck(0.22, 0.012), {250, 76, 0.07}),
            hiss(1.3, struck(0.24, 0.028), bandPass({1100, 380, 0.09}, 1.2)),
            hiss(0.6, struck(0.08), bandPass({2600}), 0.2, 0.016),
        }, .drive = 5, .tone = lowPass({7500})}},
        // A knock-back: a crack, and the air that the body drags away.
        {.sound = &soundHit3, .peak = loud, .reverb = 0.2, .patch = {.layers = {
            thump(0.6, struck(0.36, 0.02), {300, 60, 0.1}),
            hiss(1.3, struck(0.32, 0.035), bandPass({3000, 480, 0.12})),
            sparks(0.9, struck(0.16), {1500}, bandPass({2200})),
            hiss(0.25, swell(0.06, 0.5), bandPass({900, 3200, 0.35}, 2.5), -0.3, 0.03),
        }, .drive = 4.5, .tone = lowPass({9000})}},
        // A slam: two impacts in quick succession, the second deeper.
        {.sound = &soundHit4, .peak = loud, .reverb = 0.25, .patch = {.layers = {
            thump(0.7, struck(0.08), {380, 140, 0.03}),
            hiss(1, struck(0.07), bandPass({2400}, 0.8)),
            thump(0.7, struck(0.5, 0.035), {190, 46, 0.14}, 0.035),
            hiss(1.2, struck(0.45, 0.03), lowPass({4200, 350, 0.3}, 1.2), -0.4, 0.035),
            hiss(1.2, struck(0.45, 0.03), lowPass({3600, 300, 0.3}, 1.2), 0.4, 0.035),
        }, .drive = 5, .tone = lowPass({8000})}},

        {.sound = &soundMiss1, .peak = faint, .patch = {.layers = {
            hiss(1, swell(0.04, 0.16), bandPass({900, 2900, 0.1}, 2.2)),
        }, .tone = lowPass({6000})}},
        {.sound = &soundMiss2, .peak = faint, .patch = {.layers = {
            hiss(1, swell(0.07, 0.22), bandPass({2400, 550, 0.22}, 2.5), -0.2),
            hiss(0.5, swell(0.08, 0.18), bandPass({420}, 1.5), 0.2),
        }, .tone = lowPass({5000})}},
        {.sound = &soundMiss3, .peak = faint, .patch = {.layers = {
            withTremolo({26, 0.5}, hiss(1, swell(0.11, 0.26), bandPass({280, 1300, 0.22}, 2.5), 0.2)),
            hiss(0.5, swell(0.06, 0.2), bandPass({1900, 700, 0.2}, 2), -0.3, 0.08),
        }, .tone = lowPass({4000})}},

        // Forearm on forearm: a hard, hollow knock without a hit's weight.
        {.sound = &soundBlock, .peak = firm, .reverb = 0.12, .patch = {.layers = {
            chime(1, struck(0.19, 0.008), {620, 520, 0.02}, {1.47, {3, 0.6, 0.08}}),
            hiss(0.9, struck(0.06), bandPass({3200}, 2)),
            thump(0.5, struck(0.08), {260, 170, 0.03}),
        }, .drive = 2.5}},

        // The reward for a full chain, heard over its last blow: three rising glints.
        {.sound = &soundCombo, .peak = soft, .reverb = 0.35, .patch = {.layers = {
            chime(0.7, struck(0.35), {784}, {2, {2.2, 0.5, 0.2}}, -0.5, 0.05),
            chime(0.8, struck(0.4), {1175}, {2, {2, 0.4, 0.2}}, 0.5, 0.11),
            chime(1, struck(0.8), {1568}, {2, {1.6, 0.3, 0.3}}, 0, 0.17),
            hiss(0.25, swell(0.16, 0.5), bandPass({2500, 8000, 0.3}, 2)),
        }}},
    };
}

} // namespace ember::sound
// clang-format on
