/*
 * Finds what makes a sound and hands the work over. `render` tries the effects, then the
 * announcements, then the tracks, whose scores are built one by one until one fits. `tape` asks
 * the tracks alone and leaves any other sound to `Synthesiser::tape`.
 */
#include "sound/workshop.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "sound/announcer.h"
#include "sound/effects/effect.h"
#include "sound/music/band.h"
#include "sound/music/tracks.h"

namespace ember::sound {

Samples Workshop::render(const Sound& sound) const {
    for (const auto family : {blows, movements, blasts, charges}) {
        for (const Effect& effect : family()) {
            // Sounds are matched by address, so a copy of a `Sound` is not found.
            if (effect.sound == &sound) return produce(effect);
        }
    }
    for (const Announcement& announcement : announcements()) {
        if (announcement.sound == &sound) return announce(announcement);
    }
    for (const auto track : {ironGate, emberRising, bambooRain, escapeVelocity}) {
        if (const Score score = track(); score.sound == &sound) return perform(score);
    }
    throw std::out_of_range("nothing makes the sound " + std::string(sound.name));
}

std::unique_ptr<const Tape> Workshop::tape(const Sound& sound) const {
    for (const auto track : {ironGate, emberRising, bambooRain, escapeVelocity}) {
        // Not const, unlike in `render`, so that the score can be moved into the tape.
        if (Score score = track(); score.sound == &sound) return tapeOf(std::move(score));
    }
    return Synthesiser::tape(sound);
}

} // namespace ember::sound
