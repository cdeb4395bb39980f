#pragma once

#include <cairo.h>

// The arenas, each painted in room coordinates by the file of its name, from the sky forward.

namespace ember::art::scenery {

void paintSunsetCanyon(cairo_t* cr);
void paintTempleCourt(cairo_t* cr);
void paintNightRooftops(cairo_t* cr);
void paintGlacier(cairo_t* cr);
void paintVolcano(cairo_t* cr);
void paintBambooGrove(cairo_t* cr);
void paintDesertRuin(cairo_t* cr);
void paintOrbitalDeck(cairo_t* cr);

} // namespace ember::art::scenery
