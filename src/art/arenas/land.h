#pragma once

#include "art/arenas/stage.h"

namespace ember::art::scenery {

/// A line of hills across the whole scenery, between the top of `area` and its middle, down to its bottom.
/// `span` is about the width of one hill.
void hills(cairo_t* cr, const Box& area, double span, Paint crest, Paint foot);

struct Range {
    double base = floorBack;
    double spread = 1.3; ///< a mountain's half width for each pixel of height
    double lightX = 0;   ///< the flanks that face this x are lit
    Paint rock;
    Paint snow{.alpha = 0};
    Paint shade; ///< laid over both rock and snow
    Paint air;   ///< at the base
};
void mountains(cairo_t* cr, const Range& range, std::initializer_list<Vec> summits);

struct Rock {
    Paint body;
    Paint shade;
    Paint light;
    Paint air;         ///< at the foot
    double grain = 1;  ///< the size of its facets and beds, 1 at the fighters' depth
    double strata = 0; ///< how plainly its beds show, from 0 to 1
};

/// A rock face with roughly the given outline. `toLight` is as long as the lit edge is deep.
void crag(cairo_t* cr, const Outline& corners, const Rock& rock, Vec toLight);

void boulder(cairo_t* cr, Vec foot, double radius, Paint shade, Paint lit);

void grassTuft(cairo_t* cr, Vec root, double height, Paint paint);

/// A bough along `path` that tapers from `width` to a twig.
void bough(cairo_t* cr, const Outline& path, double width, Paint paint);

} // namespace ember::art::scenery
