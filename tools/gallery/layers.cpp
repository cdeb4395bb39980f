#include "gallery.h"

namespace ember::gallery {

void writeLayers(const Gallery& /*gallery*/) {}

} // namespace ember::gallery
