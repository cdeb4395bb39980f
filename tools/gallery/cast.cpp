#include "gallery.h"

namespace ember::gallery {

void writeCast(const Gallery& /*gallery*/) {}

} // namespace ember::gallery
