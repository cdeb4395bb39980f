/*
 * Draws an arena's floor in perspective. `fromPlan` and `toPlan` convert between the room's pixels
 * and a flat plan of the floor, and both use the same scale, which `nearness` reads off a height
 * in the room. `pave` works out slabs on the plan and projects their corners, while `drifts` goes
 * the other way and asks which place on the plan lies under a pixel. Slabs take their randomness
 * from their places on the plan, so tiles painted separately agree where they meet.
 */
#include "art/arenas/ground.h"

#include <array>
#include <cmath>

#include "art/arenas/wash.h"

namespace ember::art::scenery {
namespace {

constexpr double eyeHeight = arena::inside.bottom - vanishingPoint.y;
constexpr double eyeDistance = 440;

/// Slabs lie as bricks do, so each has six corners on a lattice of half slabs.
Vec latticePoint(const Paving& paving, int column, int row) {
    const Vec regular{column / 2.0, static_cast<double>(row)};
    // Seeding by the regular place gives a corner the same stray for whichever slab asks, so
    // cracked neighbours still fit together.
    Scatter scatter = scatterAt(regular);
    const Vec stray{scatter.between(-0.2, 0.2),
                    scatter.between(-0.25, 0.25) + ((column + row) % 2 == 0 ? -0.15 : 0.15)};
    const Vec point = regular + stray * paving.crazing;
    // Row 0 lies on the floor's far edge and rows count toward the viewer, so plan y falls as
    // `row` grows.
    return {point.x * paving.size.x, toPlan({middle, floorBack}).y - point.y * paving.size.y};
}

void slab(cairo_t* cr, const Paving& paving, int column, int row) {
    std::array corners{latticePoint(paving, column - 1, row), latticePoint(paving, column, row),
                       latticePoint(paving, column + 1, row), latticePoint(paving, column + 1, row + 1),
                       latticePoint(paving, column, row + 1), latticePoint(paving, column - 1, row + 1)};
    const Vec centre = mix(corners[1], corners[4], 0.5);
    for (Vec& corner : corners) {
        const Vec arm = corner - centre;
        // Pulls a corner in by half the gap across and a whole gap in depth. For uncracked slabs
        // of 72 by 46 with a gap of 1.1, that is 0.55 and 1.1.
        corner = fromPlan(corner - Vec{arm.x / paving.size.x, arm.y * 2 / paving.size.y} * paving.gap);
        corner.y = std::max(corner.y, floorBack);
    }
    const double scale = nearness(corners[4].y);
    const Paint top = mix(paving.dark, paving.pale, scatterAt(centre).between(0, 1));
    const Vec drop{0, paving.relief * scale};
    polygon(cr, {corners[5], corners[1], corners[3], corners[3] + drop, corners[4] + drop, corners[5] + drop});
    fill(cr, mix(top, rgb(0x000000), 0.3));
    polygon(cr, corners);
    fill(cr, top);
    const Vec glint{0, 0.45 * scale};
    polygon(cr, {corners[0], corners[1], corners[2], corners[2] + glint, corners[1] + glint, corners[0] + glint});
    fill(cr, paving.edge);
}

} // namespace

double nearness(double y) {
    return (y - vanishingPoint.y) / eyeHeight;
}

// At a plan depth of 440 the scale is 440 / 880 = 0.5. `plan.y` must stay above -440, where the
// divisor reaches zero.
Vec fromPlan(Vec plan) {
    const double scale = eyeDistance / (eyeDistance + plan.y);
    return {middle + plan.x * scale, vanishingPoint.y + eyeHeight * scale};
}

// Undoes `fromPlan`. `room.y` must lie below the vanishing point, where the scale is zero.
Vec toPlan(Vec room) {
    const double scale = nearness(room.y);
    return {(room.x - middle) / scale, eyeDistance / scale - eyeDistance};
}

void pave(cairo_t* cr, const Paving& paving) {
    if (!shows(cr, floorArea)) return;
    const Box tile = widened(tileOf(cr), 4);
    const double top = std::max(tile.top, floorBack);
    const double bottom = std::min(tile.bottom, floorArea.bottom);
    const Box plan = boundsOf({toPlan({tile.left, top}), toPlan({tile.right, top}), toPlan({tile.left, bottom}),
                               toPlan({tile.right, bottom})});
    const double back = toPlan({middle, floorBack}).y;
    const int firstRow = static_cast<int>((back - plan.bottom) / paving.size.y) - 1;
    // Rounds down to an even column, so that the bond doesn't depend on the tile. At -100 with
    // slabs 72 wide, the floor is -2 and the first column -6.
    const int firstColumn = 2 * static_cast<int>(std::floor(plan.left / paving.size.x)) - 2;
    // A crazed corner strays up to 0.4 of a row, so a margin of 0.5 still catches slabs that poke
    // into the tile.
    for (int row = firstRow; (row - 0.5) * paving.size.y < back - plan.top; ++row) {
        // `std::abs` is needed because row -1 leaves a remainder of -1, and odd rows must shift
        // forward by half a slab.
        for (int column = firstColumn + std::abs(row % 2); (column - 1.5) * paving.size.x < 2 * plan.right;
             column += 2) {
            slab(cr, paving, column, row);
        }
    }
}

void drifts(cairo_t* cr, Vec size, double cover, double softness, Paint thin, Paint deep) {
    const double threshold = mix(0.75, 0.25, cover);
    wash(cr, floorArea, 1, [&](Vec at) {
        const Vec plan = toPlan(at);
        // Adding `size.y` shifts the noise, so layers of different depth don't repeat one
        // another's patches.
        const double depth = billows({plan.x / size.x + size.y, plan.y / size.y}, 4) - threshold;
        return mix(thin, deep, progress(depth, 0, 0.2)).faded(fade(depth, 0, softness));
    });
}

void litter(cairo_t* cr, int count, const std::function<void(Vec, double, Scatter&)>& paint) {
    strew(cr, band(floorBack + 1, floorArea.bottom), count, 12 * nearness(floorArea.bottom),
          [&](Vec at, Scatter& scatter) { paint(at, nearness(at.y), scatter); });
}

void wallShadow(cairo_t* cr, double width, Paint shadow) {
    // The slanted edge fades out at x = 26 + 14 * 1.5 = 47 where the shadow is highest, just
    // inside the box's 50.
    wash(cr, {-width - 60, -16, 50, 30}, 2, [&](Vec at) {
        const double across = fade(at.x + at.y * 1.5, 26, -6) * fade(at.x + at.y, -width - 34, -width + 10);
        return shadow.faded(across * fade(at.y, -14, 0) * fade(at.y, 28, -4));
    });
}

void deepenFloor(cairo_t* cr, Paint air, Paint dusk) {
    const Box farEdge = band(floorBack - 7, floorBack + 28);
    useLinear(cr, {0, farEdge.top}, {0, farEdge.bottom},
              {{0, air.faded(0)}, {0.18, air}, {0.23, air}, {0.5, air.faded(0.4)}, {1, air.faded(0)}});
    rectangle(cr, farEdge);
    cairo_fill(cr);
    block(cr, band(arena::inside.bottom + 6, floorArea.bottom), dusk.faded(0), dusk);
}

} // namespace ember::art::scenery
