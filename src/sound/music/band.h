#pragma once

#include "sound/music/score.h"

namespace ember::sound {

/// Plays and mixes a score as a loop.
Samples perform(const Score& score);

} // namespace ember::sound
