#pragma once

#include "core/moves/melee.h"

namespace ember::extra_player {

/// A fighter of the roster borrows it.
extern const Melee PlayerState_YuvaneAttackDown;

} // namespace ember::extra_player
