#include "assets/catalogue.h"

namespace ember {

std::vector<Sprite> sections::screenSprites() {
    return {};
}

} // namespace ember
