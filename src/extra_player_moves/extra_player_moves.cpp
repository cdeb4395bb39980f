#include "extra_player_moves/extra_player_moves.h"

namespace ember {

std::vector<const MoveSet*> extraPlayerMoveSets() {
    using namespace extra_player;
    return {&yuvane};
}

} // namespace ember
