#pragma once

// All that a fighter's file needs to write its moves.

#include "core/moves/charge.h"
#include "core/moves/launcher.h"
#include "core/moves/melee.h"
#include "core/moves/rush.h"
#include "core/moves/transformation.h"
#include "core/states/computer_states.h"
#include "core/states/player_states.h"
