#pragma once

#include "art/fighters/parts.h"
#include "art/figure/cloth.h"

// An outfit is worn over the Challenger's training clothes and has to hide all of them: the vest, the sash and its
// tails, the trousers, the shoes, and the wraps on the forearms and shins. These are the cuts that outfits share.

namespace ember::art::looks::outfits {

/// A line across a limb, which bows as it goes round; `slant` is the places by which its back end is lower.
Knots hoopOn(const Limb& limb, double place, double radius, double slant = 0);

/// Fine lines, which only a close-up shows.
void stitch(cairo_t* cr, Paint paint, std::initializer_list<Knots> lines);
/// Two creases that run from a knee or an elbow.
void paintFolds(cairo_t* cr, const Limb& limb, Paint cloth);

/// A panel that hangs from the front of the belt.
struct Apron {
    Paint paint;
    Paint border;
    double length = 12;
    double width = 5;
};
Ornament hanging(const Apron& apron);

/// A roll of cloth or fur round the neck, in the chest's coordinates.
void paintCowl(cairo_t* cr, Paint paint);

/// Each is written in the file of its name.
Attire monk();
Attire ranger();
Attire knight();
Attire pilot();
Attire dancer();
Attire nomad();

} // namespace ember::art::looks::outfits
