#pragma once

#include <vector>

#include "core/fighter_kind.h"

// Move sets for a human on the computer's side. No fighter has them, but any move of theirs works in the slot of any.

namespace ember {

namespace second_player {
extern const MoveSet doriakTovan;
extern const MoveSet fighter1;
extern const MoveSet fighter2;
extern const MoveSet kolbernTovan;
extern const MoveSet lusk;
extern const MoveSet olvast;
extern const MoveSet perlin;
extern const MoveSet tessun;
} // namespace second_player

std::vector<const MoveSet*> secondPlayerMoveSets();

} // namespace ember
