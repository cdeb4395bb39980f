// Energy let loose: ki blasts, and the wind-ups and launches of the specials.

#include "assets/sounds.h"
#include "sound/effects/effect.h"

// clang-format off
namespace ember::sound {

std::vector<Effect> blasts() {
    using namespace loudness;
    constexpr Envelope windUp = swell(0.55, 0.9, 0.7);
    constexpr Envelope roar = swell(0.02, 1.5, 0.75);
    return {
        // Fired four times a second, so it is more breath than tone.
        {.sound = &soundKi, .peak = soft, .reverb = 0.12, .patch = {.layers = {
            chime(0.8, struck(0.26, 0.015), {1500, 230, 0.17}, {0.5, {2.5, 0.5, 0.15}}),
            hiss(1, swell(0.008, 0.28), bandPass({4200, 700, 0.2}, 2)),
            thump(0.5, struck(0.1), {240, 110, 0.05}),
        }, .drive = 1.8}},
        {.sound = &soundKiExplotion, .peak = firm, .reverb = 0.15, .patch = {.layers = {
            thump(0.7, struck(0.32), {180, 55, 0.12}),
            hiss(1, swell(0.004, 0.6, 0.03), lowPass({5000, 380, 0.35}), -0.5),
            hiss(1, swell(0.004, 0.6, 0.03), lowPass({4300, 450, 0.35}), 0.5),
            sparks(0.5, swell(0.04, 0.65), {900, 150, 0.4}, bandPass({3400}, 1.5)),
        }, .drive = 3, .tone = lowPass({8500})}},

        // A whine that climbs for as long as the longest wind-up lasts.
        {.sound = &soundLumo, .peak = soft, .reverb = 0.2, .patch = {.layers = {
            withTremolo({15, 0.5}, chime(0.8, windUp, {190, 980, 1.7}, {1.5, {0.6, 1.8, 1.2}})),
            buzz(0.7, windUp, {62, 196, 1.7}, lowPass({300, 3200, 1.5}, 3), -0.6),
            buzz(0.7, windUp, {63, 199, 1.7}, lowPass({300, 3000, 1.5}, 3), 0.6),
            hiss(0.6, windUp, bandPass({500, 5200, 1.6}, 4)),
        }, .drive = 1.5}},
        {.sound = &soundLumoHold, .peak = firm, .reverb = 0.15, .patch = {.layers = {
            thump(1.3, struck(0.5, 0.03), {230, 48, 0.18}),
            hiss(1, struck(0.4), bandPass({5000, 1200, 0.25})),
            withTremolo({23, 0.3}, hiss(1.1, roar, lowPass({3800, 900, 1.5}, 1.5), -0.7)),
            withTremolo({19, 0.3}, hiss(1.1, roar, lowPass({3300, 800, 1.5}, 1.5), 0.7)),
            withVibrato({9, 0.03}, buzz(0.6, roar, {130, 73, 0.9}, lowPass({2400, 700, 1.4}, 2))),
            withVibrato({27, 0.04}, chime(0.2, roar, {1300, 520, 1.4}, {0.5, {1.5}})),
        }, .drive = 3, .tone = lowPass({8000})}},
        // A cannon shot, and the ball throbbing away into the distance.
        {.sound = &soundBigBang, .peak = loud, .reverb = 0.25, .patch = {.layers = {
            thump(0.75, struck(1, 0.06), {260, 38, 0.3}),
            hiss(1.2, struck(1.1, 0.05), lowPass({6000, 350, 0.9}), -0.6),
            hiss(1.2, struck(1.1, 0.05), lowPass({5200, 400, 0.9}), 0.6),
            withTremolo({11, 0.8}, buzz(0.7, swell(0.05, 1.7, 0.2), {520, 85, 1}, lowPass({3000, 500, 1}, 3))),
        }, .drive = 4, .tone = lowPass({8000})}},

        // The glint with which the world holds its breath for a close-up.
        {.sound = &soundSpecialStart, .peak = soft, .reverb = 0.35, .patch = {.layers = {
            chime(0.7, struck(0.9), {1760}, {1.41, {1.8, 0.3, 0.4}}, -0.4),
            chime(0.6, struck(0.8), {2637}, {1.19, {1.2, 0.2, 0.4}}, 0.4, 0.03),
            hiss(0.6, struck(0.45), bandPass({3000, 9000, 0.2}, 2)),
            thump(0.8, struck(0.45), {160, 65, 0.15}),
        }, .drive = 1.5}},
        {.sound = &soundSpecialRelease, .peak = firm, .reverb = 0.25, .patch = {.layers = {
            thump(0.9, struck(0.5), {200, 55, 0.2}),
            buzz(0.7, struck(0.8, 0.05), {880, 110, 0.5}, lowPass({6000, 600, 0.5}, 4)),
            hiss(1, struck(0.8, 0.05), bandPass({6000, 500, 0.6}, 1.5)),
        }, .drive = 2.5}},
    };
}

} // namespace ember::sound
// clang-format on
