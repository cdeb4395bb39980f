#include "art/studio.h"

namespace ember::art {

void addScreens(Studio& /*studio*/) {}

} // namespace ember::art
