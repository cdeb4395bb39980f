#include "art/studio.h"

namespace ember::art {

void addArenas(Studio& /*studio*/) {}

} // namespace ember::art
