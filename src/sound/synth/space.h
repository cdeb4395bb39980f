#pragma once

#include "sound/synth/signal.h"

// The place that a sound is heard in. Both add to `sound`, which needs room at its end for what rings on.

namespace ember::sound {

/// Repeats of `source`, `seconds` apart, left and right by turns, each duller and `feedback` times as loud as the last.
void addEcho(Stereo& sound, Signal source, double level, double seconds, double feedback);

/// The ring of `source` in a hall, where it takes `seconds` to die away.
void addReverb(Stereo& sound, Signal source, double level, double seconds);

} // namespace ember::sound
