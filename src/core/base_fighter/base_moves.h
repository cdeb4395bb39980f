#pragma once

#include "core/moves/moves.h"

// The moves of the base fighter and of its twin. Other fighters borrow some of them.

namespace ember {

extern const Melee PlayerState_Fighter1Attack;
extern const Melee PlayerState_Fighter1Attack2;
extern const Melee PlayerState_Fighter1Attack3;
extern const Melee PlayerState_Fighter1Attack4;
extern const Melee PlayerState_Fighter1Attack5;
extern const Melee PlayerState_Fighter1AttackDown;
extern const Melee PlayerState_Fighter1AirAttack;
extern const Melee PlayerState_Fighter1AirAttack2;
extern const Melee PlayerState_Fighter1AirAttack3;
extern const Charge PlayerState_Fighter1Charge;
extern const Routine PlayerState_Fighter1Transform;

extern const Launcher PlayerState_BaseSolvane;
extern const Launcher PlayerState_BasePunchWave;
extern const Launcher PlayerState_BaseTirrel;
extern const Launcher PlayerState_BaseSuperSolvane;
extern const Launcher PlayerState_BaseBigBang;
extern const Launcher PlayerState_BaseOrvanta;
extern const Launcher PlayerState_BaseBigBangSolvane;
extern const Launcher PlayerState_BaseDragonFist;
extern const Launcher PlayerState_BaseFinalFlash;

extern const Melee IAState_Fighter1Attack;
extern const Melee IAState_Fighter1Attack2;
extern const Melee IAState_Fighter1Attack3;
extern const Melee IAState_Fighter1Attack4;
extern const Melee IAState_Fighter1Attack5;
extern const Melee IAState_Fighter1AirAttack;
extern const Melee IAState_Fighter1AirAttack2;
extern const Melee IAState_Fighter1AirAttack3;
extern const Charge IAState_Fighter1Charge;
extern const Launcher IAState_BaseSolvane;
extern const Launcher IAState_BaseOrvanta;

// In no fighter's slots.
extern const Melee IAState_Fighter1AttackDown;
extern const Transformation IAState_Fighter1Transform;
extern const Timeline IAState_Fighter1Form1Special2;

/// The base fighter's charge aura in each of its six forms, and none beyond them.
ByForm<SpriteRef> baseAuras();

/// One of the three blows that come before the base fighter's rising beam.
Strike risingBeamBlow(const HitAreaKind& kind, int frame);

} // namespace ember
