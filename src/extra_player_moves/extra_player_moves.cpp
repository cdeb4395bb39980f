#include "extra_player_moves/extra_player_moves.h"

namespace ember {

std::vector<const MoveSet*> extraPlayerMoveSets() {
    using namespace extra_player;
    return {&fighter1, &fighter2, &doriakTovan, &kolbernTovan, &tessun, &perlin, &olvast, &rasmirKirra4,
            &zorez,    &haskel,   &yuvane,      &rasmirVeyl,   &pramel, &brenik, &morvat};
}

} // namespace ember
