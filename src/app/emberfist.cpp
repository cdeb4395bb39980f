#include "app/emberfist.h"

#include "core/fight_rooms.h"
#include "frontend/front_end.h"
#include "opponents/opponents.h"

namespace ember {

void assembleEmberfist(Game& game) {
    addFrontEndRooms(game);
    addFightRooms(game, {.tournamentOpponents = tournamentOpponents()});
}

} // namespace ember
