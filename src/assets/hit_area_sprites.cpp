#include "assets/catalogue.h"

namespace ember {

std::vector<Sprite> sections::hitAreaSprites() {
    return {};
}

} // namespace ember
