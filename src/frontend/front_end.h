#pragma once

#include "core/game.h"

namespace ember {

/// Every room but the fights. Add these first: the game starts in the first of them.
void addFrontEndRooms(Game& game);

} // namespace ember
