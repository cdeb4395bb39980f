/*
 * Collects pointers to the fifteen move sets in a new vector; the sets are static constants, so
 * callers must not delete them.
 */
#include "extra_opponent_moves/extra_opponent_moves.h"

namespace ember {

std::vector<const MoveSet*> extraOpponentMoveSets() {
    using namespace extra_opponent;
    return {&brenik, &doriakTovan, &fighter2,     &haskel,     &kolbernTovan, &lusk,   &morvat, &olvast,
            &perlin, &pramel,      &rasmirKirra4, &rasmirVeyl, &tessun,       &yuvane, &zorez};
}

} // namespace ember
