#pragma once

#include <vector>

#include "core/fighter_kind.h"

// Further move sets for player one's side. No fighter has them, but any move of theirs works in the slot of any.

namespace ember {

namespace extra_player {
extern const MoveSet fighter1;
extern const MoveSet fighter2;
extern const MoveSet doriakTovan;
extern const MoveSet kolbernTovan;
extern const MoveSet tessun;
extern const MoveSet perlin;
extern const MoveSet olvast;
extern const MoveSet rasmirKirra4;
extern const MoveSet zorez;
extern const MoveSet haskel;
extern const MoveSet yuvane;
extern const MoveSet rasmirVeyl;
extern const MoveSet pramel;
extern const MoveSet brenik;
extern const MoveSet morvat;
} // namespace extra_player

std::vector<const MoveSet*> extraPlayerMoveSets();

} // namespace ember
