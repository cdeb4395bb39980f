/*
 * Builds a new vector of pointers to the player-side move sets; a set declared in the header but
 * not listed here is not returned.
 */
#include "extra_player_moves/extra_player_moves.h"

namespace ember {

std::vector<const MoveSet*> extraPlayerMoveSets() {
    using namespace extra_player;
    return {&brenik, &doriakTovan, &fighter1,     &fighter2,   &haskel, &kolbernTovan, &morvat, &olvast,
            &perlin, &pramel,      &rasmirKirra4, &rasmirVeyl, &tessun, &yuvane,       &zorez};
}

} // namespace ember
