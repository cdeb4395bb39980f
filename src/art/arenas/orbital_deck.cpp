/*
 * Paints a space station's deck above a planet at sunrise, from back to front: gas and stars,
 * moon, planet, a wheel station, then the balustrade, the deck and a bulkhead at both walls.
 * `sunrise` steers the light, since the planet's glare and night side and the glow on the deck are
 * measured from it. The sky and planet are computed point by point through `wash`, while the deck
 * markings are laid out on the floor's plan and projected by `fromPlan`. The walls are drawn in
 * coordinates local to each wall.
 */
#include <cmath>

#include "art/arenas/arenas.h"
#include "art/arenas/ground.h"
#include "art/arenas/sky.h"
#include "art/arenas/wash.h"

namespace ember::art::scenery {
namespace {

constexpr Vec planetCentre{780, 1960};
constexpr double planetRadius = 1290;
constexpr Vec sunrise{1030, 694};
constexpr Paint atmosphere = rgb(0x6cc0ff);
constexpr Paint signal = rgb(0x5cf0ff);
constexpr Paint hazard = rgb(0xf0b030);
constexpr Paint hull = rgb(0x687894);
constexpr Paint hullShade = rgb(0x242c48);
constexpr Paint hullGlint = rgb(0xc4d8f0);
constexpr Paint vacuum = rgb(0x060818);

void deepSpace(cairo_t* cr) {
    sky(cr, {{40, vacuum}, {560, rgb(0x0c1030)}, {760, rgb(0x14204c)}});
    wash(cr, band(30, floorBack), 3, [](Vec at) {
        // One layer of noise shifts the x at which the other is read, which pulls the gas into
        // wisps.
        const double gas = billows(at * (1.0 / 110) + Vec{billows(at * (1.0 / 60), 3), 0}, 5);
        // A diagonal lane through (780, 570) that climbs 0.42 for each pixel to the right. The gas
        // is up to 0.7 opaque along its middle and 0.2 away from it.
        const double lane = fade(std::abs(at.y - 570 + (at.x - 780) * 0.42), 260, 0);
        return mix(rgb(0x2c58c0), rgb(0xb858c8), fade(noise(at * (1.0 / 170)) * 0.6 + gas * 0.7, 0.55, 1.05))
            .faded(fade(gas, 0.35, 0.9) * (0.2 + lane * 0.5));
    });
    stars(cr, band(40, 860), 2400);
}

/// Sea, land and cloud at `depth` pixels inside the limb, crowded together toward it.
Paint planetSurface(double x, double depth) {
    // The root crowds features toward the limb: the first pixel inside it covers about as much
    // latitude as the ten from depth 100 do. `depth` must not fall below -0.5, and `planet` asks
    // only from 0 up.
    const double latitude = std::sqrt(depth + 0.5);
    const Vec place{(x - planetCentre.x) / (24 + latitude * 4), latitude * 0.95};
    const double height = billows(place * 0.7 + Vec{3, 8}, 4);
    // Sea and land are shaded separately and swap over between 0.53 and 0.55, a narrow range that
    // keeps the coasts sharp.
    const Paint ground = mix(mix(rgb(0x1850a0), rgb(0x2c8cbc), fade(height, 0.42, 0.54)),
                             mix(rgb(0x4c9070), rgb(0xb0a070), fade(height, 0.56, 0.72)), fade(height, 0.53, 0.55));
    const double cloud = fade(billows({place.x + height * 2, place.y * 1.3}, 5), 0.48, 0.74);
    // The blue haze thins out until latitude 7, which is a depth of 48.5, and then stays at 0.1.
    const Paint day = mix(mix(ground, rgb(0xe0ecfc), cloud * 0.85), atmosphere, 0.1 + fade(latitude, 7, 0) * 0.8);
    return mix(day, rgb(0x142454), fade(std::abs(x - sunrise.x), 60, 760) * 0.8);
}

void planet(cairo_t* cr) {
    // The band starts 36 above the limb, enough for the halo, which begins 34 outside it.
    wash(cr, band(planetCentre.y - planetRadius - 36, floorBack + 2), 1, [](Vec at) {
        const Vec offset = at - planetCentre;
        const double depth = planetRadius - std::sqrt(offset.x * offset.x + offset.y * offset.y);
        const double glare = mix(1, 0.45, fade(std::abs(at.x - sunrise.x), 0, 600));
        const Paint halo = mix(rgb(0x3060e0), rgb(0xc0ecff), fade(depth, -7, 1))
                               .faded(glare * (fade(depth, -34, 6) * 0.4 + fade(depth, -5, 0) * 0.6));
        // The surface blends in over the first 3 pixels, so the limb has no hard edge. The test
        // also keeps negative depths away from the root in `planetSurface`.
        return depth < 0 ? halo : mix(halo, planetSurface(at.x, depth), fade(depth, 0, 3));
    });
    bloom(cr, sunrise, {130, 90}, rgb(0xffd8a8, 0.6));
    bloom(cr, sunrise, {210, 4}, rgb(0xffffff));
    bloom(cr, sunrise, {4, 56}, rgb(0xffffff, 0.8));
    bloom(cr, sunrise, {30, 30}, rgb(0xffffff));
    circle(cr, sunrise, 5);
    fill(cr, rgb(0xffffff));
}

void crescentMoon(cairo_t* cr, Vec centre, double radius) {
    const Outline face = disc(centre, radius);
    shaded(cr, face, rgb(0x282c54), [&] {
        // The gradient is centred up and to the right, dark out to 0.85 of the moon's radius and
        // brightest from 1.53. Only the lower left limb, up to 1.75 away, reaches that, which puts
        // the crescent on the side of the sunrise.
        useRadial(cr, centre + Vec{0.45, -0.6} * radius, radius * 1.7, {{0.5, rgb(0x282c54)}, {0.9, rgb(0xffe8dc)}});
        // Paints everything within the clip, so it relies on `shaded` having set one.
        cairo_paint(cr);
        mottle(cr, boundsOf(face), {6, 6}, hullShade.faded(0.45));
    });
}

void wheelStation(cairo_t* cr, Vec hub) {
    const Placed placed(cr, hub);
    if (!shows(cr, {-75, -60, 75, 60})) return;
    // Comes after the visibility test, whose box is therefore upright and must leave room for the
    // tilted wheel.
    cairo_rotate(cr, -0.3);
    // A circle seen at a slant: angles from 0 to pi give positive y, the near half, and those from
    // pi on the far half.
    const auto onWheel = [](double radians) { return Vec{56 * std::cos(radians), 16 * std::sin(radians)}; };
    for (int spoke = 0; spoke < 6; ++spoke) polyline(cr, {{}, onWheel(spoke * pi / 3 + 0.3)});
    stroke(cr, hull, 1.2);
    const auto halfWheel = [&](double from, Paint paint) {
        Outline arc;
        for (int i = 0; i <= 24; ++i) arc.push_back(onWheel(from + i * pi / 24));
        polyline(cr, arc);
        stroke(cr, hullGlint, 6);
        // Shifting the narrower stroke up and left leaves a thin line of glint along the lower
        // right edge. The shift lasts until the lambda returns.
        const Placed lower(cr, {-0.4, -0.8});
        polyline(cr, arc);
        stroke(cr, paint, 5.4);
    };
    // The far half goes down before the axle and the panels and the near half after them, so the
    // wheel passes around the hub.
    halfWheel(pi, mix(hull, hullShade, 0.6));
    cylinder(cr, {-1.2, -42, 1.2, 36}, hullShade, hullGlint);
    cylinder(cr, {-5.5, -12, 5.5, 9}, hullShade, hullGlint);
    for (int panel = 0; panel < 4; ++panel) {
        for (const double side : {-1.0, 1.0}) {
            block(cr, Box::around({side * (6 + panel * 6), -31}, {5.2, 9}), rgb(0x3058b0), rgb(0x6ca0e8));
        }
    }
    halfWheel(0, mix(hull, hullShade, 0.2));
    for (int port = 1; port < 24; ++port) rectangle(cr, Box::around(onWheel(port * pi / 24) - Vec{0, 0.6}, {1.6, 1.2}));
    fill(cr, rgb(0xffe8b0));
    glow(cr, {0, -42}, 4, rgb(0xff5060));
}

void lightStrip(cairo_t* cr, const Box& strip, Paint colour) {
    // The layers overlap, so the light builds up toward the strip, from 0.12 to 0.3 on top of that
    // and then solid.
    block(cr, widened(strip, 2.4), colour.faded(0.12));
    block(cr, widened(strip, 1), colour.faded(0.3));
    block(cr, strip, mix(colour, rgb(0xffffff), 0.4));
}

void balustrade(cairo_t* cr) {
    block(cr, band(744, 768), rgb(0x78a0d0, 0.6), rgb(0x7898c4, 0.92));
    block(cr, band(742.5, 745), rgb(0x9cb4d4), rgb(0x54688c));
    block(cr, band(766, 777), rgb(0x849cc0), rgb(0x60749c));
    inRow(cr, band(740, 778), 59, 45, [&](double x, Scatter& /*scatter*/) {
        polygon(cr, {{x - 1.5, 743}, {x + 1.5, 743}, {x + 3.5, 777}, {x - 3.5, 777}});
        fill(cr, rgb(0x647ca4));
        block(cr, {x + 20, 770, x + 39, 771.2}, signal.faded(0.6));
    });
}

void deckPlates(cairo_t* cr) {
    block(cr, floorArea, rgb(0x1c2440));
    pave(cr, {{76, 44}, 0, 1.4, 0.6, rgb(0x586c90), rgb(0x6c80a4), hullGlint.faded(0.4)});
    drifts(cr, {60, 6}, 0.45, 0.3, hullShade.faded(0.1), hullShade.faded(0.3));
    // Projects only the four corners, since straight lines stay straight in perspective. `bottom`
    // is the far edge on the plan, and `skew` slides it sideways.
    const auto marking = [&](const Box& plan, double skew, Paint paint) {
        polygon(cr, {fromPlan({plan.left, plan.top}), fromPlan({plan.right, plan.top}),
                     fromPlan({plan.right + skew, plan.bottom}), fromPlan({plan.left + skew, plan.bottom})});
        fill(cr, paint);
    };
    // The markings lie on the floor; the light and the veil after them also reach above its far edge.
    if (shows(cr, floorArea)) {
        // Negative depths lie nearer the viewer than the fighters. The gratings repeat every 152
        // across and 132 in depth, which is two plates by three, so they sit alike on the plates;
        // a new plate size needs new places here.
        for (const double y : {-52.0, -184.0}) {
            for (const double x : {-304.0, -152.0, 0.0, 152.0, 304.0}) {
                marking({x - 24, y - 12, x + 24, y + 12}, 0, mix(hull, hullShade, 0.75));
                for (int bar = -5; bar <= 5; ++bar)
                    marking({x + bar * 4 - 1, y - 10, x + bar * 4 + 1, y + 10}, 0, hull);
            }
        }
        marking({-600, -132, 600, -116}, 0, hullShade);
        // Stripes 11 wide start every 22, so yellow and dark alternate evenly. The skew changes
        // sign at the middle, which makes the two halves lean apart.
        for (int stripe = -22; stripe < 22; ++stripe)
            marking({stripe * 22.0, -130, stripe * 22.0 + 11, -118}, stripe < 0 ? -8 : 8, hazard.faded(0.5));
        for (const double x : {-266.0, -114.0, 114.0, 266.0}) {
            marking({x - 4, -250, x + 4, 90}, 0, signal.faded(0.1));
            marking({x - 0.9, -250, x + 0.9, 95}, 0, signal.faded(0.55));
        }
    }
    bloom(cr, {sunrise.x, 790}, {90, 90}, rgb(0xffe4c8, 0.35));
    deepenFloor(cr, rgb(0x8cacd4, 0.6), vacuum.faded(0.75));
}

void hazardStripes(cairo_t* cr, const Box& box) {
    shaded(cr, cornersOf(box), hullShade, [&] {
        // Stripes 6 wide at a spacing of 12 fill half the box. They shift by 6 over its height
        // whatever that is, so a taller box has steeper stripes.
        inRow(cr, box.shifted({-4, 0}), 12, 14, [&](double x, Scatter& /*scatter*/) {
            polygon(cr, {{x, box.bottom}, {x + 6, box.top}, {x + 12, box.top}, {x + 6, box.bottom}});
        });
        fill(cr, hazard);
    });
}

void airlock(cairo_t* cr) {
    const auto door = [&](double inset, Paint paint) {
        // A negative margin shrinks the box, so calls with 0, 4 and 6 nest a frame, a dark gap and
        // the door. The polygon ends at y = 5 whatever the inset, which leaves the doorway open at
        // the floor.
        const Box box = widened({-108, -88, -36, 12}, -inset);
        polygon(cr, {{box.left, 5},
                     {box.left, box.top + 14},
                     {box.left + 14, box.top},
                     {box.right - 14, box.top},
                     {box.right, box.top + 14},
                     {box.right, 5}});
        fill(cr, paint);
    };
    door(0, mix(hull, hullGlint, 0.45));
    door(4, vacuum);
    door(6, mix(hull, hullShade, 0.4));
    polyline(cr, {{-72, -82}, {-72, -50}, {-66, -44}, {-66, -32}, {-72, -26}, {-72, 4}});
    stroke(cr, vacuum, 1.2);
    for (const double x : {-87.0, -57.0}) block(cr, Box::around({x, -58}, {12, 14}), signal, rgb(0x2060a0));
    hazardStripes(cr, {-102, -16, -42, -8});
    lightStrip(cr, {-82, -95, -62, -93}, rgb(0x70ff98));
}

void rivets(cairo_t* cr) {
    // Rows 33 apart match the height of the plates that `bulkhead` passes to `masonry`; change the
    // two together.
    for (int row = 0; row < 12; ++row) {
        inRow(cr, Box::sized({-166, -398.0 + row * 33}, {140, 3}), 8, 1, [&](double x, Scatter& /*scatter*/) {
            block(cr, Box::sized({x, -397.0 + row * 33}, {1.1, 1.1}), hullGlint.faded(0.45));
        });
    }
}

void bulkhead(cairo_t* cr) {
    wallShadow(cr, 170, vacuum.faded(0.65));
    innerFace(cr, -390, 33, mix(hull, hullGlint, 0.15), mix(hull, hullShade, 0.6));
    for (const double x : {8.0, 15.0}) lightStrip(cr, {x, -140, x + 0.9, -14 - x * 0.3}, signal.faded(0.7));
    // The mast starts 20 below the top of the wall, and the hull painted after it hides its foot.
    cylinder(cr, {-62, -520, -59, -380}, hullShade, hullGlint);
    glow(cr, {-60.5, -520}, 7, rgb(0xff5060));
    const Outline outline{{-170, 5},    {-170, -40}, {-140, -80}, {-140, -200}, {-112, -240},
                          {-112, -350}, {-76, -400}, {40, -400},  {40, -386},   {0, -330},
                          {0, -226},    {30, -206},  {30, -184},  {0, -150},    {0, 5}};
    const Box bounds = boundsOf(outline);
    // Details such as the masonry cover the whole bounding box and rely on the clip to follow the
    // stepped outline.
    shaded(cr, outline, hull, [&] {
        masonry(cr, bounds, {52, 33}, hull, mix(hull, hullShade, 0.85));
        mottle(cr, bounds, {14, 70}, hullShade.faded(0.3));
        rivets(cr);
        for (const double y : {-150.0, -290.0}) {
            block(cr, {-104, y - 3, -34, y + 19}, hullShade);
            for (const double x : {-100.0, -78.0, -56.0})
                block(cr, {x, y, x + 18, y + 16}, rgb(0xffe8b0), rgb(0xe89850));
        }
        for (int slat = 0; slat < 7; ++slat) block(cr, Box::sized({-100, -212.0 + slat * 4.5}, {50, 2.4}), hullShade);
        for (const double x : {-130.0, -122.0}) cylinder(cr, {x, -230, x + 5, 5}, hullShade, mix(hull, hullGlint, 0.5));
        block(cr, {-22, -400, -7, 5}, hullShade);
        // Nine lamps 32 long, spaced 43 apart, climb the dark channel painted just before and are
        // centred in it at x = -14.5. The top one starts at -382, inside the wall's -400.
        for (int lamp = 0; lamp < 9; ++lamp) lightStrip(cr, Box::sized({-15.6, -38.0 - lamp * 43}, {2.2, 32}), signal);
        hazardStripes(cr, {-6, -202, 30, -190});
        airlock(cr);
        // The wide shading goes over the fittings so that they darken with the wall, while the
        // thin glint comes last and stays bright.
        rim(cr, outline, {-9, 0}, hullShade.faded(0.6));
        block(cr, {-170, -4, 0, 5}, hullShade);
        rim(cr, outline, {2, 0}, hullGlint);
    });
    // Lies outside `shaded` because the light falls on the floor, below the foot of the wall at y
    // = 5.
    bloom(cr, {-14, 10}, {56, 12}, signal.faded(0.5));
}

} // namespace

void paintOrbitalDeck(cairo_t* cr) {
    deepSpace(cr);
    crescentMoon(cr, {1092, 618}, 17);
    planet(cr);
    wheelStation(cr, {752, 628});
    // Precedes the deck, whose veil of air must also fall on the foot of the balustrade.
    balustrade(cr);
    deckPlates(cr);
    atBothWalls(cr, [&](int /*side*/) { bulkhead(cr); });
}

} // namespace ember::art::scenery
