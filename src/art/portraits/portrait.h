#pragma once

#include <string_view>

#include "art/figure/look.h"

// A fighter's two pictures on the selection screen, composed from any look:
//     paintPortrait(cr, lookOf("Base"), sittingOf("Base"), layers);

namespace ember::art {

struct Lighting {
    Paint deep;   ///< the ground and the shadows
    Paint colour; ///< the motif
    Paint rim;    ///< the light from behind
};

/// Paints the emblem behind a sitter, about the origin and some 120 px out from it.
using Motif = void (*)(cairo_t* cr, const Lighting& lighting);

/// How a fighter sits for its portrait.
struct Sitting {
    Pose pose;
    Lighting lighting;
    Motif motif = nullptr;
    Vec head{8, -16};    ///< where the middle of the head is in the portrait
    double zoom = 6.6;   ///< portrait pixels to one of the head's
    double faceZoom = 1; ///< less leaves room on the tile for a hat or horns
};

/// Takes a prefix of `portraitPrefixes`, or "Base". Throws `std::out_of_range` for any other.
const Sitting& sittingOf(std::string_view prefix);

// `layers` are further attire, such as an outfit and then hair.

/// Fills `faceBox`.
void paintFace(cairo_t* cr, const Look& look, const Sitting& sitting, std::span<const Attire> layers = {});
/// Fills `portraitExtent`, but for its corners.
void paintPortrait(cairo_t* cr, const Look& look, const Sitting& sitting, std::span<const Attire> layers = {});
/// A portrait of somebody who has not stepped into the light yet.
void paintStranger(cairo_t* cr, const Look& look, const Sitting& sitting);

} // namespace ember::art
