/*
 * Paints a moonlit rooftop arena from back to front: sky, three rows of towers, parapet, wet roof,
 * then a brick house at both walls and the signs that hang before them. `moonAt` ties the scene
 * together, since the clouds, the lit sides of the towers and the reflection on the roof depend on
 * it. Towers draw their shape and windows from the one scatter that `skyline` hands down, so an
 * extra draw changes what follows. The houses use coordinates local to a wall, with x negative
 * into the wall and y near 0 at its foot.
 */
#include <cmath>

#include "art/arenas/arenas.h"
#include "art/arenas/ground.h"
#include "art/arenas/sky.h"
#include "art/arenas/wash.h"
#include "art/lettering.h"

namespace ember::art::scenery {
namespace {

constexpr Vec moonAt{790, 636};
constexpr Paint moonlight = rgb(0xbcd4ff);
constexpr Paint cityGlow = rgb(0x7c62a4);
constexpr Paint night = rgb(0x0e1028);
constexpr Paint lamplight = rgb(0xffd488);
constexpr Paint neonPink = rgb(0xff58a8);
constexpr Paint neonCyan = rgb(0x50e4f0);
constexpr Paint iron = rgb(0x1c2040);

void moon(cairo_t* cr) {
    constexpr double radius = 36;
    sun(cr, moonAt, radius, rgb(0xeef2ff, 0.6), rgb(0x6c8cdc, 0.55));
    const Outline face = disc(moonAt, radius);
    shaded(cr, face, rgb(0xf4f4ec), [&] {
        mottle(cr, boundsOf(face), {19, 16}, rgb(0xc4cce0, 0.7));
        strew(cr, boundsOf(face), 22, 6, [&](Vec at, Scatter& scatter) {
            const double size = scatter.between(1, 3.6);
            // The white disc peeps out at the lower right of the darker one as a lit lip. The
            // farthest reach is about 4.3, within the 6 given to `strew`.
            circle(cr, at + Vec{0.5, 0.5}, size);
            fill(cr, rgb(0xffffff, 0.5));
            circle(cr, at, size);
            fill(cr, rgb(0xb4c0dc, 0.6));
        });
        rim(cr, face, {-4, 3}, rgb(0x8c9cd0, 0.3));
    });
}

void nightSky(cairo_t* cr) {
    sky(cr,
        {{40, rgb(0x06081c)}, {480, rgb(0x10183c)}, {620, rgb(0x242c68)}, {700, rgb(0x584890)}, {760, rgb(0xc070a0)}});
    stars(cr, band(40, 690), 1100);
    // Comes after the stars, so that none shine through the disc, and before the clouds, which
    // drift across it.
    moon(cr);
    clouds(cr, {band(250, 690), {150, 24}, 0.36, 0.16, moonAt, rgb(0x8c9cd8, 0.8), rgb(0x1c2050, 0.75)});
    sunbeam(cr, {930, 770}, {880, 500}, 40, moonlight.faded(0.16));
    sunbeam(cr, {1040, 770}, {1130, 490}, 40, moonlight.faded(0.16));
}

struct District {
    // Also sets the size of the towers: a front is 0.6 to 1.04 spacings wide, so neighbours may
    // overlap.
    double spacing;
    double lowest;  ///< the y of its roofs
    double highest; ///< at the edges of the arena; the middle is lower, to leave the sky open
    Paint wall;
    double pane; ///< the width of a window
};

void windows(cairo_t* cr, const Box& front, double pane, Scatter& scatter) {
    // Drawn once per tower, so its windows share one colour, warm in about 7 of 10.
    const Paint light = scatter.between(0, 1) < 0.7 ? lamplight : rgb(0x9cdcff);
    // A front less than four panes wide gets no columns, and the loops below then add nothing.
    const int columns = static_cast<int>(front.width() / pane / 2) - 1;
    // Panes and the gaps between them are equally wide, so n columns span 2n - 1 panes. Nine
    // columns span 17, and the first starts 8.5 panes left of the centre.
    const double left = front.centre().x - (columns - 0.5) * pane;
    // The last storey starts above 752. Even with the widest pane in use, 2.3, its windows end by
    // 752 + 2.3 * 1.3 = 755, above the coping that `parapet` paints from 756.
    for (int storey = 1; front.top + storey * pane * 2.8 < 752; ++storey) {
        // A value below 0 leaves the whole storey dark, which happens about once in eight.
        const double awake = scatter.between(-0.1, 0.75);
        for (int column = 0; column < columns; ++column) {
            if (scatter.between(0, 1) > awake) continue;
            rectangle(cr, Box::sized({left + column * pane * 2, front.top + storey * pane * 2.8}, {pane, pane * 1.3}));
        }
        fill(cr, light.faded(scatter.between(0.4, 0.95)));
    }
}

void tower(cairo_t* cr, const Box& front, const District& district, Scatter& scatter) {
    const double x = front.centre().x;
    // One draw decides the whole roof, because the tests build on each other: above 0.3 a raised
    // block, above 0.65 a spire as well, above 0.85 also a red light on its tip.
    const double crown = scatter.between(0, 1);
    const double inset = front.width() * 0.2;
    rectangle(cr, front);
    // Reaches 1 pixel into the front so that no seam shows between them.
    if (crown > 0.3) rectangle(cr, {front.left + inset, front.top - inset, front.right - inset, front.top + 1});
    if (crown > 0.65)
        polygon(cr, {{x - inset * 0.7, front.top},
                     {x - 0.4, front.top - inset * 2},
                     {x, front.top - inset * 4.5},
                     {x + 0.4, front.top - inset * 2},
                     {x + inset * 0.7, front.top}});
    fill(cr, district.wall);
    if (crown > 0.85) glow(cr, {x, front.top - inset * 4.5}, 3, rgb(0xff5060));
    // Picks the left edge of the strip on the side that faces the moon: the right side for towers
    // left of it, otherwise the left.
    const double moonward = x < moonAt.x ? front.right - inset * 0.7 : front.left;
    block(cr, Box::sized({moonward, front.top}, {inset * 0.7, front.height()}), moonlight.faded(0.12));
    block(cr, {front.left, front.top, front.right, front.top + 0.7}, moonlight.faded(0.4));
    windows(cr, front, district.pane, scatter);
}

void skyline(cairo_t* cr, const District& district) {
    const Box area = band(district.highest - 60, 776);
    inRow(cr, area, district.spacing, district.spacing, [&](double x, Scatter& scatter) {
        // Within 40 pixels of x = 820 a tower gets only 0.4 of its rise, growing to the full rise
        // 240 away. For the district between 735 and 604, the highest roof is near 683 in the
        // middle and 604 at the sides.
        const double rise = scatter.between(0.1, 1) * mix(0.4, 1, fade(std::abs(x - 820), 40, 240));
        const double half = district.spacing * scatter.between(0.3, 0.52);
        tower(cr, {x - half, mix(district.lowest, district.highest, rise), x + half, 776}, district, scatter);
    });
    // The haze covers whatever is already painted, so a district drawn earlier is veiled again by
    // each later one and looks farther away.
    block(cr, band(690, 776), cityGlow.faded(0), cityGlow.faded(0.75));
}

void neonSign(cairo_t* cr, Vec centre, std::string_view word, double size, Paint colour) {
    // The width counts the bytes of the word, so a letter that takes several would leave the board
    // too wide. "HOTEL" at size 11 gets (5 * 0.72 + 0.9) * 11 = 49.5.
    const Box board = Box::around(centre, Vec{static_cast<double>(word.size()) * 0.72 + 0.9, 1.6} * size);
    // The margin is for the bloom, which spreads far beyond the board.
    if (!shows(cr, widened(board, board.width() + size))) return;
    rectangle(cr, widened(board, 1.5), 2);
    fill(cr, night);
    bloom(cr, centre, {board.width() * 1.1, size * 3}, colour.faded(0.5));
    rectangle(cr, board, 2);
    stroke(cr, colour, size * 0.08);
    text(cr, word, centre, {.size = size});
    fill(cr, mix(colour, rgb(0xffffff), 0.55));
}

void waterTower(cairo_t* cr, Vec foot, double scale) {
    const Placed placed(cr, foot, 0, scale);
    // The box is in the tower's own units, so this test must follow `placed`.
    if (!shows(cr, {-26, -96, 26, 2})) return;
    polyline(cr, {{-18, 0}, {-15, -38}, {16.5, -19}, {-18, 0}});
    polyline(cr, {{18, 0}, {15, -38}, {-16.5, -19}, {18, 0}});
    stroke(cr, rgb(0x2c3058), 1.8);
    cylinder(cr, {-19, -76, 19, -39}, rgb(0x282448), rgb(0x585488));
    for (const double y : {-70.0, -58.0, -47.0}) rectangle(cr, {-19.4, y, 19.4, y + 1});
    rectangle(cr, {-23, -40, 23, -37});
    polygon(cr, {{-22, -75}, {0, -92}, {22, -75}});
    fill(cr, iron);
    // The right half of the roof is lit, which suits a tower standing left of the moon.
    polygon(cr, {{8, -76}, {0, -92}, {22, -76}});
    fill(cr, moonlight.faded(0.35));
}

void aerial(cairo_t* cr, Vec foot, double height) {
    const Placed placed(cr, foot);
    polyline(cr, {{0, 0}, {0, -height}});
    polyline(cr, {{-13, 7 - height}, {15, 2 - height}});
    for (int rod = -2; rod <= 2; ++rod) {
        // Each rod sits 6 further along and 1 higher, which keeps it on the sloping boom: at x = 1
        // both are at 4.5 - height.
        const Vec at{1 + rod * 6.0, 4.5 - height - rod};
        polyline(cr, {at - Vec{2, 4}, at + Vec{2, 4}});
    }
    stroke(cr, iron, 0.8);
}

void parapet(cairo_t* cr) {
    masonry(cr, band(759, 777), {13, 4.5}, rgb(0x74689c), rgb(0x60588c));
    block(cr, band(756, 760), rgb(0x8888b8), rgb(0x686898));
    block(cr, band(760, 764), night.faded(0.3), night.faded(0));
    inRow(cr, band(750, 778), 94, 6, [&](double x, Scatter& /*scatter*/) {
        cylinder(cr, {x - 4.5, 754, x + 4.5, 777}, rgb(0x504878), rgb(0x706c9c));
        block(cr, {x - 5.5, 752, x + 5.5, 755}, rgb(0x8888b8));
    });
}

void wetRoof(cairo_t* cr) {
    block(cr, floorArea, rgb(0x2c2c50));
    // With no crazing the slabs stay regular, and the fill before this call shows through as the
    // joints.
    pave(cr, {{72, 46}, 0, 1.1, 0.4, rgb(0x565c8c), rgb(0x686c9c), moonlight.faded(0.25)});
    drifts(cr, {18, 16}, 0.45, 0.25, night.faded(0.1), night.faded(0.3));
    // The low softness of 0.06 gives these patches crisp edges like puddles, while the stains
    // before them blur over 0.25.
    drifts(cr, {90, 44}, 0.38, 0.06, rgb(0x242858, 0.8), rgb(0x5c5ca4));
    const auto reflection = [&](double x, double half, Paint light) {
        // The box holds the streak as long as the ripple stays below 1.1, since the streak's half
        // width is `half * (0.5 + ripple)`.
        wash(cr, {x - half * 1.6, floorBack, x + half * 1.6, floorArea.bottom}, 1.25, [&](Vec at) {
            // Dividing x by 22 but y by 1.7 stretches the noise sideways, which breaks the light
            // into thin level ripples.
            const double ripple = noise({at.x / 22, at.y / 1.7});
            return light.faded(fade(std::abs(at.x - x), half * (0.5 + ripple), 0) * ripple * fade(at.y, 778, 815));
        });
    };
    reflection(moonAt.x, 36, moonlight.faded(0.6));
    // This x and the next two repeat the centres of the signs in `paintNightRooftops`; move them
    // together.
    reflection(1076, 26, neonPink.faded(0.45));
    reflection(958, 16, neonCyan.faded(0.35));
    reflection(674, 24, neonCyan.faded(0.35));
    deepenFloor(cr, rgb(0x8474ac, 0.55), night.faded(0.75));
}

void sashWindow(cairo_t* cr, Vec centre, bool lit) {
    const Box glass = Box::around(centre, {22, 30});
    // The margin takes the test 35 across and 39 down from the centre, just past the 34 and 38 of
    // the glow.
    if (!shows(cr, widened(glass, 24))) return;
    if (lit) bloom(cr, centre, {34, 38}, lamplight.faded(0.4));
    block(cr, widened(glass, 2), iron);
    block(cr, glass, lit ? rgb(0xf0a050) : rgb(0x4c5c9c), lit ? lamplight : rgb(0x20284c));
    block(cr, {glass.left, glass.top, glass.right, glass.top + 8}, night.faded(0.3));
    block(cr, Box::around(centre, {1.4, 30}), iron);
    block(cr, Box::around(centre, {22, 1.4}), iron);
    block(cr, Box::around(centre + Vec{0, 18}, {30, 3}), rgb(0x7878a4));
}

void stairDoor(cairo_t* cr) {
    block(cr, {-73, -64, -35, 4}, iron);
    block(cr, {-70, -61, -38, 4}, rgb(0x487c80), rgb(0x244050));
    block(cr, {-63, -53, -45, -39}, rgb(0x182838));
    block(cr, {-44, -30, -40, -28}, lamplight);
    bloom(cr, {-54, -60}, {56, 62}, lamplight.faded(0.5));
    bloom(cr, {-54, 12}, {76, 16}, lamplight.faded(0.5));
    circle(cr, {-54, -72}, 3);
    fill(cr, rgb(0xfff8dc));
    // Painted after the lamp so that the hood covers its upper half.
    polygon(cr, {{-63, -72}, {-57, -78}, {-51, -78}, {-45, -72}});
    fill(cr, iron);
}

void airCooler(cairo_t* cr, const Box& box) {
    block(cr, box, rgb(0x646c98), rgb(0x383c64));
    block(cr, {box.left, box.top, box.right, box.top + 2}, moonlight.faded(0.6));
    const Vec fan{box.left + box.height() / 2, box.centre().y + 1};
    circle(cr, fan, box.height() * 0.36);
    for (int slat = 0; slat < 6; ++slat)
        rectangle(cr, Box::sized({box.right - 15, box.top + 6 + slat * 3.2}, {11, 1.4}));
    fill(cr, iron);
    // The blades have a fixed size and reach 4.6 + 4 = 8.6 from the hub. The box in use is 28
    // high, which gives the fan a radius of 10.1; a box under about 24 would let them stick out.
    for (int blade = 0; blade < 4; ++blade)
        ellipse(cr, fan + polar(4.6, blade * pi / 2 + 0.5), {4, 1.9}, blade * pi / 2 + 1);
    fill(cr, rgb(0x646c98));
}

void brickHouse(cairo_t* cr, int side) {
    // Side 1 is 62 lower, about one storey of 60, and the loop below gives it one storey fewer to
    // match.
    const Box wall{-140, -420.0 + side * 62, 0, 4};
    // Goes first so that the top ledge, painted later, covers the feet of the tower.
    waterTower(cr, {-78, wall.top - 4}, 1.15);
    wallShadow(cr, 140, night.faded(0.7));
    innerFace(cr, wall.top, 6, rgb(0x6c4c78), rgb(0x44345c));
    masonry(cr, wall, {14, 6}, rgb(0x5c3858), rgb(0x2c2040));
    mottle(cr, wall, {22, 50}, night.faded(0.4));
    block(cr, {-2, wall.top, 0, wall.bottom}, moonlight.faded(0.55));
    for (const double y : {wall.top - 5, -98.0}) {
        block(cr, {-144, y, 4, y + 6}, rgb(0x8888b8), rgb(0x48486c));
        block(cr, {-140, y + 6, 0, y + 16}, night.faded(0.5), night.faded(0));
    }
    for (int storey = 0; storey < 5 - side; ++storey) {
        for (int bay = 0; bay < 2; ++bay)
            sashWindow(cr, {-102.0 + bay * 50, -136.0 - storey * 60}, (storey + bay + side) % 3 != 0);
    }
    cylinder(cr, {-17, wall.top + 1, -12, 4}, iron, rgb(0x7880b0));
    stairDoor(cr);
    airCooler(cr, {-166, -15, -120, 13});
}

void festoon(cairo_t* cr, Vec from, Vec to) {
    // The wire and the bulbs share this control point, so the bulbs stay on the wire however the
    // ends move.
    const Vec pull = mix(from, to, 0.5) + Vec{0, 34};
    polyline(cr, curvePoints(from, pull, to));
    stroke(cr, night, 0.7);
    // Eight bulbs at ninths of the curve leave both ends bare.
    for (int bulb = 1; bulb < 9; ++bulb) {
        const Vec at = onCurve(from, pull, to, bulb / 9.0) + Vec{0, 2};
        bloom(cr, at, {8, 8}, lamplight.faded(0.6));
        circle(cr, at, 1.4);
        fill(cr, rgb(0xfff0c8));
    }
}

} // namespace

void paintNightRooftops(cairo_t* cr) {
    nightSky(cr);
    // The districts run from far to near, with wider towers, larger panes and darker walls each
    // time.
    skyline(cr, {19, 722, 640, rgb(0x484488), 1});
    skyline(cr, {37, 735, 604, rgb(0x2c2c64), 1.5});
    skyline(cr, {66, 752, 660, rgb(0x1c1c48), 2.3});
    block(cr, {1060, 700, 1062, 756}, iron, cityGlow);
    block(cr, {1090, 700, 1092, 756}, iron, cityGlow);
    // Painted after its two posts, whose tops at 700 vanish behind a board that ends at 702.8.
    neonSign(cr, {1076, 694}, "HOTEL", 11, neonPink);
    neonSign(cr, {958, 715}, "24H", 7, neonCyan);
    waterTower(cr, {690, 758}, 0.9);
    aerial(cr, {872, 757}, 62);
    aerial(cr, {1380, 757}, 84);
    // Must come before the roof, because the veil in `deepenFloor` starts 7 pixels above the
    // floor's far edge and falls on whatever stands there.
    parapet(cr);
    wetRoof(cr);
    atBothWalls(cr, [&](int side) {
        block(cr, {-300, -96, -298, -14}, iron);
        festoon(cr, {-299, -95}, {-140, -112});
        brickHouse(cr, side);
    });
    // These signs use room coordinates and follow the walls they hang before, so each side has its
    // own word. The brackets go first and run in under the boards.
    for (const Box& bracket : {Box{630, 611, 680, 612.5}, Box{630, 620, 680, 621.5}, Box{1130, 625, 1170, 626.5},
                               Box{1130, 634, 1170, 635.5}})
        block(cr, bracket, night);
    neonSign(cr, {674, 616}, "NOODLES", 9, neonCyan);
    neonSign(cr, {1134, 630}, "DOJO", 11, rgb(0xffa040));
}

} // namespace ember::art::scenery
