#pragma once

#include <functional>
#include <vector>

#include "art/brush.h"
#include "assets/arena.h"

// Placing scenery. An arena is painted in tiles, so everything here skips what the tile does not show, and gives each
// thing a `Scatter` of its own: what is skipped then cannot change what is painted.

namespace ember::art::scenery {

using Outline = std::vector<Vec>;

inline constexpr double middle = arena::inside.centre().x;

/// The y of the floor's far edge, a few paces behind the fighters.
inline constexpr double floorBack = 775;

/// Where lines that run away from the viewer meet.
inline constexpr Vec vanishingPoint{middle, 700};

/// The scenery's whole width between two heights.
constexpr Box band(double top, double bottom) {
    return {arena::viewable.left - 10, top, arena::viewable.right + 10, bottom};
}

constexpr Box widened(const Box& box, double margin) {
    return box.grown({margin, margin});
}

Outline cornersOf(const Box& box);
Box boundsOf(const Outline& outline);

/// A scatter that belongs to one place.
Scatter scatterAt(Vec place);

/// Paints twice about the foot of a wall's inner face, mirrored so that x grows toward the middle of the arena.
/// `side` is 0 for the left wall and 1 for the right.
void atBothWalls(cairo_t* cr, const std::function<void(int side)>& paint);

using Sower = std::function<void(Vec at, Scatter& scatter)>;

/// Calls `paint` at `count` chance places in `area`. `reach` is how far from its place it may paint.
void strew(cairo_t* cr, const Box& area, int count, double reach, const Sower& paint);

/// Calls `paint` every `spacing` along the top edge of `area`, for things that paint within `reach` to either side and
/// stay between its top and bottom.
void inRow(cairo_t* cr, const Box& area, double spacing, double reach,
           const std::function<void(double x, Scatter& scatter)>& paint);

/// Paints `shapes` as seen through `air`, whose opacity holds at the foot of `bounds` and thins upward.
void hazed(cairo_t* cr, const Box& bounds, Paint air, const std::function<void()>& shapes);

/// Fills `outline` with `paint`, and paints `details` inside it.
void shaded(cairo_t* cr, const Outline& outline, Paint paint, const std::function<void()>& details);

/// Among the details of `shaded`: colours the edges that face `toward`, as deep as that offset is long.
void rim(cairo_t* cr, const Outline& outline, Vec toward, Paint paint);

/// `outline` broken into stretches of about `stretch`, each pushed aside by up to `roughness`.
Outline roughened(const Outline& outline, double stretch, double roughness);

/// Points along the curve of `onCurve`.
Outline curvePoints(Vec from, Vec pull, Vec to);
Outline disc(Vec centre, double radius);

/// An upright cylinder, lit from the right.
void cylinder(cairo_t* cr, const Box& box, Paint shade, Paint lit);

/// Courses of blocks of `size`, each a little lighter or darker than `stone`.
void masonry(cairo_t* cr, const Box& wall, Vec size, Paint stone, Paint mortar);

/// Within `atBothWalls`: the wall's inner face, from `top` to the floor, running away from the viewer in courses.
void innerFace(cairo_t* cr, double top, double course, Paint stone, Paint mortar);

} // namespace ember::art::scenery
