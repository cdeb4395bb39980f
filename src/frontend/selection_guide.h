#pragma once

#include "frontend/screen.h"

namespace ember {

/// Draws all that explains a selection screen: whose pick it is, which tiles are picked, and who the portraits show.
/// It reads the picker and changes nothing.
void placeSelectionGuide(Room& room, GameMode mode);

} // namespace ember
