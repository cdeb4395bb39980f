#pragma once

#include "art/effects/energy.h"
#include "art/lettering.h"
#include "art/theme.h"

// The pieces that every screen is made of, so that all of them look like one game.

namespace ember::art::screens {

/// Adds the screens' one shape to the path: a box whose top-left and bottom-right corners are cut off by `cut`.
void chamfered(cairo_t* cr, const Box& box, double cut);

/// Fills the path from top to bottom of `box`, and keeps it.
void shade(cairo_t* cr, const Box& box, Paint top, Paint bottom);

/// A dark sheet that holds controls or text.
void panel(cairo_t* cr, const Box& box, double opacity = 0.92);

/// A sunken field that shows a value.
void well(cairo_t* cr, const Box& box);

/// A row of `count` dashes of which one is lit.
void pips(cairo_t* cr, const Box& row, int count, int lit);

void write(cairo_t* cr, std::string_view words, Vec at, const Lettering& lettering, Paint paint = theme::cream);

/// With a dark edge, to be read against anything.
void writeEdged(cairo_t* cr, std::string_view words, Vec at, const Lettering& lettering, Paint paint = theme::cream);

/// Large, leaning letters of hot metal.
void headline(cairo_t* cr, std::string_view words, Vec at, double size);

/// Small spaced capitals.
constexpr Lettering caption(double size, Align align = Align::Centre) {
    return {.size = size, .align = align, .tracking = 0.1};
}

/// Leaning capitals, for buttons and names.
constexpr Lettering brisk(double size, Align align = Align::Centre) {
    return {.size = size, .align = align, .tracking = 0.04, .slant = 0.16};
}

} // namespace ember::art::screens
