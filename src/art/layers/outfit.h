#pragma once

#include "art/figure/cloth.h"

// An outfit is worn over the Challenger's training clothes and has to hide all of them: the vest, the sash and its
// tails, the trousers, the shoes, and the wraps on the forearms and shins. These are the cuts that outfits share.

namespace ember::art {

/// Adds a shape to the path whose knots are `{across, height}` on the shirt front, as for `Torso::onFront`.
void onShirt(cairo_t* cr, const Torso& torso, std::initializer_list<Knot> knots);
/// The same for an open line.
void alongShirt(cairo_t* cr, const Torso& torso, std::initializer_list<Knot> knots);

/// Paints the current path as an outlined cord or strap.
void strap(cairo_t* cr, Paint paint, double width);
/// A bead, a rivet, a button.
void stud(cairo_t* cr, Vec centre, double radius, Paint paint);

/// Adds a line across a limb, which bows as it goes round; `slant` is the places by which its back end is lower.
void aroundLimb(cairo_t* cr, const Limb& limb, double place, double radius, double slant = 0);
/// Two creases that run from a knee or an elbow.
void paintFolds(cairo_t* cr, const Limb& limb, Paint cloth);

/// The two ends of a belt, tied where the sash's are.
Ornament beltTails(Paint paint);

/// A panel that hangs from the front of the belt.
struct Apron {
    Paint paint;
    Paint border;
    double length = 12;
    double width = 5;
};
Ornament loose(const Apron& apron);

/// A roll of cloth or fur round the neck, in the chest's coordinates.
void paintCowl(cairo_t* cr, Paint paint);

/// Each is written in the file of its name.
namespace outfits {
Attire monk();
Attire ranger();
Attire knight();
Attire pilot();
Attire dancer();
Attire nomad();
} // namespace outfits

} // namespace ember::art
