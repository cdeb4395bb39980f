#include "assets/catalogue.h"

namespace ember {

std::vector<Sprite> sections::fighterSprites() {
    return {};
}

} // namespace ember
