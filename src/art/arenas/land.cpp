/*
 * Paints hills, mountains, rock faces, boulders, grass and boughs for the arenas. Mountains,
 * boulders and tufts seed their scatter from their own position, so they come out the same in each
 * tile but change shape when moved. `mountain` and `crag` work inside `shaded`, laying details
 * over the body and then a veil of air that thickens toward the foot. `hills` and `beds` sample
 * noise instead, which lets them skip whatever lies away from the tile being painted.
 */
#include "art/arenas/land.h"

#include <cmath>

#include "art/arenas/wash.h"

namespace ember::art::scenery {
namespace {

/// A jagged wedge that widens from `tip` down a slope.
void gully(cairo_t* cr, Vec tip, Vec run, double width) {
    const Vec end = tip + run;
    // Only lays the path, which the caller fills. `mountain` passes a negative width, so the wedge
    // bulges to the left, away from the light.
    polygon(cr, roughened({tip, tip + run * 0.5 + Vec{width, 0}, end, tip + run * 0.45, tip + Vec{0, 0.5}}, 7, 1.5));
}

/// About its summit, lit from the right.
void mountain(cairo_t* cr, const Range& range, double height, Scatter scatter) {
    const double half = height * range.spread;
    // Takes fractions of the half width and the height, measured from the summit. With a height of
    // 100 and a spread of 1.3, `flank(-0.55, 0.55)` lands within 6.5 across and 5 down of (-71.5,
    // 55). Each call draws from `scatter`, so adding or reordering calls reshapes whatever is
    // drawn after them.
    const auto flank = [&](double across, double down) {
        return Vec{half * (across + scatter.between(-0.05, 0.05)), height * (down + scatter.between(-0.05, 0.05))};
    };
    const Outline outline = roughened({{-half, height},
                                       flank(-0.55, 0.55),
                                       flank(-0.38, 0.47),
                                       flank(-0.17, 0.2),
                                       {},
                                       flank(0.2, 0.28),
                                       flank(0.33, 0.31),
                                       flank(0.55, 0.62),
                                       {half, height}},
                                      7, 1.5);
    // The snow, shade and air below overrun the outline and count on `shaded` to clip them to it.
    shaded(cr, outline, range.rock, [&] {
        Outline cap{{half, -5}, {-half, -5}};
        // The snow line zigzags between about 0.4 and 0.62 of the way down. Testing the remainder
        // against 0 also works for negative teeth, where an odd one gives -1.
        for (int tooth = -9; tooth <= 9; ++tooth) cap.push_back(flank(tooth * 0.07, tooth % 2 == 0 ? 0.62 : 0.4));
        polygon(cr, roughened(cap, 9, 2));
        fill(cr, range.snow);

        polygon(cr, roughened({{0, -3},
                               flank(-0.03, 0.2),
                               flank(0.08, 0.38),
                               flank(-0.06, 0.6),
                               flank(0.14, 1.1),
                               {-half - 9, height + 9},
                               {-half - 9, -3}},
                              8, 2));
        fill(cr, range.shade);
        for (int i = 0; i < 16; ++i) {
            const double down = scatter.between(0.1, 0.7);
            const double across = scatter.between(0.2, 0.95) * (i % 2 == 0 ? 1 : -1);
            const Vec run = Vec{across * half * 0.6, height} * scatter.between(0.2, 0.42);
            // At `down` of the height the flank is about `down * half` from the middle, so
            // `across` is a share of that and the gully starts on the mountain. With a half width
            // of 130 and a height of 100, 0.5 across and 0.4 down gives (26, 40), where the edge
            // is near 52.
            gully(cr, {across * down * half, down * height}, run, -height * scatter.between(0.03, 0.08));
            fill(cr, across > 0 ? range.shade.faded(0.7) : range.rock.faded(0.3));
        }
        block(cr, {-half, -4, half, height + 4}, range.air.faded(0.1), range.air);
    });
}

void facets(cairo_t* cr, const Box& bounds, const Rock& rock) {
    const int count = static_cast<int>(bounds.width() * bounds.height() / (620 * rock.grain));
    // At grain 1 a corner can lie 11 * 1.3 = 14.3 across and 34 * 1.12 = 38.1 down from `at`. That
    // is 40.7 away, within the reach of 42 passed here; larger facets need a larger reach.
    strew(cr, bounds, count, 42 * rock.grain, [&](Vec at, Scatter& scatter) {
        const Vec half = Vec{scatter.between(3, 11), scatter.between(10, 34)} * rock.grain;
        const auto corner = [&](double x, double y) {
            return at + Vec{half.x * (x + scatter.between(-0.3, 0.3)), half.y * (y + scatter.between(-0.12, 0.12))};
        };
        polygon(cr, {corner(-1, -0.9), corner(1, -1), corner(0.8, 0.2), corner(0.2, 1), corner(-0.7, 0.4)});
        // Solid colours fill several times faster than glazes.
        const double tone = scatter.between(-0.55, 0.4);
        // Shade is mixed in by up to 0.55 but light by no more than 0.4 * 0.4 = 0.16, which leaves
        // the brightest tones to the rim.
        fill(cr, tone < 0 ? mix(rock.body, rock.shade, -tone) : mix(rock.body, rock.light, tone * 0.4));
    });
}

void beds(cairo_t* cr, const Box& bounds, const Rock& rock) {
    const double depth = 7 + 8 * rock.grain;
    const Box near = widened(tileOf(cr), depth * 2);
    for (int bed = 0; bed * depth < bounds.height(); ++bed) {
        const double y = bounds.top + bed * depth;
        // Beds depend on noise alone, so skipping one leaves the others unchanged.
        if (y < near.top || y > near.bottom) continue;
        Outline upper;
        Outline lower;
        for (int i = -1; (i - 1) * depth < bounds.width(); ++i) {
            const double x = bounds.left + i * depth;
            if (x < near.left || x > near.right) continue;
            upper.push_back({x, y + depth * noise({x / depth / 5, y})});
            // The lower edge never rises above the upper one. Where the noise is below 0.25 they
            // meet, so a bed pinches out and starts again further along.
            lower.push_back(upper.back() + Vec{0, depth * 0.5 * fade(noise({x / depth / 2, y + 50}), 0.25, 1.1)});
        }

        // Appending the lower edge backwards closes the two lines into one ring.
        upper.insert(upper.end(), lower.rbegin(), lower.rend());
        polygon(cr, upper);
        fill(cr, bed % 3 == 1 ? mix(rock.body, rock.light, rock.strata * 0.22)
                              : mix(rock.body, rock.shade, rock.strata * 0.65));
    }
}

} // namespace

void hills(cairo_t* cr, const Box& area, double span, Paint crest, Paint foot) {
    if (!shows(cr, area)) return;
    constexpr int stride = 3;
    const Box near = widened(tileOf(cr), 2 * stride);
    cairo_move_to(cr, near.left, area.bottom);
    // Starting on a multiple of the stride makes neighbouring tiles sample the same points, so the
    // crest has no step between them. For a tile that starts at 100, `near.left` is 94 and the
    // first x is 93.
    for (int x = static_cast<int>(near.left / stride) * stride; x < near.right; x += stride) {
        // `area.top` also picks the row of noise, so layers of hills with different tops get
        // different crests.
        cairo_line_to(cr, x, mix(area.top, area.centre().y, progress(billows({x / span, area.top}, 4), 0.1, 0.85)));
    }
    cairo_line_to(cr, near.right, area.bottom);
    useLinear(cr, {0, area.top}, {0, area.bottom}, {{0, crest}, {1, foot}});
    cairo_fill(cr);
}

void mountains(cairo_t* cr, const Range& range, std::initializer_list<Vec> summits) {
    for (const Vec summit : summits) {
        // `mountain` is lit from its right, so a summit at or beyond `lightX` is mirrored to face
        // back toward it.
        const Placed placed(cr, summit, 0, {summit.x < range.lightX ? 1.0 : -1.0, 1});
        mountain(cr, range, range.base - summit.y, scatterAt(summit));
    }
}

void crag(cairo_t* cr, const Outline& corners, const Rock& rock, Vec toLight) {
    if (!shows(cr, widened(boundsOf(corners), 4))) return;
    // Roughened once and reused, so that the body and both rims follow the same edge.
    const Outline outline = roughened(corners, 11 * rock.grain, 2 * rock.grain);
    const Box bounds = boundsOf(outline);
    shaded(cr, outline, rock.body, [&] {
        facets(cr, bounds, rock);
        if (rock.strata > 0) beds(cr, bounds, rock);
        if (rock.grain > 0.4) rim(cr, outline, toLight * 5, rock.light.faded(0.22));
        rim(cr, outline, toLight, rock.light);
        // Comes last so that the air veils the rims too.
        block(cr, widened(bounds, 2), rock.air.faded(0), rock.air);
    });
}

void boulder(cairo_t* cr, Vec foot, double radius, Paint shade, Paint lit) {
    if (!shows(cr, Box::around(foot, Vec{3.2, 3} * radius))) return;
    Scatter scatter = scatterAt(foot);
    const auto corner = [&](double x, double y) {
        // Scaling y rather than shifting it keeps corners with y = 0 exactly on the ground line.
        return foot + Vec{x + scatter.between(-0.14, 0.14), y * scatter.between(0.8, 1.2)} * radius;
    };
    const Outline edge{corner(-1, 0),      corner(-0.85, -0.6), corner(-0.3, -1), corner(0.45, -0.9),
                       corner(0.9, -0.45), corner(1.05, 0),     corner(0.1, 0.14)};
    const Vec knuckle = corner(0.1, -0.55);
    ellipse(cr, foot, {radius * 1.45, radius * 0.28});
    fill(cr, rgb(0x0c0614, 0.28));
    polygon(cr, edge);
    fill(cr, shade);
    polygon(cr, {knuckle, edge[3], edge[4], edge[5], edge[6]});
    fill(cr, mix(shade, lit, 0.4));
    polygon(cr, {edge[1], edge[2], edge[3], edge[4], knuckle});
    fill(cr, lit);
}

void grassTuft(cairo_t* cr, Vec root, double height, Paint paint) {
    Scatter scatter = scatterAt(root);
    for (int blade = -3; blade <= 3; ++blade) {
        const Vec foot = root + Vec{blade * height * 0.06, 0};
        const Vec tip = foot + Vec{blade * 0.17 + scatter.between(-0.15, 0.15), -scatter.between(0.5, 1)} * height;
        // The bend is 0.6 of the way up but only 0.3 of the way across, so a blade rises first and
        // then leans over.
        const Vec bend{mix(foot.x, tip.x, 0.3), mix(foot.y, tip.y, 0.6)};
        const Vec half{height * 0.045, 0};
        polygon(cr, {foot - half, bend - half, tip, bend + half, foot + half});
    }
    // Filling the blades as one path keeps a translucent paint from building up where they cross.
    fill(cr, paint);
}

void bough(cairo_t* cr, const Outline& path, double width, Paint paint) {
    if (!shows(cr, widened(boundsOf(path), width * 2))) return;
    const Outline gnarled = roughened(path, width * 1.8, width * 0.25);
    // Writing the test as `i + 1` keeps an empty path from wrapping round, and a single point
    // never reaches the division by `size() - 1`.
    for (std::size_t i = 0; i + 1 < gnarled.size(); ++i) {
        polyline(cr, {gnarled[i], gnarled[i + 1]});
        // With five points and a width of 10, the segments are 10, 7.9, 5.8 and 3.6 wide.
        stroke(cr, paint, width * mix(1, 0.15, static_cast<double>(i) / static_cast<double>(gnarled.size() - 1)));
    }
}

} // namespace ember::art::scenery
