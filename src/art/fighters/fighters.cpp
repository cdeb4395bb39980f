#include "art/studio.h"

namespace ember::art {

void addFighters(Studio& /*studio*/) {}

} // namespace ember::art
