#pragma once

#include "art/figure/motion.h"

// The light that a fighter's own pictures hold.

namespace ember::art {

void paintSmear(cairo_t* cr, const Smear& smear, Paint energy);

/// The rays behind a body that flares.
void paintRays(cairo_t* cr, const Figure& figure, Paint energy);

/// Whitens whatever is already painted of a body that flares.
void paintBlaze(cairo_t* cr, const Figure& figure, Paint energy);

/// The fire behind a burning fist.
void paintBurningFist(cairo_t* cr, const Figure& figure);

void paintWard(cairo_t* cr, const Figure& figure, Paint energy);

/// What gathers in the hands.
void paintOrb(cairo_t* cr, const Figure& figure, Paint energy);
void paintOrbGlow(cairo_t* cr, const Figure& figure, Paint energy);

} // namespace ember::art
