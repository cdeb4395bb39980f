#pragma once

#include "art/portraits/portrait.h"

/// The emblems behind the portraits; each is a `Motif`.
namespace ember::art::motifs {

void sunburst(cairo_t* cr, const Lighting& lighting);

} // namespace ember::art::motifs
