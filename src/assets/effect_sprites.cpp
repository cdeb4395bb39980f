#include "assets/catalogue.h"

namespace ember {

std::vector<Sprite> sections::effectSprites() {
    return {};
}

} // namespace ember
