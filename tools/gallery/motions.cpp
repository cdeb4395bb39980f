#include "gallery.h"

namespace ember::gallery {

void writeMotions(const Gallery& /*gallery*/) {}

} // namespace ember::gallery
