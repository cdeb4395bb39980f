/*
 * Plays a patch for its sound's length and masters it to the effect's peak; a looping effect
 * returns early, so its `reverb` goes unused.
 */
#include "sound/effects/effect.h"

#include "sound/synth/master.h"
#include "sound/synth/space.h"

namespace ember::sound {

Samples produce(const Effect& effect) {
    const double seconds = effect.sound->seconds;
    Stereo dry = play(effect.patch, seconds);
    if (effect.loops) return mastered(looped(std::move(dry), seconds), effect.peak);

    // The reverb goes in before the fade, so that its tail is faded too.
    Stereo sound(framesIn(seconds));
    add(sound, dry, 1);
    addReverb(sound, middleOf(dry), effect.reverb, seconds);
    return mastered(faded(std::move(sound), seconds), effect.peak);
}

} // namespace ember::sound
