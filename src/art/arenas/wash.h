#pragma once

#include <functional>

#include "art/brush.h"

// Soft painting, for air, light and grain: a colour is worked out on a coarse grid and spread between its points.

namespace ember::art::scenery {

/// Smooth chance from 0 to 1 that changes about once a unit.
double noise(Vec at);

/// Noise with `octaves` ever finer layers; it seldom strays more than 0.25 from a half.
double billows(Vec at, int octaves);

/// Rises smoothly from 0 at `from` to 1 at `to`.
constexpr double fade(double value, double from, double to) {
    return smoothed(progress(value, from, to));
}

/// Paints `area` with the colours that `paintAt` gives every `cell` pixels.
void wash(cairo_t* cr, const Box& area, double cell, const std::function<Paint(Vec)>& paintAt);

/// An oval of light or shadow; cheaper than `glow` when it is large.
void bloom(cairo_t* cr, Vec centre, Vec radii, Paint paint);

/// Stains `area` in patches of about `size`.
void mottle(cairo_t* cr, const Box& area, Vec size, Paint paint);

} // namespace ember::art::scenery
