/*
 * Binds each corner's kinds, states and sounds into one constant, so that a shared routine reaches
 * its own side through `f.side` and the opposing one through `other`. The two constants refer to
 * each other, and other code tells them apart by address, so a copy would match neither.
 */
#include "core/side.h"

#include "assets/sounds.h"
#include "core/effects.h"
#include "core/hit_areas.h"
#include "core/ki_blasts.h"
#include "core/projectiles.h"
#include "core/states/computer_states.h"
#include "core/states/player_states.h"

namespace ember {

// In each head pair the rightward kind comes first: here objPlayer1Special1 goes right and
// objPlayer1Special2 left.
constinit const Side playerSide{
    .other = computerSide,
    .fighters = objPlayer1,
    .closeUp = WorldMode::PlayerCloseUp,
    .normal = PlayerState_Normal,
    .block = PlayerState_Block,
    .blockStun = PlayerState_BlockDamage,
    .facingRight = -1,
    .firesRightOnTie = false,
    .driftsRightOnTie = true,
    .hitAreas = playerHitAreas,
    .blasts = playerBlasts,
    .rightwardBlast = objBullet1,
    .leftwardBlast = objBullet2,
    .projectiles = objSpecial_Parent,
    .beamBody = objPlayer1Special,
    .heads = {{{objPlayer1Special1, objPlayer1Special2, PlayerState_Special1Hold},
               {objPlayer1Special3, objPlayer1Special4, PlayerState_Special2Hold}}},
    .chargeAura = objCharge1_Parent,
    .chargeDust = objDust,
    .chargeLoop = soundChargeKirra,
    .transformSound = soundChargeBlueFenno,
};

// The head numbers run the other way here: objPlayer2Special2 is the rightward one. Both tie flags
// are the reverse of player one's, so at one x the two sides fire opposite ways.
constinit const Side computerSide{
    .other = playerSide,
    .fighters = objPlayer2,
    .closeUp = WorldMode::ComputerCloseUp,
    .normal = IAState_Normal,
    .block = EnemyState_Block,
    .blockStun = EnemyState_BlockDamage,
    .facingRight = 1,
    .firesRightOnTie = true,
    .driftsRightOnTie = false,
    .hitAreas = computerHitAreas,
    .blasts = computerBlasts,
    .rightwardBlast = objBullet3,
    .leftwardBlast = objBullet4,
    .projectiles = objSpecial2_Parent,
    .beamBody = objPlayer2Special,
    .heads = {{{objPlayer2Special2, objPlayer2Special1, EnemyState_Special1Hold},
               {objPlayer2Special4, objPlayer2Special3, EnemyState_Special2Hold}}},
    .chargeAura = objCharge2_Parent,
    .chargeDust = objDust2,
    .chargeLoop = Player2soundChargeKirra,
    .transformSound = Player2soundChargeBlueFenno,
};

} // namespace ember
