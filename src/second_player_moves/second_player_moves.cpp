/*
 * Gathers the addresses of eight constant move sets into one list for callers.
 */
#include "second_player_moves/second_player_moves.h"

namespace ember {

std::vector<const MoveSet*> secondPlayerMoveSets() {
    using namespace second_player;
    return {&doriakTovan, &fighter1, &fighter2, &kolbernTovan, &lusk, &olvast, &perlin, &tessun};
}

} // namespace ember
