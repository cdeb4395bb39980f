#pragma once

#include "art/brush.h"
#include "art/theme.h"

// How everything on a fighter is drawn: a flat colour, one shade away from a light in front and above, a dark outline.

namespace ember::art {

/// A point that a curve passes through, smoothly unless it is a corner.
struct Knot {
    Vec at;
    bool isCorner = false;

    constexpr Knot(double x, double y, bool corner = false) : at{x, y}, isCorner(corner) {}
    constexpr Knot(Vec point, bool corner = false) : at(point), isCorner(corner) {}
};

/// For a knot: `{3, -2, corner}`.
inline constexpr bool corner = true;

// Each adds to the current path: `contour` a closed shape, `curve` an open line.
void contour(cairo_t* cr, std::span<const Knot> knots);
void contour(cairo_t* cr, std::initializer_list<Knot> knots);
void curve(cairo_t* cr, std::span<const Knot> knots);
void curve(cairo_t* cr, std::initializer_list<Knot> knots);

constexpr Paint shadeOf(Paint paint) {
    return {paint.red * 0.74, paint.green * 0.62, paint.blue * 0.72 + 0.03, paint.alpha};
}
constexpr Paint highlightOf(Paint paint) {
    return mix(paint, theme::cream.faded(paint.alpha), 0.42);
}

/// Whether the picture is large enough for stitches and wrinkles, which would only muddy a fight.
bool isCloseUp(cairo_t* cr);

/// How far the outline stands out from a shape. It grows more slowly than the picture, so a portrait stays fine.
double inkWidth(cairo_t* cr);

/// Paints the current path, and uses it up: outlined, filled, and shaded `depth` pixels in from its unlit edge. Several
/// shapes in one path merge without a seam. A depth of 0 is flat, and costs half as much.
void inked(cairo_t* cr, Paint paint, double depth = 1);

/// Strokes the current path as a fine inner line: a fold, a seam, a knuckle.
void crease(cairo_t* cr, Paint paint = theme::ink);

/// A point on the edge of a shape that knows its own outline and shade.
struct Rim {
    Knot knot;
    Vec ink;   ///< from the knot to the outside of the outline, in outline widths
    Vec light; ///< from the knot to the edge of the lit part
};

/// The rim where a rounded form of `radius` faces `outward`.
Rim rounded(Knot knot, Vec outward, double radius);

/// Quicker than `inked`, and the outline can thin away to nothing where one form grows out of another.
void paintRims(cairo_t* cr, std::span<const Rim> rims, Paint paint);

} // namespace ember::art
