#pragma once

#include <vector>

#include "art/effects/energy.h"
#include "art/figure/look.h"

// The strokes and the pieces of costume that several looks share.

namespace ember::art::looks {

using Knots = std::vector<Knot>;

/// Every knot made a corner, for plate and crystal.
Knots sharp(Knots knots);
/// Knots written as the `across` and `height` of `Torso::onFront`, in the sprite's coordinates.
Knots onFront(const Torso& torso, Knots knots);
/// The same for `Torso::at`.
Knots onFlank(const Torso& torso, Knots knots);
/// Half of a design for the shirt front, completed by its mirror image.
Knots mirrored(Knots half);
/// A closed outline with a tuft that stands `height` off each stretch between its knots: fur, moss, feathers.
Knots tufted(const Knots& knots, double height);

/// A thing in its own right: outlined, and shaded `depth` pixels in.
void solid(cairo_t* cr, Paint paint, const Knots& knots, double depth = 0);
/// Something let into a surface, with a fine edge.
void inlay(cairo_t* cr, Paint paint, const Knots& knots);
/// Colour alone: a shadow, a highlight, a marking.
void patch(cairo_t* cr, Paint paint, const Knots& knots);
void line(cairo_t* cr, Paint paint, double width, const Knots& knots);
/// A line with an edge: a strap, a braid.
void cord(cairo_t* cr, Paint paint, double width, const Knots& knots);
/// A button, a bead, a gem.
void stud(cairo_t* cr, Paint paint, Vec centre, double radius);
/// Narrows from `width` to a point: a horn, a twig, a lock of hair.
void taper(cairo_t* cr, Paint paint, double width, std::initializer_list<Vec> path);

/// Where a pauldron sits: at the shoulder, tipping only part of the way with the arm, and with +x away from the neck.
Frame shoulderOf(const Figure& figure, const Limb& arm);

/// 1 while the shoulders are well off the floor and 0 once they lie on it: wings fold, and fires burn low.
double clearance(const Figure& figure);

/// Eyes without pupils, in the head's coordinates. They narrow and slant with the expression.
void paintGlowingEyes(cairo_t* cr, const Expression& expression, Paint paint);

struct Tongue {
    Vec root;
    Vec tip;
    double width = 3;
};

/// Tongues of flame that merge into one fire and lean with the wind. The context is already within `frame`.
void paintFire(cairo_t* cr, const Figure& figure, const Frame& frame, const effects::Energy& energy,
               std::initializer_list<Tongue> tongues);

/// Upright at `origin`, so that a fire on a limb still burns upward.
Frame uprightAt(const Figure& figure, Vec origin);

/// The same drawing for each arm, painted just before that arm.
void addUnderArms(Attire& attire, const LimbDrawing& draw);

/// The two ends of the Challenger's sash. An outfit hides them under the same ends in its own colour.
Ornament beltTails(Paint paint);

} // namespace ember::art::looks
