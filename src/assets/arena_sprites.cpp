#include <string>

#include "assets/arena.h"
#include "assets/catalogue.h"

namespace ember {

std::vector<Sprite> sections::arenaSprites() {
    constexpr Box selectionBackdrop{-107, 0, 747, 480};
    std::vector<Sprite> sprites;
    for (int map = 0; map < arena::mapCount; ++map) {
        sprites.push_back({.name = "Arena" + std::to_string(map), .extent = arena::viewable});
        sprites.push_back({.name = "ArenaPreview" + std::to_string(map), .extent = selectionBackdrop});
    }
    return sprites;
}

} // namespace ember
