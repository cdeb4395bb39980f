#include "gallery.h"

namespace ember::gallery {

void writeEffects(const Gallery& /*gallery*/) {}

} // namespace ember::gallery
