#pragma once

#include "art/figure/look.h"

// The parts of a body, each painted bare or as one band covers it.

namespace ember::art {

enum class Bone : std::uint8_t { Upper, Lower };

/// `body` is the point that the limb grows from: the outline opens toward it.
void paintBand(cairo_t* cr, const Limb& limb, Bone bone, const Band& band, Vec body);
void paintBand(cairo_t* cr, const Torso& torso, const Band& band);
void paintHips(cairo_t* cr, const Torso& torso, const Band& band);
void paintNeckline(cairo_t* cr, const Torso& torso, const Neckline& neckline, Paint skin);
void paintNeck(cairo_t* cr, const Figure& figure, Paint skin);
void paintHand(cairo_t* cr, const Limb& arm, Paint paint);
/// What `paintHand` paints in a close-up, in the coordinates of `Limb::end`.
void paintFingeredHand(cairo_t* cr, Grip grip, Paint paint);
void paintFoot(cairo_t* cr, const Limb& leg, Paint paint, std::optional<Paint> sole);

// These two paint in the head's coordinates.
void paintHead(cairo_t* cr, Paint skin, const Face& face, const Expression& expression);
/// Eyes, brows, nose and mouth alone, to paint again over a mask.
void paintFeatures(cairo_t* cr, Paint skin, const Face& face, const Expression& expression);

} // namespace ember::art
