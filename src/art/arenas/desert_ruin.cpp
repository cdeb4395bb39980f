/*
 * Paints a desert ruin from the sky forward: pyramids, dunes, a colonnade, a half-buried pavement
 * and last the pylons at both walls. The far layers are mixed with `dust`, more heavily the
 * farther off they are. Columns, beams, the obelisk and the pylons share one method: an outline
 * goes to `shaded`, and a callback decorates its surface. Their carved signs come from
 * `inscription`, whose choice of glyphs depends on where its rows lie.
 */
#include <cmath>

#include "art/arenas/arenas.h"
#include "art/arenas/ground.h"
#include "art/arenas/land.h"
#include "art/arenas/sky.h"
#include "art/arenas/wash.h"

namespace ember::art::scenery {
namespace {

constexpr Vec sunAt{1040, 612};
constexpr Paint dust = rgb(0xecd0a0);
constexpr Paint sand = rgb(0xe4b470);
constexpr Paint sandShade = rgb(0xb47c5c);
constexpr Paint sunlitStone = rgb(0xf4d498);
constexpr Paint stone = rgb(0xcc9860);
constexpr Paint stoneShade = rgb(0x84543f);
constexpr Paint turquoise = rgb(0x389c9c);

void noonSky(cairo_t* cr) {
    sky(cr,
        {{40, rgb(0x14587c)}, {440, rgb(0x2890a8)}, {600, rgb(0x6cc0c0)}, {680, rgb(0xc8dcc0)}, {735, rgb(0xfce4b0)}});
    sun(cr, sunAt, 19, rgb(0xfffff4), rgb(0xfff4c4, 0.9));
    circle(cr, sunAt, 66);
    stroke(cr, rgb(0xffffff, 0.07), 5);
    clouds(cr, {band(200, 680), {210, 17}, 0.4, 0.3, sunAt, rgb(0xfffcec, 0.8), rgb(0xe4f0e4, 0.6)});
    birds(cr, {700, 600, 790, 636}, 4, rgb(0x4c5454));
}

void pyramid(cairo_t* cr, Vec apex, double haze) {
    // The base stays at 750 whatever the apex, so a higher apex makes a bigger pyramid: one at 636
    // is 114 tall and reaches 131.1 to either side.
    const double height = 750 - apex.y;
    const double half = height * 1.15;
    const Placed placed(cr, apex);
    const Outline outline = roughened({{-half, height}, {}, {half, height}}, 4, 0.5);
    shaded(cr, outline, rgb(0xfcd48c), [&] {
        polygon(cr, {{0, -1}, {half * 0.3, height}, {-half - 4, height}, {-4, -1}});
        fill(cr, rgb(0x98685c));
        for (int course = 4; course * 4 < height; ++course) {
            block(cr, {-half, course * 4.0, half, course * 4 + 0.7}, stoneShade.faded(0.25));
        }
        const int weathered = static_cast<int>(height * 2);
        strew(cr, {-half, 16, half, height}, weathered, 7, [&](Vec at, Scatter& scatter) {
            // Rounding down to a multiple of 4 sets a stone into its course: 18.7 becomes 16, and
            // the stone fills 16 to 20.
            block(cr, Box::sized({at.x, std::floor(at.y / 4) * 4}, {scatter.between(2, 7), 4}), stoneShade.faded(0.13));
        });
        block(cr, {-half, -1, half, 13}, rgb(0xfff0b0, 0.5));
        // The dust thickens from `haze` at the apex to 0.85 at the base, so the foot of even the
        // clearest pyramid melts into the sand.
        block(cr, {-half, -1, half, height}, dust.faded(haze), dust.faded(0.85));
    });
}

/// A row of dunes, each with a winding crest between its sunny side and its shadow.
void dunes(cairo_t* cr, const Box& area, double spacing, double haze) {
    inRow(cr, area, spacing, spacing * 1.5, [&](double x, Scatter& scatter) {
        const Vec top{x + scatter.between(-0.3, 0.3) * spacing, area.top + scatter.between(0, 0.35) * area.height()};
        // Lays down one flank as an open path from the crest to the bottom of `area`; the caller
        // closes and fills it before the next call. The sign of `run` gives the side.
        const auto slope = [&](double run) {
            cairo_move_to(cr, top.x, top.y);
            cairo_curve_to(cr, top.x + run * 0.3, top.y + 1, top.x + run * 0.5, area.bottom - 6, top.x + run,
                           area.bottom);
        };
        slope(spacing * 1.1);
        cairo_line_to(cr, top.x - spacing * 0.3, area.bottom);
        fill(cr, mix(rgb(0xf0c47c), dust, haze));
        slope(-spacing * 0.9);
        cairo_line_to(cr, top.x + spacing * 0.1, area.bottom);
        // Winds back up to the crest, so the shaded flank ends in a curve over the sunlit one
        // instead of a straight edge.
        cairo_curve_to(cr, top.x - spacing * 0.4, area.bottom - 8, top.x + spacing * 0.25, top.y + 9, top.x, top.y);
        useLinear(cr, top, {top.x, area.bottom}, {{0, mix(sandShade, dust, haze)}, {1, mix(sand, dust, haze)}});
        cairo_fill(cr);
    });
}

/// One of a few carved signs, within a unit of the origin.
void glyphOutline(cairo_t* cr, Scatter& scatter) {
    // The cast drops the fraction, so a draw of 4.7 picks sign 4; a 5, or a 6 from the very end of
    // the range, takes the default.
    switch (static_cast<int>(scatter.between(0, 6))) {
        case 0:
            circle(cr, {}, 0.75);
            circle(cr, {}, 0.12);
            break;
        case 1: polyline(cr, {{-0.9, 0.3}, {-0.45, -0.3}, {0, 0.3}, {0.45, -0.3}, {0.9, 0.3}}); break;
        case 2: polygon(cr, {{-0.8, 0.7}, {0, -0.8}, {0.8, 0.7}}); break;
        case 3:
            polygon(cr, {{-0.9, 0}, {0, -0.5}, {0.9, 0}, {0, 0.5}});
            circle(cr, {}, 0.1);
            break;
        case 4: polyline(cr, {{-0.7, 0.8}, {-0.7, -0.7}, {0.7, -0.7}, {0.7, 0.5}, {0, 0.5}, {0, -0.1}}); break;
        default: polygon(cr, curvePoints({-0.9, -0.3}, {0, 1.5}, {0.9, -0.3})); break;
    }
}

/// Fills `panel` with signs in cells of `size`.
void inscription(cairo_t* cr, const Box& panel, double size) {
    // Only whole lines are carved: a panel 72 high takes six lines of 12, and one lower than
    // `size` stays bare.
    for (int line = 0; (line + 1) * size <= panel.height(); ++line) {
        const Box row{panel.left + size / 2, panel.top + line * size, panel.right, panel.top + (line + 1) * size};
        inRow(cr, row, size, size / 2, [&](double x, Scatter& scatter) {
            const Placed placed(cr, {x, row.centre().y}, 0, size * 0.36);
            glyphOutline(cr, scatter);
            stroke(cr, stoneShade.faded(0.85), 0.26);
        });
    }
}

void paintedBand(cairo_t* cr, const Box& box) {
    block(cr, box, turquoise.faded(0.75));
    // The right bound is drawn in by half the band's height, the width of one chip, so a chip that
    // starts at the end still stays inside. A band 6 high has chips 3 wide, set 9 apart.
    inRow(cr, {box.left, box.top, box.right - box.height() / 2, box.bottom}, box.height() * 1.5, box.height(),
          [&](double x, Scatter& scatter) {
              block(cr, {x, box.top, x + box.height() / 2, box.bottom}, rgb(0xc85838, scatter.between(0.3, 0.9)));
          });
}

/// A whole column carries a flared capital; any other has snapped off.
void column(cairo_t* cr, Vec foot, double height, bool whole) {
    const Placed placed(cr, foot);
    const Outline shaft = whole ? Outline{{-9, 0},           {-8, 16 - height}, {-10, 9 - height}, {-15, 4 - height},
                                          {-11, 4 - height}, {-11, -height},    {11, -height},     {11, 4 - height},
                                          {15, 4 - height},  {10, 9 - height},  {8, 16 - height},  {9, 0}}
                                : Outline{{-9, 0},         {-8, 3 - height}, {-4, -height}, {-1, 5 - height},
                                          {3, 4 - height}, {8, 11 - height}, {9, 0}};
    shaded(cr, shaft, stoneShade, [&] {
        cylinder(cr, {-10, -height, 15, 0}, stoneShade, sunlitStone);
        block(cr, {5, -height, 15, 0}, sunlitStone.faded(0.8));
        for (const double x : {-6.0, -2.5, 1.5, 5.5}) rectangle(cr, {x, -40, x + 0.7, 0});
        for (int drum = 1; drum * 20 < height; ++drum) rectangle(cr, {-10, drum * -20.0, 10, drum * -20.0 + 0.7});
        // Flutes and joints share one path and one fill, so the translucent shade doesn't double
        // where they cross.
        fill(cr, stoneShade.faded(0.45));
        // This leaves only the callback; the base below is drawn for broken columns too.
        if (!whole) return;
        for (int petal = -2; petal <= 2; ++petal) {
            polygon(cr, {{petal * 3.0, 16 - height}, {petal * 6.0 - 2, 5 - height}, {petal * 6.0 + 2, 5 - height}});
        }
        fill(cr, turquoise.faded(0.6));
        paintedBand(cr, {-9, 17 - height, 9, 21 - height});
        // This undoes the shift to `foot`, and shifting the panel by `foot` puts it back in the
        // same spot, now in room coordinates. At a height of 114 the panel is 44 tall and holds
        // six lines of 7.
        const Placed inRoom(cr, foot * -1); // so that each column tells a different story
        inscription(cr, Box{-7, 24 - height, 6, -46}.shifted(foot), 7);
    });
    cylinder(cr, {-12, -5, 12, 0}, stoneShade, sunlitStone);
}

void lintel(cairo_t* cr, const Box& beam) {
    const Outline outline = roughened({{beam.left + 4, beam.bottom},
                                       {beam.left, beam.top},
                                       {beam.right - 12, beam.top},
                                       {beam.right - 7, beam.centre().y},
                                       {beam.right, beam.bottom}},
                                      9, 0.7);
    shaded(cr, outline, stone, [&] {
        paintedBand(cr, {beam.left, beam.top + 2, beam.right, beam.top + 5});
        inscription(cr, {beam.left + 4, beam.top + 6, beam.right, beam.bottom}, 8);
        rim(cr, outline, {1.5, -1.5}, sunlitStone);
        rim(cr, outline, {0, 1.5}, stoneShade);
    });
}

void leaningObelisk(cairo_t* cr, Vec foot) {
    const Placed placed(cr, foot, 0.11);
    shaded(cr, {{-9, 4}, {-6, -92}, {0, -104}, {6, -92}, {9, 4}}, mix(stone, stoneShade, 0.35), [&] {
        polygon(cr, {{0, -104}, {3, -91}, {4.5, 4}, {10, 4}, {10, -104}});
        fill(cr, sunlitStone);
        block(cr, {-7, -104, 7, -92}, rgb(0xffd860, 0.55));
        inscription(cr, {-5.2, -86, 2, -36}, 7);
    });
}

void colonnade(cairo_t* cr) {
    hazed(cr, band(636, 778), dust.faded(0.3), [&] {
        // A height of 114 from 774 brings the capitals up to 660, the lower edge of the beams;
        // these numbers must change together.
        for (const double x : {672.0, 720.0, 768.0, 1128.0}) column(cr, {x, 774}, 114, true);
        // Each pair holds a column's x and the level of its broken top, not its foot: 690 gives a
        // stump of 84.
        for (const Vec top : {Vec{362, 690}, Vec{816, 722}, Vec{1080, 712}, Vec{1448, 706}})
            column(cr, {top.x, 774}, 774 - top.y, false);
        leaningObelisk(cr, {1012, 772});
        for (const Box& beam : {Box{652, 644, 752, 660}, Box{1108, 644, 1200, 660}}) lintel(cr, beam);
    });
    for (const Vec foot : {Vec{838, 770}, Vec{852, 771}, Vec{996, 770}, Vec{1100, 769}})
        boulder(cr, foot, 8, stone, sunlitStone);
    hills(cr, band(764, 779), 70, rgb(0xe8c084), rgb(0xdcb078));
}

void buriedPavement(cairo_t* cr) {
    block(cr, floorArea, rgb(0x946444));
    pave(cr, {{54, 40}, 0.16, 1.6, 1, rgb(0xbc8c60), rgb(0xd4a470), sunlitStone.faded(0.7)});
    wash(cr, floorArea, 1, [](Vec at) {
        const Vec plan = toPlan(at);
        // One noise value sets both where sand covers the stone and the phase of its ripples, so
        // the ripples bend with the drifts. They grow in between 785 and 830, where the floor
        // comes nearer.
        const double depth = billows({plan.x / 95 + 7, plan.y / 56}, 3);
        const double ripple = std::sin(plan.y * 0.75 + plan.x * 0.1 + depth * 46) * fade(at.y, 785, 830);
        return mix(rgb(0xd09c60), rgb(0xecc080), 0.6 + ripple * 0.4).faded(fade(depth, 0.47, 0.56));
    });
    litter(cr, 90, [&](Vec at, double scale, Scatter& scatter) {
        boulder(cr, at, scatter.between(0.6, 2.6) * scale, rgb(0x9c6848), sunlitStone);
    });
    deepenFloor(cr, rgb(0xdeb27a), rgb(0x482428, 0.8));
}

void wingedSun(cairo_t* cr, Vec centre) {
    for (const double side : {-1.0, 1.0}) {
        const Placed placed(cr, centre, 0, {side, 1});
        for (int feather = 0; feather < 4; ++feather) {
            const double y = feather * 3.0 - 5;
            polygon(cr, {{7, y}, {46.0 - feather * 9, y - 2}, {42.0 - feather * 9, y + 1.4}, {7, y + 2.4}});
        }
        fill(cr, turquoise);
    }
    circle(cr, centre, 7);
    fill(cr, rgb(0xc85838));
    circle(cr, centre, 7);
    stroke(cr, sunlitStone, 1.2);
}

void palm(cairo_t* cr, Vec root, double height) {
    const Placed placed(cr, root);
    if (!shows(cr, {-70, -height - 40, 45, 4})) return;
    const Vec crown{-14, -height};
    // Dividing by 25 puts the first ring on the root and the last on the crown; radii shrink from
    // 4.4 to 2.65 on the way.
    for (int ring = 0; ring < 26; ++ring) {
        const Vec at = onCurve({}, {8, -height / 2}, crown, ring / 25.0);
        ellipse(cr, at, {4.4 - ring * 0.07, 3.6});
        fill(cr, mix(stoneShade, stone, ring % 2 * 0.35));
    }
    for (int frond = 0; frond < 9; ++frond) {
        // Nine fronds sweep from 0.94 to 2.06 half turns, the upper half circle and a little
        // beyond at both ends.
        const Vec out = polar(40, pi * (0.94 + frond * 0.14));
        const Vec tip = crown + Vec{out.x * 1.15, out.y * 0.9 + 14};
        const Vec pull = crown + out * 0.7 - Vec{0, 10};
        // Starting at 1 and stopping at 12 keeps the neighbours `i - 1` and `i + 1` within the
        // curve; leaflets hang 10.6 below it near the crown and 6.2 near the tip.
        for (int i = 1; i < 13; ++i) {
            const Vec at = onCurve(crown, pull, tip, i / 13.0);
            polygon(cr, {onCurve(crown, pull, tip, (i - 1) / 13.0), onCurve(crown, pull, tip, (i + 1) / 13.0),
                         at + Vec{out.x * 0.1, 11 - i * 0.4}});
        }
        fill(cr, frond % 2 == 0 ? rgb(0x3c6c44) : rgb(0x6c9448));
    }
}

void pylon(cairo_t* cr, int side) {
    const double top = -400.0 + side * 40;
    bloom(cr, {-206, -1}, {40, 7}, stoneShade);
    // The palm comes before the wall, so fronds that reach past the wall's edge go behind it.
    palm(cr, {-200, -4}, 118 + side * 20);
    wallShadow(cr, 160, rgb(0x60342c, 0.55));
    innerFace(cr, top + 2, 17, rgb(0xe4b87c), rgb(0xa87450));
    const Outline outline = roughened({{-160, 5},
                                       {-134, top + 70},
                                       {-112, top + 66},
                                       {-108, top + 30},
                                       {-74, top + 26},
                                       {-70, top},
                                       {-2, top},
                                       {0, 5}},
                                      12, 0.9);
    const Box bounds = boundsOf(outline);
    shaded(cr, outline, stone, [&] {
        masonry(cr, bounds, {38, 17}, stone, mix(stone, stoneShade, 0.75));
        // The bands leave room for what comes between them: the winged sun at -131 fits between
        // those at -156 and -112.
        for (const double y : {-22.0, -112.0, -156.0, -236.0, -290.0})
            paintedBand(cr, {bounds.left, y, bounds.right, y + 6});
        for (const Box& panel : {Box{-36, -100, -10, -28}, Box{-134, -100, -108, -28}, Box{-120, -222, -24, -166}}) {
            block(cr, widened(panel, 2), mix(stone, sunlitStone, 0.3));
            inscription(cr, panel, 12);
        }
        wingedSun(cr, {-72, -131});
        mottle(cr, bounds, {16, 30}, stoneShade.faded(0.35));
        block(cr, {-100, -84, -44, 5}, sunlitStone, stone);
        // The dark opening lies 7 inside its frame at the sides and 9 at the top, so it must be
        // drawn second.
        block(cr, {-93, -75, -51, 5}, rgb(0x281418), rgb(0x583028));
        rim(cr, outline, {3.5, -2}, sunlitStone);
        rim(cr, outline, {-12, 0}, stoneShade.faded(0.5));
    });
    for (const Vec foot : {Vec{-150, 12}, Vec{-20, 13}, Vec{-126, 17}}) boulder(cr, foot, 11, stoneShade, sunlitStone);
}

} // namespace

void paintDesertRuin(cairo_t* cr) {
    noonSky(cr);
    pyramid(cr, {1060, 690}, 0.5);
    pyramid(cr, {830, 694}, 0.55);
    pyramid(cr, {1350, 676}, 0.45);
    // The tallest pyramid comes last and with the least haze, so it stands in front of the other
    // three.
    pyramid(cr, {922, 636}, 0.15);
    block(cr, band(744, 779), mix(sand, dust, 0.6), sand);
    dunes(cr, band(724, 760), 90, 0.55);
    dunes(cr, band(736, 779), 150, 0.2);
    colonnade(cr);
    buriedPavement(cr);
    atBothWalls(cr, [&](int side) { pylon(cr, side); });
}

} // namespace ember::art::scenery
