#pragma once

#include "platform/room.h"

namespace ember {

inline constexpr Kind objGUI{"objGUI"};
inline constexpr Kind objSpecial1{"objSpecial1"};
inline constexpr Kind objTransform{"objTransform"};

/// The on-screen keys, and the lights over those that are ready.
void placeTouchControls(Room& room);

} // namespace ember
