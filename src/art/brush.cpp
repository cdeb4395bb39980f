/*
 * Wraps cairo in small drawing steps. Shapes such as circle and polygon only add to the current
 * path, and fill or stroke then paints and clears it, so several shapes can share one call. Placed
 * changes the coordinates for what is drawn while it lives, and tileOf and shows measure the clip
 * in those same coordinates. A few helpers for angles, easing and chance serve the shapes.
 */
#include "art/brush.h"

#include <array>
#include <cmath>

#include "platform/split_mix.h"

namespace ember::art {
namespace {

void useGradient(cairo_t* cr, cairo_pattern_t* gradient, std::initializer_list<Stop> stops) {
    for (const auto& [at, paint] : stops) {
        cairo_pattern_add_color_stop_rgba(gradient, at, paint.red, paint.green, paint.blue, paint.alpha);
    }
    // The context takes its own reference, so the one passed in can be dropped at once. Callers
    // must not use the gradient afterwards.
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
}

} // namespace

double wrapped(double value) {
    // Also right below zero: -0.25 becomes 0.75.
    return value - std::floor(value);
}

double easedOut(double t) {
    // Fast at first and slow at the end: halfway through, it has already reached 0.875.
    return 1 - std::pow(1 - t, 3);
}

double swell(double t) {
    return std::sin(t * pi);
}

Vec unit(Vec offset) {
    const double size = length(offset);
    // Offsets too short to have a direction count as pointing down, which avoids a division by
    // zero.
    return size < tolerance ? Vec{0, 1} : offset * (1 / size);
}

Vec headingAt(std::span<const Vec> path, std::size_t index) {
    // Takes the line between both neighbours, or the single adjoining piece at an end. The path
    // must not be empty; with one point the result is the downward default of unit.
    return unit(path[std::min(index + 1, path.size() - 1)] - path[index == 0 ? 0 : index - 1]);
}

Vec polar(double radius, double radians) {
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

double Scatter::between(double low, double high) {
    // Keeps the top 53 bits, as many as a double holds exactly, so the share is at least 0 and
    // below 1.
    return mix(low, high, static_cast<double>(splitMix(state_) >> 11U) * 0x1p-53);
}

Placed::Placed(cairo_t* cr, Vec origin, double radians, Vec scale) : saved_(cr) {
    // Cairo applies these to a point in reverse: it is scaled, then turned, then moved, so
    // `origin` is not affected by the scale.
    cairo_translate(cr, origin.x, origin.y);
    cairo_rotate(cr, radians);
    cairo_scale(cr, scale.x, scale.y);
}

Box tileOf(cairo_t* cr) {
    Box tile;
    // The extents come in current units. Under a rotation they are the box around the turned tile,
    // so shows may accept something just outside but does not miss what is inside.
    cairo_clip_extents(cr, &tile.left, &tile.top, &tile.right, &tile.bottom);
    return tile;
}

bool shows(cairo_t* cr, const Box& box) {
    return tileOf(cr).overlaps(box);
}

void around(cairo_t* cr, int count, double firstRadians, const std::function<void()>& draw) {
    for (int i = 0; i < count; ++i) {
        const Placed placed(cr, {}, firstRadians + i * turn / count);
        draw();
    }
}

void use(cairo_t* cr, Paint paint) {
    cairo_set_source_rgba(cr, paint.red, paint.green, paint.blue, paint.alpha);
}

void useLinear(cairo_t* cr, Vec from, Vec to, std::initializer_list<Stop> stops) {
    useGradient(cr, cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops);
}

void useRadial(cairo_t* cr, Vec centre, double radius, std::initializer_list<Stop> stops) {
    useGradient(cr, cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops);
}

void circle(cairo_t* cr, Vec centre, double radius) {
    // Without a fresh sub-path, cairo would draw a line from the last point to the start of the
    // arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * pi);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, Vec centre, Vec radii, double radians) {
    // A scale of 0 would put the context into an error state for good.
    if (radii.x < tolerance || radii.y < tolerance) return;
    // Points are transformed as they join the path, so a unit circle becomes the ellipse.
    const Placed placed(cr, centre, radians, radii);
    circle(cr, {}, 1);
}

void rectangle(cairo_t* cr, const Box& box, double cornerRadius) {
    if (cornerRadius <= 0) {
        cairo_rectangle(cr, box.left, box.top, box.width(), box.height());
        return;
    }
    const double r = cornerRadius;
    // Cairo joins the four arcs with straight edges. The radius should not exceed half the shorter
    // side, or the arcs would cross.
    cairo_new_sub_path(cr);
    cairo_arc(cr, box.right - r, box.top + r, r, -pi / 2, 0);
    cairo_arc(cr, box.right - r, box.bottom - r, r, 0, pi / 2);
    cairo_arc(cr, box.left + r, box.bottom - r, r, pi / 2, pi);
    cairo_arc(cr, box.left + r, box.top + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void polyline(cairo_t* cr, std::span<const Vec> points) {
    cairo_new_sub_path(cr);
    // With no current point, the first call acts as a move, so no special case is needed.
    for (const Vec point : points) cairo_line_to(cr, point.x, point.y);
}

void polyline(cairo_t* cr, std::initializer_list<Vec> points) {
    polyline(cr, std::span(points));
}

void polygon(cairo_t* cr, std::span<const Vec> points) {
    polyline(cr, points);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<Vec> points) {
    polygon(cr, std::span(points));
}

void hexagon(cairo_t* cr, Vec centre, double radius) {
    std::array<Vec, 6> corners;
    // Starting at half a step puts the first corner at 30 degrees, so the hexagon stands on a
    // point.
    for (double place = 0.5; Vec & corner : corners) corner = centre + polar(radius, place++ * turn / 6);
    polygon(cr, corners);
}

void spike(cairo_t* cr, Vec from, Vec to, double width, double waist) {
    // `waist` is the share of the way at which the spike is widest: 0.25 puts it a quarter along
    // from `from`.
    const Vec widest = mix(from, to, waist);
    const Vec side = across(unit(to - from)) * (width / 2);
    polygon(cr, {from, widest + side, to, widest - side});
}

void fill(cairo_t* cr, Paint paint) {
    use(cr, paint);
    cairo_fill(cr);
}

void stroke(cairo_t* cr, Paint paint, double width) {
    use(cr, paint);
    // The width counts in the units in force now, not those in which the path was built.
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void fillAndKeep(cairo_t* cr, Paint paint) {
    use(cr, paint);
    cairo_fill_preserve(cr);
}

void strokeAndKeep(cairo_t* cr, Paint paint, double width) {
    use(cr, paint);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

void block(cairo_t* cr, const Box& box, Paint paint) {
    // Adds to the current path, so one left unpainted would be filled along with the box.
    rectangle(cr, box);
    fill(cr, paint);
}

void block(cairo_t* cr, const Box& box, Paint top, Paint bottom) {
    useLinear(cr, {0, box.top}, {0, box.bottom}, {{0, top}, {1, bottom}});
    rectangle(cr, box);
    cairo_fill(cr);
}

void glow(cairo_t* cr, Vec centre, double radius, Paint paint) {
    // Falls off steeply near the centre and reaches nothing at the radius, so the edge of the
    // circle does not show.
    useRadial(cr, centre, radius,
              {{0, paint}, {0.35, paint.faded(0.5)}, {0.7, paint.faded(0.12)}, {1, paint.faded(0)}});
    circle(cr, centre, radius);
    cairo_fill(cr);
}

} // namespace ember::art
