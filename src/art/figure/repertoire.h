#pragma once

#include <string_view>

#include "art/figure/motion.h"

namespace ember::art {

/// How the sprite `prefix` + `suffix` of `assets/fighter_sprites.h` moves. Throws `std::out_of_range` for any other.
const Motion& motionOf(std::string_view prefix, std::string_view suffix);

} // namespace ember::art
