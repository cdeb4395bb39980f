#pragma once

#include <vector>

#include "core/fighter_kind.h"

// Further move sets for player one's side. No fighter has them, but any move of theirs works in the slot of any.

namespace ember {

namespace extra_player {
extern const MoveSet yuvane;
} // namespace extra_player

std::vector<const MoveSet*> extraPlayerMoveSets();

} // namespace ember
