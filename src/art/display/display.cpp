#include "art/studio.h"

namespace ember::art {

void addDisplay(Studio& /*studio*/) {}

} // namespace ember::art
