#pragma once

#include "platform/makers.h"

namespace ember::sound {

/// Makes every sound of `allSounds()` from nothing, the same each time. It keeps no state.
class Workshop : public Synthesiser {
public:
    /// Throws `std::out_of_range`, naming the sound, if it is not one of the game's.
    Samples render(const Sound& sound) const override;
    /// A track's tape holds only its first seconds, and mixes the rest as it plays.
    std::unique_ptr<const Tape> tape(const Sound& sound) const override;
};

} // namespace ember::sound
