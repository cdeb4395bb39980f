#include "assets/catalogue.h"

namespace ember {

std::vector<Sprite> sections::portraitSprites() {
    return {};
}

} // namespace ember
