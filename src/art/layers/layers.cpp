#include "art/studio.h"

namespace ember::art {

void addLayers(Studio& /*studio*/) {}

} // namespace ember::art
