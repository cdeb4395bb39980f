#pragma once

#include "sound/synth/filter.h"

// The last steps of every sound: to its exact length, to its loudness, and into the host's format.

namespace ember::sound {

/// What lies below hearing only uses up headroom.
inline constexpr Filter subsonicCut = highPass({28});

/// Fades a sound out so that it ends after `seconds`.
Stereo faded(Stereo sound, double seconds);

/// Lays whatever rings on past `seconds` over the beginning, so that the end runs into the start without a seam.
Stereo looped(Stereo sound, double seconds);
/// The same, for a sound whose subsonics are cut already.
Stereo wrapped(Stereo sound, double seconds);

/// `peak` is the greatest sample, as a share of full scale.
Samples mastered(Stereo sound, double peak);

} // namespace ember::sound
