/*
 * Declares thirteen painters that must keep the exact signature of `Motif`, because a `Sitting`
 * stores one as a plain function pointer and the portrait code calls it with the sitting's own
 * lighting after moving the origin to the head.
 */
#pragma once

#include "art/portraits/portrait.h"

/// The emblems behind the portraits; each is a `Motif`.
namespace ember::art::motifs {

void blackSun(cairo_t* cr, const Lighting& lighting);
void bramble(cairo_t* cr, const Lighting& lighting);
void chainLink(cairo_t* cr, const Lighting& lighting);
void circuit(cairo_t* cr, const Lighting& lighting);
void compass(cairo_t* cr, const Lighting& lighting);
void crescent(cairo_t* cr, const Lighting& lighting);
void flames(cairo_t* cr, const Lighting& lighting);
void honeycomb(cairo_t* cr, const Lighting& lighting);
void lotus(cairo_t* cr, const Lighting& lighting);
void rampart(cairo_t* cr, const Lighting& lighting);
void slashedMoon(cairo_t* cr, const Lighting& lighting);
void spotlights(cairo_t* cr, const Lighting& lighting);
void storm(cairo_t* cr, const Lighting& lighting);

} // namespace ember::art::motifs
