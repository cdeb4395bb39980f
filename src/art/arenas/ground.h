#pragma once

#include "art/arenas/stage.h"

// The floor in perspective. A place on its plan is x across from the middle and y away from the viewer, in pixels at
// the fighters' depth, where y is 0.

namespace ember::art::scenery {

inline constexpr Box floorArea = band(floorBack, arena::viewable.bottom + 5);

/// How large things are at the room's `y`: 1 where the fighters stand.
double nearness(double y);

Vec fromPlan(Vec plan);
Vec toPlan(Vec room);

struct Paving {
    Vec size;            ///< of a slab on the plan
    double crazing = 0;  ///< 0 for laid slabs, 1 for ground that has cracked
    double gap = 1;      ///< between slabs, on the plan
    double relief = 0.6; ///< how far a slab stands above the gaps
    Paint dark;          ///< slabs lie between this and `pale`
    Paint pale;
    Paint edge; ///< the glint along a slab's far side
};

/// Lays slabs over whatever fills the gaps.
void pave(cairo_t* cr, const Paving& paving);

/// Covers about `cover` of the floor with patches, of `size` on the plan, of sand, snow, moss or light.
void drifts(cairo_t* cr, Vec size, double cover, double softness, Paint thin, Paint deep);

/// Calls `paint` about chance places on the floor, scaled for their depth. It may paint within 12 pixels.
void litter(cairo_t* cr, int count, const std::function<void(Vec at, double scale, Scatter& scatter)>& paint);

/// Within `atBothWalls`: the shadow that grounds a wall of `width`.
void wallShadow(cairo_t* cr, double width, Paint shadow);

/// Veils the far edge in `air`, and dims the near floor so that the touch keys stand out from it.
void deepenFloor(cairo_t* cr, Paint air, Paint dusk);

} // namespace ember::art::scenery
