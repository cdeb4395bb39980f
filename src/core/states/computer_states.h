#pragma once

#include "core/state.h"

// The states that all thirteen of the computer's fighters share.

namespace ember {

/// Stands, and asks for the next decision. Every move ends in it.
extern const Routine IAState_Normal;
/// Walks up to player one and strikes.
extern const Routine IAState_Move;
extern const Routine IAState_Shoot;
extern const Routine EnemyState_Special1Hold;
extern const Routine EnemyState_Special2Hold;

// Entered by a hit, and left by the decision that ends its stun.
extern const Routine EnemyState_Damage;         ///< flinches
extern const Routine EnemyState_Damage1;        ///< is slammed to the ground
extern const Routine EnemyState_Damage2;        ///< is knocked back
extern const Routine EnemyState_Damage2Special; ///< is knocked back by a rush
extern const Routine EnemyState_Damage3;        ///< is launched
extern const Routine EnemyState_Damage3Special; ///< is launched by a rush

// Entered by the match director, and never left.
extern const Routine EnemyState_Dead;
extern const Routine EnemyState_Win;

// For a human on the computer's side; nothing in play enters these.
extern const Routine EnemyState_Normal;
extern const Routine EnemyState_Block;
extern const Routine EnemyState_BlockDamage;
extern const Routine EnemyState_Shoot;
extern const Routine EnemyState_Teleport;

// Nothing in play enters these either.
extern const Routine IAState_Damage1;
extern const Routine IAState_Damage2;
extern const Routine IAState_Damage3;
extern const Routine IAState_Damage3Special;
extern const Routine IAState_Block;
extern const Routine IAState_Clash;

} // namespace ember
