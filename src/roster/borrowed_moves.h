#pragma once

#include "core/moves/moves.h"

// Moves that a second fighter holds too. A borrowed hit chains into the borrower's own next slot.

namespace ember {

extern const Melee PlayerState_Boss1Attack;
extern const Melee PlayerState_Boss1Attack2;
extern const Melee PlayerState_Boss1AirAttack;
extern const Melee PlayerState_Boss1AirAttack2;
extern const Melee PlayerState_Boss5Attack5;
extern const Melee PlayerState_FinalBossAttack3;
extern const Charge PlayerState_WhiteCharge;

} // namespace ember
