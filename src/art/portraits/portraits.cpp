#include "art/studio.h"

namespace ember::art {

void addPortraits(Studio& /*studio*/) {}

} // namespace ember::art
