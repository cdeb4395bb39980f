#include "art/studio.h"

namespace ember::art {

void addEffects(Studio& /*studio*/) {}

} // namespace ember::art
