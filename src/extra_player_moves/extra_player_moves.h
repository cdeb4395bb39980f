#pragma once

#include <vector>

#include "core/fighter_kind.h"

// Further move sets for player one's side. No fighter has a whole one, but any move of theirs works in the slot of any.

namespace ember {

namespace extra_player {
extern const MoveSet brenik;
extern const MoveSet doriakTovan;
extern const MoveSet fighter1;
extern const MoveSet fighter2;
extern const MoveSet haskel;
extern const MoveSet kolbernTovan;
extern const MoveSet morvat;
extern const MoveSet olvast;
extern const MoveSet perlin;
extern const MoveSet pramel;
extern const MoveSet rasmirKirra4;
extern const MoveSet rasmirVeyl;
extern const MoveSet tessun;
extern const MoveSet yuvane;
extern const MoveSet zorez;
} // namespace extra_player

std::vector<const MoveSet*> extraPlayerMoveSets();

} // namespace ember
