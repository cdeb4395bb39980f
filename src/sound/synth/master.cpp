/*
 * Trims or wraps a finished sound to its exact length, cuts its subsonics, and scales it into
 * interleaved 16-bit samples.
 */
#include "sound/synth/master.h"

#include <limits>
#include <utility>

namespace ember::sound {

Stereo faded(Stereo sound, double seconds) {
    const std::size_t frames = framesIn(seconds);
    const std::size_t fade = frames / 5;
    for (Signal* channel : {&sound.left, &sound.right}) {
        channel->resize(frames);
        subsonicCut.apply(*channel);
        // Counts back from the end, so the very last sample becomes 0 and the fade covers the
        // final fifth.
        for (std::size_t i = 0; i < fade; ++i) {
            (*channel)[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        }
    }
    return sound;
}

Stereo looped(Stereo sound, double seconds) {
    // The filter starts from silence, so it must run before the wrap; afterwards it would treat
    // the two ends of the loop differently.
    for (Signal* channel : {&sound.left, &sound.right}) subsonicCut.apply(*channel);
    return wrapped(std::move(sound), seconds);
}

Stereo wrapped(Stereo sound, double seconds) {
    const std::size_t frames = framesIn(seconds);
    for (Signal* channel : {&sound.left, &sound.right}) {
        // The remainder lets a tail longer than the loop wrap more than once.
        for (std::size_t i = frames; i < channel->size(); ++i) (*channel)[i % frames] += (*channel)[i];
        channel->resize(frames);
    }
    return sound;
}

Samples mastered(Stereo sound, double peak) {
    normalise(sound, peak * std::numeric_limits<std::int16_t>::max());
    Samples samples(2 * sound.frames());
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        samples[2 * i] = static_cast<std::int16_t>(sound.left[i]);
        samples[2 * i + 1] = static_cast<std::int16_t>(sound.right[i]);
    }
    return samples;
}

} // namespace ember::sound
