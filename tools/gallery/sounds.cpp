#include "gallery.h"

namespace ember::gallery {

void writeSounds(const Gallery& /*gallery*/) {}

} // namespace ember::gallery
