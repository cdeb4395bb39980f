// Bodies that leap, land, vanish and fall, and the click of a button.

#include "assets/sounds.h"
#include "sound/effects/effect.h"

// clang-format off
namespace ember::sound {

std::vector<Effect> movements() {
    using namespace loudness;
    return {
        {.sound = &soundJump, .peak = faint, .patch = {.layers = {
            hiss(0.7, struck(0.05), bandPass({900})),
            thump(0.6, swell(0.008, 0.2), {150, 420, 0.16}),
            hiss(1, swell(0.05, 0.22), bandPass({500, 2200, 0.2}, 1.8)),
        }, .tone = lowPass({6000})}},
        // One foot, then the other.
        {.sound = &soundGrounded, .peak = soft, .patch = {.layers = {
            thump(1, struck(0.11), {170, 70, 0.04}),
            hiss(0.9, struck(0.08), lowPass({1800, 500, 0.05})),
            hiss(0.6, struck(0.11), bandPass({1300, 700, 0.08}), 0.2, 0.03),
        }, .drive = 1.5}},
        // A crater, and the grit that rains back into it.
        {.sound = &soundHitToGround, .peak = loud, .reverb = 0.2, .patch = {.layers = {
            thump(0.65, struck(0.6, 0.03), {140, 42, 0.16}),
            hiss(1.3, struck(0.7, 0.03), lowPass({2200, 220, 0.3})),
            sparks(0.6, swell(0.05, 1.1), {700, 60, 0.7}, bandPass({1500}, 2), -0.6),
            sparks(0.5, swell(0.1, 1), {500, 50, 0.7}, bandPass({2700}, 2), 0.6),
        }, .drive = 3.5, .tone = lowPass({7000})}},
        // The body drops, bounces once, and a gong closes the match.
        {.sound = &soundDead, .peak = firm, .reverb = 0.3, .patch = {.layers = {
            thump(1, struck(0.7, 0.03), {120, 40, 0.25}),
            hiss(1, struck(0.35), lowPass({1600, 200, 0.2})),
            thump(0.5, struck(0.3), {130, 55, 0.08}, 0.21),
            hiss(0.4, struck(0.2), lowPass({1100, 300, 0.1}), 0, 0.21),
            chime(0.45, swell(0.01, 2.6), {150, 146, 1}, {1.41, {4, 1.2, 1.5}}, -0.4),
            chime(0.3, swell(0.08, 2.4), {223, 219, 1}, {2.37, {2.5, 0.8, 1.5}}, 0.4),
        }, .drive = 2}},
        // Gone on the left, back on the right.
        {.sound = &soundTeleport, .peak = firm, .reverb = 0.2, .patch = {.layers = {
            withTremolo({62, 0.7}, chime(0.7, swell(0.01, 0.2, 0.03), {600, 3400, 0.13}, {0.5, {1.5}}, -0.5)),
            hiss(0.8, swell(0.02, 0.16), bandPass({2000, 7000, 0.1}, 3), -0.3),
            chime(0.5, swell(0.005, 0.2), {3000, 800, 0.12}, {0.5, {1.2}}, 0.5, 0.1),
            hiss(0.6, swell(0.01, 0.2), bandPass({6000, 1500, 0.14}, 3), 0.3, 0.1),
        }, .drive = 1.5}},

        {.sound = &soundSelect, .peak = soft, .patch = {.layers = {
            hiss(0.3, struck(0.015), bandPass({3000})),
            chime(0.8, struck(0.11), {587.3}, {2, {1.4, 0.3, 0.05}}),
            chime(1, struck(0.17), {880}, {2, {1.2, 0.2, 0.06}}, 0, 0.04),
        }}},
    };
}

} // namespace ember::sound
// clang-format on
