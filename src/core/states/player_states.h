#pragma once

#include "core/state.h"

// The states that all thirteen of player one's fighters share.

namespace ember {

/// Stands, walks, jumps and falls, and starts every move. Every move ends in it.
extern const Routine PlayerState_Normal;
extern const Routine PlayerState_Block;
extern const Routine PlayerState_Shoot;
extern const Routine PlayerState_Teleport;
extern const Routine PlayerState_Special1Hold;
extern const Routine PlayerState_Special2Hold;

// Entered by a hit, and left when its stun runs out.
extern const Routine PlayerState_Hurt;         ///< flinches
extern const Routine PlayerState_Hurt2;        ///< is knocked back
extern const Routine PlayerState_Hurt2Special; ///< is knocked back by a rush
extern const Routine PlayerState_Hurt3;        ///< is launched
extern const Routine PlayerState_Hurt3Special; ///< is launched by a rush
extern const Routine PlayerState_Hurt4;        ///< is slammed to the ground
extern const Routine PlayerState_BlockDamage;

// Entered by the match director, and never left.
extern const Routine PlayerState_Dead;
extern const Routine PlayerState_Win;

// Nothing in play enters these.
extern const Routine PlayerState_Entrance;
extern const Routine PlayerState_Clash;

} // namespace ember
