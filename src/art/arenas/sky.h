#pragma once

#include "art/arenas/stage.h"

namespace ember::art::scenery {

/// Each stop is `at` a y of the room, from the top down.
void sky(cairo_t* cr, std::initializer_list<Stop> stops);

/// Stars that thin out toward the foot of `area`.
void stars(cairo_t* cr, const Box& area, int count);

void sun(cairo_t* cr, Vec centre, double radius, Paint disc, Paint halo);

struct Clouds {
    Box area;           ///< they thin out toward its top and bottom
    Vec size;           ///< of one billow
    double cover = 0.5; ///< about the share of the sky that they hide
    double softness = 0.08;
    Vec light; ///< where the sun, the moon or the fire is
    Paint lit;
    Paint shade;
};
void clouds(cairo_t* cr, const Clouds& bank);

/// A drifting bank, thickest half-way down `area`.
void mist(cairo_t* cr, const Box& area, Paint paint);

/// A ray from `from` that has spread to `width` and faded to nothing at `to`.
void sunbeam(cairo_t* cr, Vec from, Vec to, double width, Paint paint);

/// Snow, sparks or pollen in the air.
void motes(cairo_t* cr, const Box& area, int count, Paint paint);

void birds(cairo_t* cr, const Box& area, int count, Paint paint);

} // namespace ember::art::scenery
