#pragma once

#include "platform/room.h"

namespace ember {

/// The floor, the ceiling and both walls.
inline constexpr Kind objPared{"objPared"};

void placeWalls(Room& room);

} // namespace ember
