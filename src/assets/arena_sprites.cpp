#include <string>

#include "assets/arena.h"
#include "assets/catalogue.h"

namespace ember {

std::vector<Sprite> sections::arenaSprites() {
    std::vector<Sprite> sprites;
    for (int map = 0; map < arena::mapCount; ++map) {
        sprites.push_back({.name = "Arena" + std::to_string(map)});
        sprites.push_back({.name = "ArenaPreview" + std::to_string(map)});
    }
    return sprites;
}

} // namespace ember
