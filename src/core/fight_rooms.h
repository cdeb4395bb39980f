#pragma once

#include <vector>

#include "core/base_fighter/base_fighter.h"

namespace ember {

/// What the fight needs from the parts of the game that stand on it.
struct FightSetup {
    std::vector<const FighterKind*> tournamentOpponents;
    std::vector<LayerMaker> baseFighterLayers; ///< the frontmost first
};

/// `Fight_LocalVS`, `Fight_Practice` and `Fight_Tournament`.
void addFightRooms(Game& game, const FightSetup& setup);

} // namespace ember
