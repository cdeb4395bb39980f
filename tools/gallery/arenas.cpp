#include "gallery.h"

namespace ember::gallery {

void writeArenas(const Gallery& /*gallery*/) {}

} // namespace ember::gallery
