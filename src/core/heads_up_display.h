#pragma once

#include "core/director.h"

namespace ember {

/// The size of the fight's screen layer.
inline constexpr Vec fightScreenSize{320, 180};

/// The joystick, the banners, and both sides' health and ki.
void drawHeadsUpDisplay(Pen& pen, const Director& director);

} // namespace ember
