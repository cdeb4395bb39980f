/*
 * Draws a tiled roof, a timber storey and two kinds of lantern as stacks of flat shapes, painted
 * from back to front. Each of the four entry points first asks `shows` about a box that covers its
 * whole reach and returns if the tile has no part of it. The roof takes its rafters, eaves, clip
 * outline and ridge ornaments from one `RoofSlope`, so a change to that curve moves them together.
 * The lanterns enter their own frame through `Placed` and then use fixed coordinates with y
 * growing downward, so one hangs below its hook and the other stands above its foot.
 */
#include "art/arenas/shrine.h"

#include <cmath>

#include "art/arenas/wash.h"

namespace ember::art::scenery {
namespace {

constexpr Paint tileShade = rgb(0x1c3c4c);
constexpr Paint tile = rgb(0x32646e);
constexpr Paint tileGlint = rgb(0x7cb8ac);
constexpr Paint flame = rgb(0xffd684);

/// The roof's surface: `across` runs from -1 to 1, `down` from 0 at the ridge to 1 at the eaves.
struct RoofSlope {
    Box box;
    double ridgeWidth = 0;

    Vec at(double across, double down) const {
        // The width grows slowly at first, which makes the slope concave: the weight is 0 at the
        // ridge, 0.5 * 0.675 = 0.34 half-way down and exactly 1 at the eaves.
        const double half = mix(ridgeWidth, box.width(), down * (0.35 + 0.65 * down)) / 2;
        // The fifth power keeps the lift to the corners. Along the eaves it is 0.34 of the height
        // at `across` 1, but about 0.01 at `across` 0.5.
        const double upturn = std::pow(std::abs(across) * down, 5) * box.height() * 0.34;
        return {box.centre().x + across * half, mix(box.top, box.bottom, down) - upturn};
    }
    Outline rafter(double across) const {
        Outline points;
        for (int i = 0; i <= 8; ++i) points.push_back(at(across, i / 8.0));
        return points;
    }
    Outline eaves() const {
        Outline points;
        // Runs from left to right; `tiledRoof` relies on that order when it joins the eaves to the
        // hips.
        for (int i = -14; i <= 14; ++i) points.push_back(at(i / 14.0, 1));
        return points;
    }
};

void ridge(cairo_t* cr, const RoofSlope& slope, double unit) {
    polyline(cr, {slope.at(-1, 0), slope.at(1, 0)});
    for (const double side : {-1.0, 1.0}) polyline(cr, slope.rafter(side));
    stroke(cr, mix(tile, tileGlint, 0.45), unit * 0.6);
    for (const double side : {-1.0, 1.0}) {
        // The negative x scale on the left mirrors the ornament, so its tip points outward at both
        // ends. The four shapes gather in one path, which cairo keeps when `Placed` puts the
        // matrix back, and the fill after the loops paints them together.
        for (const Vec end : {slope.at(side, 0), slope.at(side, 1)}) {
            const Placed placed(cr, end, 0, {side * unit, unit});
            polygon(cr, {{-0.8, 0.2}, {0.3, 0.3}, {0.7, -0.5}, {0.2, -1.5}, {0.1, -0.6}});
        }
    }
    fill(cr, gilding);
}

} // namespace

void tiledRoof(cairo_t* cr, const Box& box, double ridgeWidth, double tileWidth) {
    // The margin makes room for what leaves the box: the underside hangs 1.4 tile widths below it,
    // and the ridge ornaments rise 1.5 above it.
    if (!shows(cr, widened(box, tileWidth * 2.5))) return;
    const RoofSlope slope{box, ridgeWidth};
    const Outline eaves = slope.eaves();
    Outline underside = eaves;
    // The eaves end at the right, so the right-hand corner has to come first or the polygon would
    // cross itself.
    underside.push_back({box.right - box.width() * 0.16, box.bottom + tileWidth * 1.4});
    underside.push_back({box.left + box.width() * 0.16, box.bottom + tileWidth * 1.4});
    polygon(cr, underside);
    fill(cr, mix(darkLacquer, tileShade, 0.4));

    // Goes down the left hip, along the eaves and, by the reversed points, up the right hip; the
    // closing edge is the ridge.
    Outline outline = slope.rafter(-1);
    const Outline rightHip = slope.rafter(1);
    outline.insert(outline.end(), eaves.begin(), eaves.end());
    outline.insert(outline.end(), rightHip.rbegin(), rightHip.rend());
    // Half the count of rafters: a box 200 wide with tiles of 10 gives 10, hence 21 rafters from
    // -10 to 10. It is a divisor below, so the box must be at least two tiles wide.
    const int rows = static_cast<int>(box.width() / tileWidth / 2);
    shaded(cr, outline, tileShade, [&] {
        for (int row = -rows; row <= rows; ++row) {
            const double across = static_cast<double>(row) / rows;
            const Outline rafter = slope.rafter(across);
            if (!shows(cr, widened(boundsOf(rafter), tileWidth))) continue;
            polyline(cr, rafter);
            // The share of glint rises from 0.05 at the left hip to 0.55 at the right one, so the
            // light seems to come from the right.
            stroke(cr, mix(tile, tileGlint, 0.3 + across * 0.25), tileWidth * 0.45);
        }
        // The courses span the whole box and may overrun the slope, because `shaded` trims them to
        // the outline.
        for (int course = 1; course * tileWidth < box.height(); ++course) {
            block(cr, Box::sized({box.left, box.top + course * tileWidth}, {box.width(), 0.5}), tileShade.faded(0.4));
        }
        block(cr, box, tileShade.faded(0.55), tile.faded(0));
    });
    // The edge and the tile ends straddle the outline, so they are painted after `shaded`, which
    // would cut off their outer half.
    polyline(cr, eaves);
    stroke(cr, tileShade, tileWidth * 0.6);
    for (int row = -rows; row <= rows; ++row) {
        rectangle(cr, Box::around(slope.at(static_cast<double>(row) / rows, 1), Vec{0.45, 0.45} * tileWidth));
    }
    fill(cr, tileGlint);
    ridge(cr, slope, tileWidth);
}

void timberStorey(cairo_t* cr, const Box& box, int bays) {
    if (!shows(cr, widened(box, 5))) return;
    const double bay = box.width() / bays;
    const double post = bay * 0.1;
    block(cr, box, rgb(0xe8d4b0));
    // `inRow` includes the right edge of its area, so the area stops half a bay short. With a
    // width of 100 and 4 bays the limit is 87.5 and the screens start at 0, 25, 50 and 75, without
    // a fifth.
    inRow(cr, {box.left, box.top, box.right - bay / 2, box.bottom}, bay, bay, [&](double x, Scatter& /*scatter*/) {
        const Box screen{x + bay * 0.22, box.top + box.height() * 0.38, x + bay * 0.78,
                         box.bottom - box.height() * 0.12};
        block(cr, screen, rgb(0x3c2028));
        // Each pass adds one upright and one crossbar. Dividing by 4 puts the first and last bars
        // on the screen's edges.
        for (int bar = 0; bar <= 4; ++bar) {
            rectangle(cr, Box::around({mix(screen.left, screen.right, bar / 4.0), screen.centre().y},
                                      {post * 0.35, screen.height()}));
            rectangle(cr, Box::around({screen.centre().x, mix(screen.top, screen.bottom, bar / 4.0)},
                                      {screen.width(), post * 0.35}));
        }
        fill(cr, rgb(0xb8683c));
    });
    block(cr, Box::sized({box.left, box.top + box.height() * 0.22}, {box.width(), post * 1.3}), lacquer);
    // There is one post more than there are bays. Posts are centred on the bay lines, so the outer
    // two stand out of the box by `post`, and the shadow below is widened to match.
    for (int i = 0; i <= bays; ++i) {
        cylinder(cr, Box::around({box.left + i * bay, box.centre().y}, {post * 2, box.height()}), darkLacquer, lacquer);
    }
    block(cr, {box.left - post, box.top, box.right + post, box.centre().y}, rgb(0x201430, 0.7), rgb(0x201430, 0));
}

void stoneLantern(cairo_t* cr, Vec foot, double scale, Paint shade, Paint lit) {
    const Placed placed(cr, foot, 0, scale);
    // Tested after `Placed`, because the box is in the lantern's own units.
    if (!shows(cr, {-24, -56, 24, 5})) return;
    ellipse(cr, {}, {15, 2.6});
    fill(cr, rgb(0x101820, 0.3));
    // The order matters where stones overlap: the third covers the foot of the shaft, and the last
    // covers the bottom of the fire box.
    for (const Box& stone : {Box{-3.5, -23, 3.5, -4}, Box{-10, -3, 10, 0.5}, Box{-7, -6, 7, -3}, Box{-6, -36, 6, -25},
                             Box{-9, -26, 9, -22.5}}) {
        cylinder(cr, stone, shade, lit);
    }
    polygon(cr, {{-14, -38}, {-7, -39.5}, {-2, -45}, {2, -45}, {7, -39.5}, {14, -38}, {11, -35}, {-11, -35}});
    circle(cr, {0, -47}, 2.6);
    fill(cr, shade);
    polygon(cr, {{0, -45}, {2, -45}, {7, -39.5}, {14, -38}, {11, -36.5}, {2, -37}});
    fill(cr, lit);
    // The glow goes over the stone but under the opening, so the flame keeps its full colour.
    bloom(cr, {0, -30}, {22, 22}, flame.faded(0.55));
    block(cr, {-3, -33.5, 3, -27.5}, flame);
}

void paperLantern(cairo_t* cr, Vec hook, double scale) {
    const Placed placed(cr, hook, 0, scale);
    if (!shows(cr, {-8, -1, 8, 28})) return;
    block(cr, {-0.3, 0, 0.3, 6}, darkLacquer);
    block(cr, {-0.7, 18, 0.7, 26}, lacquer);
    block(cr, {-3, 4.4, 3, 19.6}, gilding);
    // Widest first, so that the narrower bands stay visible on top. The share of red falls with
    // the width: 1, then 0.69, then 0.29.
    for (const double width : {7.0, 4.8, 2.0}) {
        ellipse(cr, {0, 12}, {width, 6.3});
        fill(cr, mix(rgb(0xffa860), rgb(0xd8382c), width / 7));
    }
}

} // namespace ember::art::scenery
