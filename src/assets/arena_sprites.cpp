/*
 * Lists two sprites for each map, named by the same functions that others use to look them up.
 */
#include <string>

#include "assets/arena.h"
#include "assets/catalogue.h"
#include "assets/screen_layout.h"

namespace ember {

std::string arena::sceneryName(int map) {
    return "Arena" + std::to_string(map);
}

std::string arena::previewName(int map) {
    return "ArenaPreview" + std::to_string(map);
}

std::vector<Sprite> sections::arenaSprites() {
    std::vector<Sprite> sprites;
    // Maps count from 0, so 8 of them give `Arena0` to `Arena7` and as many previews.
    for (int map = 0; map < arena::mapCount; ++map) {
        sprites.push_back({.name = arena::sceneryName(map), .extent = arena::viewable});
        sprites.push_back({.name = arena::previewName(map), .extent = screen::backdrop});
    }
    return sprites;
}

} // namespace ember
