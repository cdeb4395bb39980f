// Energy gathered: the auras of a charging fighter, and the transformations that they lead to.

#include "assets/sounds.h"
#include "sound/effects/effect.h"

// clang-format off
namespace ember::sound {
namespace {

/// Its release fades out exactly as its attack fades in, so the two add up to a level sound where a loop joins.
constexpr Envelope steady = held(0.02, 0.02);

/// Wind and sparks round a pulsing hum. `hum` and `pulse` are whole numbers of hertz, so that they fit the loop.
Effect aura(const Sound& sound, double hum, double pulse, double wind, Layer character) {
    return {.sound = &sound, .peak = loudness::soft, .loops = true, .patch = {.layers = {
        withTremolo({pulse, 0.3}, buzz(0.55, steady, {hum}, lowPass({hum * 6}, 2), -0.3)),
        buzz(0.3, steady, {hum * 2 + 1}, lowPass({hum * 8}), 0.3),
        withTremolo({pulse, 0.55}, hiss(1, steady, bandPass({wind}, 1.2), -0.6)),
        withTremolo({pulse + 1, 0.55}, hiss(0.8, steady, bandPass({wind * 1.7}, 1.5), 0.6)),
        sparks(0.4, steady, {45}, bandPass({3800}, 2)),
        character,
    }, .drive = 1.5, .tone = lowPass({7000})}};
}

/// A thunderclap that opens into a chord of `root`, its fifth and a `third` above the octave. The clap comes first
/// because a fighter's next move may cut the rest off.
Effect transformation(const Sound& sound, double root, double third) {
    constexpr Envelope bloom = swell(0.12, 2.4, 0.45);
    const auto voice = [&](double interval, double pan) {
        const double pitch = root * interval;
        return buzz(0.4, bloom, {pitch * 0.7, pitch, 0.25}, lowPass({root * 36, root * 7, 2}, 1.5), pan);
    };
    return {.sound = &sound, .peak = loudness::loud, .reverb = 0.3, .patch = {.layers = {
        thump(1.2, struck(1, 0.05), {root * 1.6, 42, 0.25}),
        hiss(1.4, struck(1.3, 0.04), lowPass({7000, 400, 0.9})),
        voice(1, -0.2),
        voice(1.5, 0.6),
        voice(2 * third, -0.6),
        voice(4.01, 0.3),
        sparks(0.5, swell(0.2, 2.4), {300, 30, 2}, bandPass({4500}, 3)),
    }, .drive = 2.5, .tone = lowPass({9000})}};
}

} // namespace

std::vector<Effect> charges() {
    constexpr double majorThird = 1.26;
    constexpr double minorThird = 1.189;
    return {
        aura(soundChargeKirra, 73, 6, 900, withVibrato({6, 0.06}, chime(0.14, steady, {876}, {0.5, {1}}))),
        aura(soundChargeKirra2, 82, 9, 1300, sparks(1, steady, {160}, bandPass({2400}, 4))),
        aura(soundChargeGod, 110, 2, 2000, withTremolo({3, 0.4}, chime(0.45, steady, {660}, {2, {1.2}}))),
        aura(soundChargeBlue, 98, 4, 600, withVibrato({12, 0.02}, chime(0.25, steady, {1176}, {1.5, {0.8}}))),
        aura(Player2soundChargeKirra, 55, 5, 520, withVibrato({5, 0.08}, chime(0.25, steady, {330}, {0.5, {2}}))),
        transformation(soundChargeBlueFenno, 146.8, majorThird),
        transformation(Player2soundChargeBlueFenno, 98, minorThird),
    };
}

} // namespace ember::sound
// clang-format on
