/*
 * Paints the emblems that stand behind a sitter, centred on the origin and coloured from the three
 * paints of a `Lighting`. Shapes are gathered in cairo's current path and then painted by a fill
 * or stroke, so the order of calls decides both what shares a colour and what covers what. Broad
 * shapes mostly come first and bright details last. The scattered parts draw on `Scatter` objects
 * with fixed seeds, and several emblems share the same sparks.
 */
#include "art/portraits/motifs.h"

#include <cmath>

#include "art/effects/energy.h"
#include "art/figure/ink.h"

namespace ember::art::motifs {
namespace {

using effects::sliver;

/// Repeats a drawing at scattered places and sizes: sparks, petals, leaves.
void strewn(cairo_t* cr, int count, double radians, const std::function<void()>& draw) {
    // The count doubles as the seed, so emblems that strew the same number share one arrangement,
    // and changing a count moves the pieces as well as adding some.
    Scatter scatter(static_cast<std::uint64_t>(count));
    for (int i = 0; i < count; ++i) {
        const double size = scatter.between(0.5, 1.2);
        // Braces evaluate from left to right, which fixes the order of the draws as size, x, y,
        // tilt. Reordering them would rearrange the pieces.
        const Vec at{scatter.between(-130, 115), scatter.between(-80, 90)};
        const Placed placed(cr, at, radians + scatter.between(-0.4, 0.4), size);
        draw();
    }
}

void ring(cairo_t* cr, double radius, double width, Paint paint) {
    circle(cr, {}, radius);
    stroke(cr, paint, width);
}

void paintSparks(cairo_t* cr, const Lighting& lighting) {
    strewn(cr, 34, -1.1, [&] { sliver(cr, {-4, 0}, {4, 0}, 2.2); });
    fill(cr, lighting.rim);
}

} // namespace

void flames(cairo_t* cr, const Lighting& lighting) {
    for (int layer = 0; layer < 3; ++layer) {
        Scatter scatter(static_cast<std::uint64_t>(layer) + 3);
        const double spread = 125 - layer * 26;
        for (int i = -3; i <= 3; ++i) {
            const double x = i * spread / 3;
            // Tongues shrink toward the sides and with each layer. In layer 1 the leftmost, i =
            // -3, stands at x = -99 with its tip near -120 + 26 + 72 = -22, give or take 10.
            const double top = -120 + layer * 26 + std::abs(i) * 24 + scatter.between(-10, 10);
            const double lick = i < 0 ? -12 : 12;
            contour(cr, {{x - 36, 150, corner},
                         {x - 25, top * 0.4 + 45},
                         {x - 3 - lick * 0.5, top + 34},
                         {x + lick * 0.3, top, corner},
                         {x + 13 - lick * 0.3, top + 38},
                         {x + 25, top * 0.4 + 50},
                         {x + 36, 150, corner}});
        }
        // All seven tongues go into one fill, so the translucent back layer does not thicken where
        // they overlap. That layer is a separate case because the formula would give it a negative
        // mix; the next two get 0 and 0.35.
        fill(cr, layer == 0 ? lighting.colour.faded(0.45) : mix(lighting.colour, lighting.rim, (layer - 1) * 0.35));
    }
    paintSparks(cr, lighting);
}

void chainLink(cairo_t* cr, const Lighting& lighting) {
    constexpr int mesh = 22;
    effects::star(cr, {.points = 15, .inner = 62, .outer = 112, .ragged = 0.35}, Scatter(4));
    fill(cr, lighting.colour);
    glow(cr, {}, 95, lighting.rim);
    // The wires run at 45 degrees and shift 120 sideways by the top and bottom, so their centres
    // must reach well past the emblem. Centres out to 264 still cover x from -144 to 144 at those
    // edges. One stroke for them all keeps the crossings from darkening.
    for (int x = -12 * mesh; x <= 12 * mesh; x += mesh) {
        for (const double way : {-1.0, 1.0}) polyline(cr, {{x - way * 120, -120}, {x + way * 120, 120}});
    }
    stroke(cr, lighting.deep.faded(0.55), 1.8);
    paintSparks(cr, lighting);
}

void compass(cairo_t* cr, const Lighting& lighting) {
    ring(cr, 78, 12, lighting.colour);
    ring(cr, 88, 1.5, lighting.rim.faded(0.8));
    around(cr, 48, 0, [&] { polyline(cr, {{74, 0}, {82, 0}}); });
    stroke(cr, lighting.rim.faded(0.7), 1.2);
    // The diagonal points come first so that the longer upright ones lie over them. Each point is
    // two triangles that meet along its middle, and the different tints make it look folded.
    for (const auto& [radians, reach] : {std::pair{pi / 4, 104.0}, std::pair{0.0, 128.0}}) {
        for (const double side : {-1.0, 1.0}) {
            around(cr, 4, radians, [&, reach = reach] { polygon(cr, {{}, {24, side * 20}, {reach, 0}}); });
            fill(cr, mix(lighting.colour, lighting.rim, side < 0 ? 0.85 : 0.35));
        }
    }
}

void crescent(cairo_t* cr, const Lighting& lighting) {
    cairo_arc(cr, 0, 6, 78, 0.35, 5.1);
    // Runs back along an offset circle to cut out the hollow. Its angles are matched to the outer
    // arc so that the horns close: one arc ends near (29.5, -66.2) and the other starts near
    // (29.3, -66.1). Changing either circle means matching them again.
    cairo_arc_negative(cr, 16, -3, 64.5, 4.92, 0.58);
    fill(cr, mix(lighting.colour, lighting.rim, 0.7));
    for (const double y : {30.0, 52.0, 74.0}) sliver(cr, {-190 + y, y}, {70 + y, y - 8}, 9, 8);
    fill(cr, lighting.rim.faded(0.22));
    strewn(cr, 30, 0.6, [&] { sliver(cr, {-5, 0}, {5, 0}, 5, 1.5); });
    fill(cr, lighting.rim.faded(0.85));
}

void rampart(cairo_t* cr, const Lighting& lighting) {
    constexpr Vec block{34, 18};

    glow(cr, {0, -10}, 120, lighting.rim);
    for (int row = -1; row < 7; ++row) {
        for (int column = -5; column < 5; ++column) {
            // The top row keeps only its odd columns, which makes five battlements. Testing for
            // zero also works for negative columns, where -5 % 2 is -1 and not 1.
            if (row < 0 && column % 2 == 0) continue;
            const Vec at{(column + (row % 2 == 0 ? 0.5 : 0)) * block.x, row * block.y - 16};
            // The trimmed 1.6 pixels leave joints through which the glow painted earlier shows.
            rectangle(cr, Box::sized(at, block - Vec{1.6, 1.6}));
        }
    }
    fill(cr, lighting.deep.faded(0.85));
    paintSparks(cr, lighting);
}

void blackSun(cairo_t* cr, const Lighting& lighting) {
    constexpr double radius = 58;
    // Moves the origin for the rest of the function, so the stars, disc and glint shift together.
    const Placed placed(cr, {7, -15});
    effects::star(cr, {.points = 36, .inner = 80, .outer = 190, .ragged = 0.45}, Scatter(2));
    fill(cr, lighting.colour);
    effects::star(cr, {.points = 28, .inner = 68, .outer = 125, .ragged = 0.35}, Scatter(5));
    fill(cr, mix(lighting.colour, lighting.rim, 0.55));
    circle(cr, {}, radius);
    fill(cr, lighting.deep);
    effects::glint(cr, polar(radius + 30, -2.7), {30, 24});
    fill(cr, effects::whiteHot);
}

void slashedMoon(cairo_t* cr, const Lighting& lighting) {
    constexpr double slant = -0.42;
    for (const double half : {0.0, pi}) {
        const Placed placed(cr, {0, 8}, slant + half);
        // The fill closes this half disc with a straight chord. Its centre lies 7 along the cut
        // and 2 away from it, and the second half is turned by pi, so the halves slip 14 pixels
        // apart lengthwise with a gap of 4 between them.
        cairo_arc(cr, 7, 2, 78, 0, pi);
        fill(cr, mix(lighting.colour, lighting.rim, 0.65));
    }
    sliver(cr, Vec{0, 8} + polar(-150, slant), Vec{0, 8} + polar(150, slant), 3);
    fill(cr, effects::whiteHot);
    strewn(cr, 22, 0.5, [&] { sliver(cr, {-13, 0}, {13, 0}, 5, 2); });
    fill(cr, mix(lighting.colour, lighting.rim, 0.15));
}

void honeycomb(cairo_t* cr, const Lighting& lighting) {
    constexpr double radius = 19;
    Scatter scatter(6);
    for (int row = -4; row <= 4; ++row) {
        for (int column = -5; column <= 4; ++column) {
            // Rows are 28.5 apart and cells about 32.9, with odd rows moved half a cell: row 1,
            // column 0 sits near (16.5, 28.5). Cells are filled one by one because each has its
            // own opacity.
            const Vec centre{(column + (row % 2 == 0 ? 0 : 0.5)) * radius * std::numbers::sqrt3, row * radius * 1.5};
            hexagon(cr, centre, radius - 2);
            fill(cr, lighting.colour.faded(scatter.between(0.15, 1) * progress(length(centre), 190, 60)));
        }
    }
}

void lotus(cairo_t* cr, const Lighting& lighting) {
    constexpr int petals = 12;
    for (int layer = 0; layer < 3; ++layer) {
        const double reach = 122 - layer * 22;
        // Each layer turns by pi / 12, half the step between petals, so its petals show between
        // those of the longer layer beneath.
        around(cr, petals, layer * pi / petals, [&] { sliver(cr, {20, 0}, {reach, 0}, reach * 0.36); });
        fillAndKeep(cr, mix(mix(lighting.deep, lighting.colour, 0.55), lighting.colour, layer / 2.0));
        stroke(cr, lighting.rim.faded(0.55), 1);
    }
    circle(cr, {}, 54);
    fill(cr, mix(lighting.colour, lighting.rim, 0.7));
}

void circuit(cairo_t* cr, const Lighting& lighting) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    around(cr, 3, 0.5, [&] {
        // Without a new sub-path, cairo would join each arc to the end of the last with a straight
        // line. Butt caps keep the gaps, about 0.39 radians each, at their full width.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 68, 0, 1.7);
    });
    stroke(cr, lighting.colour, 11);
    ring(cr, 56, 1.2, lighting.rim);
    around(cr, 60, 0, [&] { polyline(cr, {{79, 0}, {84, 0}}); });
    around(cr, 12, 0.1, [&] {
        polyline(cr, {{88, 0}, {100, 0}, {110, 10}, {118, 10}});
        circle(cr, {121, 10}, 3);
    });
    stroke(cr, lighting.rim.faded(0.7), 1.4);
}

void storm(cairo_t* cr, const Lighting& lighting) {
    for (int i = 0; i < 9; ++i) {
        const double radius = 48 + i * 10;
        effects::swoosh(cr, {radius, radius * 0.85}, i * 2.3, 3, 9 + i);
        fill(cr, mix(lighting.colour, lighting.rim, i % 3 * 0.2).faded(0.6));
    }
    Scatter scatter(11);
    effects::lightning(cr, {-52, -90}, {-112, 70}, effects::frost, scatter, 1.5);
    effects::lightning(cr, {104, -80}, {84, 90}, effects::frost, scatter, 1.1);
}

void spotlights(cairo_t* cr, const Lighting& lighting) {
    for (const double x : {-120.0, -50.0, 50.0, 120.0}) {
        // The foot lies on the opposite side from the lamp, so the beams cross: from x = -120 the
        // foot spans 28 to 116. Separate fills let the crossings brighten.
        polygon(cr, {{x, -100}, {-x * 0.6 - 44, 120}, {-x * 0.6 + 44, 120}});
        fill(cr, lighting.rim.faded(0.16));
    }
    effects::star(cr, {.points = 5, .inner = 52, .outer = 112, .radians = -1.3});
    fillAndKeep(cr, lighting.colour);
    stroke(cr, lighting.rim, 3);
    strewn(cr, 26, 0, [&] { effects::star(cr, {.points = 5, .inner = 2, .outer = 5}); });
    fill(cr, lighting.rim);
}

void bramble(cairo_t* cr, const Lighting& lighting) {
    constexpr int stems = 9;
    glow(cr, {}, 120, lighting.rim.faded(0.7));
    around(cr, stems, 0.2, [&] {
        effects::swoosh(cr, {102, 78}, 0, 1.6, 7);
        fill(cr, lighting.deep);
        for (const double along : {0.4, 0.75, 1.1}) {
            // The roots lie just inside the stem's 102 by 78 curve so that the thorns stay
            // attached. The middle thorn points inward at 0.84 of the root's distance, the others
            // outward at 1.15.
            const Vec root{99 * std::cos(along), 76 * std::sin(along)};
            polygon(cr, {turned(root, 2.5), turned(root, -2.5), turned(root, -3) * (along == 0.75 ? 0.84 : 1.15)});
        }
        fill(cr, lighting.deep);
    });
    strewn(cr, 18, 0, [&] { glow(cr, {}, 6, lighting.rim); });
}

} // namespace ember::art::motifs
