#include "assets/catalogue.h"

namespace ember {

std::vector<Sprite> sections::arenaSprites() {
    return {};
}

} // namespace ember
