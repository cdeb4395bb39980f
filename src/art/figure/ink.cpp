/*
 * Turns knots into cairo curves and paints paths with an outline, shade and light. `contour` and
 * `curve` both go through `trace`, which adds to the current path without painting it. `inked`
 * works on whatever path is current, while `paintRims` builds its own three contours from one set
 * of rims. Line widths follow the context's transform at the moment of the call, so scale it
 * first.
 */
#include "art/figure/ink.h"

#include <cmath>
#include <vector>

#include "art/figure/skeleton.h"

namespace ember::art {
namespace {

constexpr Vec awayFromLight{0.74, 0.67};

/// The control point that leaves `knot` toward `next`.
Vec handle(const Knot& previous, const Knot& knot, const Knot& next) {
    if (knot.isCorner) return knot.at;
    const Vec ahead = next.at - knot.at;
    // The tangent halves the angle between the two neighbouring directions, and the handle is 0.36
    // of the way to the next knot long, so close knots do not make the curve overshoot.
    return knot.at + unit(unit(knot.at - previous.at) + unit(ahead)) * (length(ahead) * 0.36);
}

void trace(cairo_t* cr, std::span<const Knot> knots, bool closed) {
    const auto count = std::ssize(knots);
    const auto knot = [&](std::ptrdiff_t index) -> Knot {
        if (closed) return knots[(index + count) % count];
        // An open line has no neighbours beyond its ends, so the ends count as corners and indices
        // outside the line repeat them.
        if (index <= 0 || index >= count - 1)
            return {knots[std::clamp<std::ptrdiff_t>(index, 0, count - 1)].at, corner};
        return knots[index];
    };
    cairo_move_to(cr, knots[0].at.x, knots[0].at.y);
    for (std::ptrdiff_t i = 0; i < (closed ? count : count - 1); ++i) {
        const Knot from = knot(i);
        const Knot to = knot(i + 1);
        const Vec leave = handle(knot(i - 1), from, to);
        // The same segment seen backward, hence the swapped neighbours.
        const Vec arrive = handle(knot(i + 2), to, from);
        cairo_curve_to(cr, leave.x, leave.y, arrive.x, arrive.y, to.at.x, to.at.y);
    }
    if (closed) cairo_close_path(cr);
}

double scaleOf(cairo_t* cr) {
    Vec pixel{1, 0};
    cairo_user_to_device_distance(cr, &pixel.x, &pixel.y);
    return length(pixel);
}

} // namespace

void contour(cairo_t* cr, std::span<const Knot> knots) {
    trace(cr, knots, true);
}

void contour(cairo_t* cr, std::initializer_list<Knot> knots) {
    trace(cr, knots, true);
}

void curve(cairo_t* cr, std::span<const Knot> knots) {
    trace(cr, knots, false);
}

void curve(cairo_t* cr, std::initializer_list<Knot> knots) {
    trace(cr, knots, false);
}

bool isCloseUp(cairo_t* cr) {
    return scaleOf(cr) > 4.5;
}

double inkWidth(cairo_t* cr) {
    // Constant at 0.7 up to a scale of 2.5. At a scale of 10 it is about 0.36, or 3.6 device
    // pixels where 2.5 gives 1.75.
    return 0.7 * std::pow(std::max(scaleOf(cr) / 2.5, 1.0), -0.47);
}

void inked(cairo_t* cr, Paint paint, double depth) {
    // Twice the width, because the fill then covers the inner half of the stroke.
    strokeAndKeep(cr, theme::ink, inkWidth(cr) * 2);
    if (depth <= 0) {
        fill(cr, paint);
        return;
    }
    fillAndKeep(cr, shadeOf(paint));

    const Saved saved(cr);
    // Copied first because `cairo_clip` consumes the path. Appended after the translation, the
    // copy lands nearer the light, and the shade beneath stays visible along the opposite edge.
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_clip(cr);
    cairo_translate(cr, -awayFromLight.x * depth, -awayFromLight.y * depth);
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
    fill(cr, paint);
}

void crease(cairo_t* cr, Paint paint) {
    stroke(cr, paint, inkWidth(cr) * 0.65);
}

Rim rounded(Knot knot, Vec outward, double radius) {
    // About 1 on the side away from the light, where the outline is 1.2 widths and the shade 0.68
    // of the radius; about -1 facing the light, where they are 0.8 and 0.
    const double unlit = dot(outward, awayFromLight);
    // The line is heavier on the shaded side, as a brush would leave it.
    return {knot, outward * (1 + 0.2 * unlit), outward * (-radius * std::clamp(unlit * 0.8 + 0.12, 0.0, 0.68))};
}

void paintRims(cairo_t* cr, std::span<const Rim> rims, Paint paint) {
    std::vector<Knot> knots;
    knots.reserve(rims.size());
    const auto coat = [&](double ink, double light, Paint colour) {
        knots.clear();
        for (const Rim& rim : rims)
            knots.emplace_back(rim.knot.at + rim.ink * ink + rim.light * light, rim.knot.isCorner);
        contour(cr, knots);
        fill(cr, colour);
    };
    // Each coat covers the middle of the one before, so the order must stay ink, shade, light.
    coat(inkWidth(cr), 0, theme::ink);
    coat(0, 0, shadeOf(paint));
    coat(0, 1, paint);
}

} // namespace ember::art
