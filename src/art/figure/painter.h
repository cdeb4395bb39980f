#pragma once

#include "art/figure/look.h"
#include "art/figure/motion.h"

// Paints a look at a moment of a motion, about the sprite's origin and at any scale:
//     paintFighter(cr, look, momentOf(motionOf("Base", "Idle"), look.build, frame));

namespace ember::art {

/// `layers` are further attire, such as an outfit and then hair, worn over the look's own.
void paintFighter(cairo_t* cr, const Look& look, const Moment& moment, std::span<const Attire> layers = {});

/// Paints only `layer`, to be shown over the fighter's own picture of the same moment. It is cut away wherever a nearer
/// part of the fighter covers it. The cutting erases, so the context must hold nothing else.
void paintLayer(cairo_t* cr, const Look& look, const Moment& moment, const Attire& layer);

/// A still figure for a portrait: upright, arms down, in a light breeze, with the middle of its head at the origin.
/// Scale the context, clip it to the picture, and paint this with `paintFighter`; a head is 11 px tall.
Moment bust(const Build& build, const Expression& expression);

} // namespace ember::art
