#pragma once

#include "art/studio.h"

namespace ember::art::display {

// Each is in the file of its name.
void addBanners(Studio& studio);
void addLifeBar(Studio& studio);
void addTouchKeys(Studio& studio);

/// The outline of the game's ember: a flame two pixels tall, whose round foot is centred on the origin.
void emberOutline(cairo_t* cr);

} // namespace ember::art::display
