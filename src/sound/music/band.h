#pragma once

#include <memory>

#include "sound/music/score.h"

namespace ember::sound {

/// Plays and mixes a score as a loop.
Samples perform(const Score& score);

/// Makes ready to play a score as it is mixed, which takes about as long as `perform`.
std::unique_ptr<const Tape> tapeOf(Score score);

} // namespace ember::sound
