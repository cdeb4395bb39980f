/*
 * Adds the front end's rooms before the fight rooms, so that the game's first room comes from the
 * front end.
 */
#include "app/emberfist.h"

#include "core/fight_rooms.h"
#include "frontend/front_end.h"
#include "opponents/opponents.h"
#include "overlays/layers.h"

namespace ember {

void assembleEmberfist(Game& game) {
    addFrontEndRooms(game);
    addFightRooms(game, {.tournamentOpponents = tournamentOpponents(), .baseFighterLayers = baseFighterLayers()});
}

} // namespace ember
