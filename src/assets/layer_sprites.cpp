#include "assets/catalogue.h"

namespace ember {

std::vector<Sprite> sections::layerSprites() {
    return {};
}

} // namespace ember
