/*
 * Paints a temple court in morning haze, from the sky forward to the gate towers at the sides.
 * paintTempleCourt sets the depth by the order of its calls: a later layer covers what an earlier
 * one left, so moving a call changes what stands in front. The pagoda, hall, trees and banners are
 * drawn in units of their own around a foot point, which Placed moves, scales or mirrors into the
 * scene. The shared morningAir tint ties the distances together, taking a larger share for
 * buildings farther off.
 */
#include <cmath>

#include "art/arenas/arenas.h"
#include "art/arenas/ground.h"
#include "art/arenas/land.h"
#include "art/arenas/shrine.h"
#include "art/arenas/sky.h"
#include "art/arenas/wash.h"

namespace ember::art::scenery {
namespace {

constexpr Vec sunAt{1004, 604};
constexpr Paint morningAir = rgb(0xc4d4dc);
constexpr Paint stone = rgb(0xb4b0a8);
constexpr Paint stoneShade = rgb(0x666c80);
constexpr Paint petal = rgb(0xffd4de);

constexpr Rock farPinnacle{rgb(0x86aec8), rgb(0x7098bc), rgb(0xd4e8e4), rgb(0xd8e6e4), 0.5};
constexpr Rock nearPinnacle{rgb(0x5c8c9c), rgb(0x3c6884), rgb(0xc0dcb4), rgb(0xc4dadc), 0.6, 0.3};

void morningSky(cairo_t* cr) {
    sky(cr,
        {{40, rgb(0x1c4ca0)}, {420, rgb(0x3c84d0)}, {600, rgb(0x80bce8)}, {700, rgb(0xd8e8ec)}, {760, rgb(0xfcecd0)}});
    sun(cr, sunAt, 15, rgb(0xfffcec), rgb(0xfff4d0, 0.8));
    // The clouds get a point 200 above the sun, (1004, 404), because y grows downwards.
    clouds(cr, {band(110, 730), {120, 46}, 0.43, 0.05, sunAt - Vec{0, 200}, rgb(0xffffff), rgb(0xb0c8e8, 0.95)});
    birds(cr, {800, 600, 900, 620}, 5, rgb(0x3c5878));
}

void pinnacle(cairo_t* cr, Vec summit, double half, const Rock& rock) {
    const double height = floorBack - summit.y;
    const auto at = [&](double across, double down) { return summit + Vec{across * half, down * height}; };
    crag(cr,
         {at(-1.7, 1), at(-1.05, 0.55), at(-0.9, 0.3), at(-0.6, 0.24), at(-0.45, 0.06), at(-0.15, 0), at(0.25, 0.015),
          at(0.55, 0.12), at(0.7, 0.38), at(1, 0.46), at(1.6, 1)},
         rock, {1.3, -1});
}

void pagoda(cairo_t* cr, Vec foot) {
    const Placed placed(cr, foot, 0, 0.62);
    hazed(cr, {-58, -235, 58, 0}, morningAir.faded(0.7), [&] {
        // The spire goes first, because its foot at -180 reaches below the top of the highest
        // roof, at -171 - 22 = -193, which then hides the joint.
        cylinder(cr, {-1.3, -230, 1.3, -180}, rgb(0xa87830), gilding);
        for (int ring = 0; ring < 5; ++ring) ellipse(cr, {0, -200.0 - ring * 5}, {5 - ring * 0.6, 1.3});
        fill(cr, gilding);
        // All storeys are painted before any roof. Storey 1 stands on -36 while the roof below it
        // rises to -40, so that roof has to come later to cover the storey's lowest 4 units.
        for (int level = 4; level >= 0; --level) {
            const double half = 29 - level * 3;
            const double floor = -level * 36.0;
            timberStorey(cr, {-half, floor - 26, half, floor}, 3);
        }
        for (int level = 0; level < 5; ++level) {
            const double half = 52 - level * 4;
            const double eaves = -level * 36.0 - 27;
            // The top roof is taller, 22 instead of 13, and gets a fixed 4 where the others get
            // nearly their own half width.
            tiledRoof(cr, {-half, eaves - (level == 4 ? 22 : 13), half, eaves}, level == 4 ? 4 : half * 0.95, 4);
        }
    });
}

void greatHall(cairo_t* cr) {
    const Placed placed(cr, {middle, 742});
    hazed(cr, {-135, -124, 135, 34}, morningAir.faded(0.42), [&] {
        timberStorey(cr, {-62, -80, 62, -56}, 7);
        timberStorey(cr, {-95, -40, 95, 6}, 7);
        block(cr, {-10.5, -27, 10.5, 0}, rgb(0x301820), rgb(0x8c4828));
        // This lower roof spans -61 to -40 and so covers the foot of the upper storey, which
        // reaches down to -56.
        tiledRoof(cr, {-126, -61, 126, -40}, 134, 3.8);
        tiledRoof(cr, {-96, -113, 96, -80}, 96, 3.8);
        block(cr, {-12, -77, 12, -65}, gilding);
        // Inset by 1.2 on each side, which leaves the gilding beneath showing as a frame.
        block(cr, {-10.8, -75.8, 10.8, -66.2}, rgb(0x24345c));
        for (const double x : {-6.0, 0.0, 6.0}) circle(cr, {x, -71}, 1.7);
        stroke(cr, gilding, 0.7);
        for (const double x : {-81.0, -54.0, -27.0, 27.0, 54.0, 81.0}) paperLantern(cr, {x, -36}, 0.6);
    });
}

/// Five-sided, with a corner at `tip` from its centre.
void flower(cairo_t* cr, Vec centre, Vec tip) {
    // `tip` turned by a quarter. The factors below are rounded cosines and sines of 72 and 144
    // degrees (0.3 and 0.95, -0.8 and 0.6), so the corners lie evenly around the centre and the
    // flower takes its size and turn from `tip` alone.
    const Vec side{-tip.y, tip.x};
    polygon(cr, {centre + tip, centre + tip * 0.3 + side * 0.95, centre - tip * 0.8 + side * 0.6,
                 centre - tip * 0.8 - side * 0.6, centre + tip * 0.3 - side * 0.95});
}

void cherryTree(cairo_t* cr, Vec root, Vec scale) {
    const Placed placed(cr, root, 0, scale);
    // Tested after Placed, so that the box and the tile are both measured in the tree's own units.
    if (!shows(cr, {-85, -135, 90, 8})) return;
    const auto blossom = [&](const Box& area, int sprays, Paint shade, Paint lit) {
        strew(cr, area, sprays, 28, [&](Vec at, Scatter& scatter) {
            const double aside = (at.x - area.centre().x) / area.width() * 2;
            // Bends the flat top of the area into a dome: sprays sink with the square of their
            // distance from the middle, and more the higher they are. In the first area, 40 high,
            // a spray in a top corner has `aside` 1 and sinks by 40 * 0.35 = 14, while one on the
            // bottom edge stays put.
            const Vec spray = at + Vec{0, aside * aside * (area.bottom - at.y) * 0.35};
            if (!shows(cr, Box::around(spray, {30, 20}))) return;
            for (int i = 0; i < 9; ++i) {
                // Steps of 2.4 radians, about 137 degrees, keep successive flowers from lining up
                // in rows.
                const Vec offset = polar(scatter.between(0, 1), i * 2.4);
                flower(cr, spray + Vec{offset.x * 10, offset.y * 5.5}, polar(scatter.between(2.2, 4.2), i));
                // Since y grows downwards, flowers high in the spray, and a little those to the
                // right, take the lit colour. An offset of (0, -0.7) gives 0.7, the lit end.
                fill(cr, mix(shade, lit, progress(offset.x * 0.4 - offset.y, -0.7, 0.7)));
            }
        });
    };
    // The darkest mass lies behind the boughs; the two lighter ones follow after them and partly
    // hide the wood.
    blossom({-58, -100, 64, -60}, 38, rgb(0xb86890), rgb(0xdc8cac));
    const Paint bark = rgb(0x54384a);
    bough(cr, {{0, 0}, {4, -24}, {-3, -46}, {6, -72}, {2, -104}}, 9, bark);
    bough(cr, {{2, -36}, {22, -56}, {40, -62}, {62, -76}}, 5, bark);
    bough(cr, {{-2, -46}, {-24, -62}, {-52, -72}}, 4.5, bark);
    blossom({-62, -98, 68, -72}, 26, rgb(0xe494b4), rgb(0xfcc4d4));
    blossom({-36, -116, 44, -92}, 24, rgb(0xeca0bc), rgb(0xffe4ea));
}

void banner(cairo_t* cr, Vec foot) {
    // The cloth hangs to the right of its pole, so left of the middle it is mirrored and both
    // banners fly away from the hall.
    const Placed placed(cr, foot, 0, {foot.x < middle ? -1.0 : 1.0, 1});
    hazed(cr, {-4, -70, 18, 0}, morningAir.faded(0.4), [&] {
        block(cr, {-0.6, -66, 0.6, 0}, darkLacquer);
        polygon(cr, {{1, -62}, {11, -62}, {12, -44}, {14, -22}, {8, -27}, {3, -21}, {1.5, -44}});
        fill(cr, lacquer);
        block(cr, {-2, -63, 12.5, -61.8}, gilding);
        circle(cr, {6.3, -53}, 2.8);
        polyline(cr, {{6.7, -46}, {7.6, -33}});
        stroke(cr, gilding, 1);
    });
}

/// The hall's terrace closes the court: plain stone, to keep the fighters clear against it.
void terrace(cairo_t* cr) {
    hazed(cr, band(730, 777), morningAir.faded(0.3), [&] {
        masonry(cr, band(749, 777), {22, 7}, rgb(0x9ca0a4), rgb(0x7c8494));
        block(cr, band(747, 750), stone);
        block(cr, band(750, 755), stoneShade.faded(0.5), stoneShade.faded(0));
        block(cr, band(738.5, 740.3), stone);
        block(cr, band(743, 744), stone);
        inRow(cr, band(732, 748), 14.75, 3, [&](double x, Scatter& /*scatter*/) {
            cylinder(cr, {x - 1.3, 735.5, x + 1.3, 747}, mix(stone, stoneShade, 0.4), rgb(0xdcd8cc));
        });
        for (int step = 0; step < 10; ++step) {
            // Steps follow every 4 units but are 4.2 high, so they overlap by 0.2 and no gap
            // shows. They widen from 62 to 107 on the way down, and the two sloping rails below
            // follow their ends.
            const Box riser = Box::around({middle, 739.5 + step * 4}, {62.0 + step * 5, 4.2});
            block(cr, riser, mix(stone, stoneShade, 0.3));
            block(cr, {riser.left, riser.top, riser.right, riser.top + 1.4}, rgb(0xc8c4b8));
        }
        for (const double side : {-1.0, 1.0}) polyline(cr, {{middle + side * 31, 736}, {middle + side * 56, 773}});
        stroke(cr, rgb(0xc0bcb4), 4);
    });
}

void flagstones(cairo_t* cr) {
    block(cr, floorArea, rgb(0x68705c));
    pave(cr, {{46, 34}, 0.04, 1, 0.6, rgb(0xbcac94), rgb(0xdcc8a4), rgb(0xfff4dc, 0.5)});
    drifts(cr, {18, 16}, 0.42, 0.2, rgb(0x8c8878, 0.2), rgb(0x707c60, 0.35));
    for (const double radius : {128.0, 120.0, 64.0}) {
        Outline ring = disc({0, -46}, radius);
        // The circle is mapped point by point rather than by scaling the context, so the line
        // stroked later keeps one width all round.
        for (Vec& point : ring) point = fromPlan(point);
        polygon(cr, ring);
    }
    stroke(cr, rgb(0x8c5848, 0.3), 1.6);
    for (const double x : {690.0, 1110.0}) bloom(cr, {x, 786}, {130, 26}, rgb(0x48487c, 0.5));
    litter(cr, 700, [&](Vec at, double scale, Scatter& scatter) {
        // Leaves bare ground between drifts of petals. The noise changes about once a unit, so a
        // factor of 0.014 makes patches roughly 70 pixels across.
        if (noise(at * 0.014) < 0.45) return;
        ellipse(cr, at, Vec{1.3, 0.55} * scale, scatter.between(-0.5, 0.5));
        fill(cr, mix(petal, rgb(0xec94b0), scatter.between(0, 1)));
    });
    // Comes last so that it also works on the stones, rings and petals already laid.
    deepenFloor(cr, morningAir.faded(0.4), rgb(0x342c4c, 0.78));
}

// The studs sit at fixed distances from the centre, up to 22 plus a radius of 1.2, so the gate
// must be wider than about 47. Its height is free.
void studdedGate(cairo_t* cr, const Box& gate) {
    rectangle(cr, widened(gate, 4));
    fill(cr, stoneShade);
    block(cr, gate, darkLacquer, mix(lacquer, darkLacquer, 0.3));
    block(cr, Box::around(gate.centre(), {1, gate.height()}), rgb(0x301018));
    for (int row = 1; row < 8; ++row) {
        for (const double x : {-22.0, -15.0, -8.0, 8.0, 15.0, 22.0}) {
            // Rows 1 to 7 of 8 leave the top and bottom edges clear. The divisor must stay 8.0,
            // since whole-number division would put each row at the top. For a gate from -72 to 4
            // the first row is at -62.5.
            circle(cr, {gate.centre().x + x, mix(gate.top, gate.bottom, row / 8.0)}, 1.2);
        }
    }
    fill(cr, gilding);
}

void gateTower(cairo_t* cr) {
    bloom(cr, {-226, -5}, {70, 11}, rgb(0x342c4c, 0.7));
    cherryTree(cr, {-222, -6}, {-1.15, 1.2});
    innerFace(cr, -112, 11.6, rgb(0xc4bcac), rgb(0x8c8890));
    block(cr, {-6, -182, 16, -116}, darkLacquer, lacquer);
    cylinder(cr, {13, -182, 18, -116}, darkLacquer, lacquer);
    wallShadow(cr, 146, rgb(0x342c4c, 0.55));
    shaded(cr, {{-146, 4}, {-140, -112}, {0, -112}, {0, 4}}, stone, [&] {
        masonry(cr, {-146, -112, 0, 4}, {26, 11.6}, stone, stoneShade);
        mottle(cr, {-146, -112, 0, 4}, {16, 34}, rgb(0x405848, 0.35));
        block(cr, {-146, -110, 0, -80}, rgb(0x242844, 0.5), rgb(0x242844, 0));
        block(cr, {-2.5, -112, 0, 4}, rgb(0xfff4dc, 0.6));
        studdedGate(cr, {-100, -72, -42, 4});
    });
    cylinder(cr, {-145, -118, 26, -109}, mix(stone, stoneShade, 0.3), stone);
    block(cr, {-145, -118, 26, -116}, rgb(0xe8e0d0));
    timberStorey(cr, {-112, -338, -28, -296}, 3);
    timberStorey(cr, {-126, -266, -14, -212}, 3);
    timberStorey(cr, {-136, -182, -4, -118}, 3);
    // As on the pagoda, the roofs follow the storeys: each upper storey reaches 2 units below the
    // top of the roof under it, and the roof covers that seam.
    tiledRoof(cr, {-182, -214, 56, -182}, 134, 6);
    tiledRoof(cr, {-168, -298, 28, -266}, 92, 6);
    tiledRoof(cr, {-152, -384, 12, -338}, 56, 6);
    // Three of the four hooks lie 2 units above the lower edge of a roof, so the lanterns must be
    // painted after the roofs.
    for (const Vec hook : {Vec{42, -184}, Vec{42, -164}, Vec{-168, -184}, Vec{16, -268}}) paperLantern(cr, hook, 1.1);
    for (const double x : {-122.0, -20.0}) stoneLantern(cr, {x, 14}, 1.1, stoneShade, rgb(0xd8d4c4));
}

} // namespace

void paintTempleCourt(cairo_t* cr) {
    morningSky(cr);
    for (const Vec summit :
         {Vec{400, 630}, Vec{660, 640}, Vec{790, 618}, Vec{1020, 640}, Vec{1130, 622}, Vec{1400, 640}}) {
        pinnacle(cr, summit, 34, farPinnacle);
    }
    for (const Vec summit : {Vec{345, 610}, Vec{722, 598}, Vec{1165, 650}, Vec{1455, 600}})
        pinnacle(cr, summit, 40, nearPinnacle);
    // Veils the feet of both rows of pinnacles before the hills go in front.
    mist(cr, band(660, 730), rgb(0xf0f4f0, 0.8));
    hills(cr, band(704, 770), 30, rgb(0x80acac), rgb(0xb0ccc4));
    hills(cr, band(722, 770), 12, rgb(0x588c7c), rgb(0x8cb0a0));
    pagoda(cr, {1066, 748});
    greatHall(cr);
    cherryTree(cr, {706, 750}, {0.8, 0.74});
    cherryTree(cr, {1132, 750}, {-0.62, 0.6});
    for (const double x : {middle - 122, middle + 122}) banner(cr, {x, 748});
    // Follows the hall, trees and banners because it covers their feet.
    terrace(cr);
    flagstones(cr);
    atBothWalls(cr, [&](int /*side*/) { gateTower(cr); });
}

} // namespace ember::art::scenery
