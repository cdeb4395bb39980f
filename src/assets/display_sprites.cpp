#include "assets/catalogue.h"

namespace ember {

std::vector<Sprite> sections::displaySprites() {
    return {};
}

} // namespace ember
