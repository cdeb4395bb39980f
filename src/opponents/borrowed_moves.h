#pragma once

#include "core/moves/moves.h"

// Moves that a second fighter holds too. A borrowed hit chains into the borrower's own next slot.

namespace ember {

extern const Melee IAState_Boss1Attack;
extern const Melee IAState_Boss1Attack2;
extern const Melee IAState_Boss1AirAttack;
extern const Melee IAState_Boss1AirAttack2;
extern const Melee IAState_FinalBossAttack3;

} // namespace ember
