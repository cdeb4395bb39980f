#pragma once

#include "art/studio.h"

namespace ember::art::screens {

// Each is in the file of its name.
void addBackdrops(Studio& studio);
void addButtons(Studio& studio);
void addCustomisation(Studio& studio);
void addKeyGuides(Studio& studio);
void addSelection(Studio& studio);
void addTitle(Studio& studio);

/// The sky and the far mountains that every front-end backdrop starts from, in a front-end room's coordinates.
void dusk(cairo_t* cr, Vec sun);

} // namespace ember::art::screens
