#pragma once

#include "core/game.h"

namespace ember {

/// Makes Emberfist of an empty game: every screen, every fighter, and the start-up room first.
void assembleEmberfist(Game& game);

} // namespace ember
