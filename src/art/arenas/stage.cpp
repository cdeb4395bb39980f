/*
 * Holds the helpers that place and layer scenery while an arena is painted tile by tile. Chance
 * comes from `scatterAt`, which seeds a generator from a position, so a thing looks the same in
 * whichever tile it is painted. `strew` and `inRow` build on that and pass over what lies out of
 * the tile's reach. `hazed` and `shaded` paint through `beginLayer` into a cairo group and then
 * put the group on the canvas, and the stone and cylinder painters combine these parts.
 */
#include "art/arenas/stage.h"

#include <cmath>

namespace ember::art::scenery {
namespace {

/// The layer is clipped to the whole device pixels about `box`: a clip with soft edges is much slower to paint through.
void beginLayer(cairo_t* cr, const Box& box) {
    // Leaves a clip and an open group behind: the caller must hold a `Saved` to drop the clip, and
    // must pop the group.
    Outline corners = cornersOf(box);
    for (Vec& corner : corners) cairo_user_to_device(cr, &corner.x, &corner.y);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    // With the identity matrix the rectangle is taken in device pixels. The caller's matrix has to
    // return before the group starts, so that the shapes are drawn in the caller's coordinates.
    cairo_identity_matrix(cr);
    // Bounds are taken afresh because a mirrored or turned matrix swaps the corners.
    const Box device = boundsOf(corners);
    rectangle(cr, {std::floor(device.left), std::floor(device.top), std::ceil(device.right), std::ceil(device.bottom)});
    cairo_clip(cr);
    cairo_set_matrix(cr, &matrix);
    cairo_push_group(cr);
}

} // namespace

Outline cornersOf(const Box& box) {
    return {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
}

Box boundsOf(const Outline& outline) {
    // Starts from the first point and not from an empty box at the origin, which would stretch the
    // bounds; the outline must have at least one point.
    Box bounds = Box::sized(outline.front(), {});
    for (const Vec point : outline) bounds = bounds.united(Box::sized(point, {}));
    return bounds;
}

Scatter scatterAt(Vec place) {
    // Places are rounded to 1/64, so tiny differences in arithmetic seldom change the seed. The
    // place (1, 2) gives 64 * 1000003 + 128 = 64000320. Negative sums wrap around in the unsigned
    // type, which is well defined.
    return Scatter(static_cast<std::uint64_t>(std::llround(place.x * 64) * 1'000'003 + std::llround(place.y * 64)));
}

void atBothWalls(cairo_t* cr, const std::function<void(int)>& paint) {
    constexpr double intoArena = 170;
    for (const int side : {0, 1}) {
        const Vec foot{side == 0 ? arena::inside.left : arena::inside.right, arena::inside.bottom};
        const Placed placed(cr, foot, 0, {side == 0 ? 1.0 : -1.0, 1});
        // `tileOf` is read after `Placed`, so x counts from the wall toward the middle on both
        // sides and one test serves both. What `paint` draws must stay within 170 of the wall.
        if (tileOf(cr).left < intoArena) paint(side);
    }
}

void strew(cairo_t* cr, const Box& area, int count, double reach, const Sower& paint) {
    const Box near = widened(tileOf(cr), reach);
    if (!near.overlaps(area)) return;
    // Reach and count enter the seed, so two kinds of things strewn over the same area get
    // different places.
    Scatter places = scatterAt(area.centre() + Vec{reach, static_cast<double>(count)});
    for (int i = 0; i < count; ++i) {
        // Both draws come before the skip; otherwise the places that follow would depend on the
        // tile.
        const Vec at{places.between(area.left, area.right), places.between(area.top, area.bottom)};
        if (!near.contains(at)) continue;
        // A generator of its own lets `paint` draw as many numbers as it likes without moving the
        // later places.
        Scatter own = scatterAt(at);
        paint(at, own);
    }
}

void inRow(cairo_t* cr, const Box& area, double spacing, double reach,
           const std::function<void(double, Scatter&)>& paint) {
    const Box tile = tileOf(cr);
    // Both ends count: from 0 to 10 by 5 gives 0, 5 and 10. The spacing must be positive, or the
    // loop would not end.
    for (int i = 0; area.left + i * spacing <= area.right; ++i) {
        const double x = area.left + i * spacing;
        if (!tile.overlaps({x - reach, area.top, x + reach, area.bottom})) continue;
        Scatter own = scatterAt({x, area.top});
        paint(x, own);
    }
}

void hazed(cairo_t* cr, const Box& bounds, Paint air, const std::function<void()>& shapes) {
    if (!shows(cr, bounds)) return;
    const Saved saved(cr);
    beginLayer(cr, bounds);
    shapes();
    // ATOP colours only what the shapes have covered, so the air doesn't show as a box around
    // them.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    useLinear(cr, {0, bounds.top}, {0, bounds.bottom}, {{0, air.faded(0.4)}, {1, air}});
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void shaded(cairo_t* cr, const Outline& outline, Paint paint, const std::function<void()>& details) {
    const Box bounds = boundsOf(outline);
    if (!shows(cr, bounds)) return;
    const Saved saved(cr);
    beginLayer(cr, bounds);
    use(cr, paint);
    cairo_paint(cr);
    details();
    cairo_pop_group_to_source(cr);
    // The group becomes the source for one fill of the outline. That trims the details and gives a
    // smooth edge without a soft clip.
    polygon(cr, outline);
    cairo_fill(cr);
}

void rim(cairo_t* cr, const Outline& outline, Vec toward, Paint paint) {
    const Saved saved(cr);
    // The box is added before the shift, so only the outline moves. Even-odd then fills the box
    // except for the moved outline: with `toward` {2, -1} it moves 2 left and 1 down, which bares
    // the right and top edges. `shaded` trims away the rest.
    rectangle(cr, widened(boundsOf(outline), length(toward) + 2));
    cairo_translate(cr, -toward.x, -toward.y);
    polygon(cr, outline);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill(cr, paint);
}

Outline roughened(const Outline& outline, double stretch, double roughness) {
    Scatter scatter = scatterAt(outline.front() + outline.back());
    Outline rough;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        // A side of 25 with a stretch of 10 makes 3 pieces, so two pushed points go between its
        // ends. The given corners themselves stay put.
        const int pieces = 1 + static_cast<int>(length(outline[i + 1] - outline[i]) / stretch);
        rough.push_back(outline[i]);
        for (int piece = 1; piece < pieces; ++piece) {
            const Vec push{scatter.between(-roughness, roughness), scatter.between(-roughness, roughness)};
            rough.push_back(mix(outline[i], outline[i + 1], static_cast<double>(piece) / pieces) + push);
        }
    }
    rough.push_back(outline.back());
    return rough;
}

Outline curvePoints(Vec from, Vec pull, Vec to) {
    constexpr int pieces = 12;
    Outline points;
    for (int i = 0; i <= pieces; ++i) points.push_back(onCurve(from, pull, to, static_cast<double>(i) / pieces));
    return points;
}

Outline disc(Vec centre, double radius) {
    constexpr int corners = 72;
    Outline points;
    // Stops before the full turn, as the last point would repeat the first.
    for (int i = 0; i < corners; ++i) points.push_back(centre + polar(radius, 2 * pi * i / corners));
    return points;
}

void cylinder(cairo_t* cr, const Box& box, Paint shade, Paint lit) {
    const auto strip = [&](double from, double to, double light) {
        block(cr, {mix(box.left, box.right, from), box.top, mix(box.left, box.right, to), box.bottom},
              mix(shade, lit, light));
    };
    // Each strip lies over the ones before. The brightest ends at 0.86 and the next at 0.95, so
    // the light falls off again before the right edge.
    strip(0, 1, 0);
    strip(0.25, 1, 0.3);
    strip(0.48, 0.95, 0.65);
    strip(0.68, 0.86, 1);
}

void masonry(cairo_t* cr, const Box& wall, Vec size, Paint stone, Paint mortar) {
    if (!shows(cr, wall)) return;
    constexpr double joint = 0.7;
    block(cr, wall, mortar);
    for (int course = 0; wall.top + course * size.y < wall.bottom - joint; ++course) {
        const double top = wall.top + course * size.y;
        // Odd courses start half a block to the left, which staggers the joints.
        const Box row{wall.left - course % 2 * size.x / 2, top, wall.right - joint,
                      std::min(top + size.y - joint, wall.bottom)};
        inRow(cr, row, size.x, size.x, [&](double x, Scatter& scatter) {
            // Cuts the end blocks to the wall: with blocks 20 long and the wall starting at 0, an
            // odd course starts at -10 and shows its first face from 0 to 9.3.
            const Box face{std::max(x, wall.left), top, std::min(x + size.x - joint, wall.right), row.bottom};
            block(cr, face, mix(stone, mortar, scatter.between(0, 0.4)));
            block(cr, {face.left, top, face.right, top + joint}, stone);
        });
    }
}

void innerFace(cairo_t* cr, double top, double course, Paint stone, Paint mortar) {
    constexpr double foot = 4;
    constexpr int stones = 3;
    constexpr double stoneDepth = 0.028; // of the way to the vanishing point
    // Turns a height and a count of stones into a point on the receding face. The vanishing point
    // is moved into the frame of `atBothWalls`, whose mirroring makes the left wall's figures fit
    // the right one. Three stones go 8.4 percent of the way.
    const auto at = [](double y, double stonesBack) {
        return mix(Vec{-1, y}, vanishingPoint - Vec{arena::inside.left, arena::inside.bottom}, stonesBack * stoneDepth);
    };
    const Outline outline{at(top, 0), at(top, stones), at(foot, stones), at(foot, 0)};
    shaded(cr, outline, stone, [&] {
        for (int row = 0; top + row * course < foot; ++row) {
            const double y = top + row * course;
            polyline(cr, {at(y, 0), at(y, stones)});
            for (int i = 0; i < stones; ++i) {
                // Even rows have joints at 0, 1 and 2, odd rows at 0.5, 1.5 and 2.5.
                const double joint = i + row % 2 * 0.5;
                polyline(cr, {at(y, joint), at(y + course, joint)});
            }
            stroke(cr, mortar, 0.6);
        }
        block(cr, boundsOf(outline), mortar.faded(0), mortar.faded(0.45));
    });
}

} // namespace ember::art::scenery
