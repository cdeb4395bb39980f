/*
 * Paints an erupting volcano behind a floor of cooling crust, with basalt walls at the sides.
 * paintVolcano works from back to front, so sky, cone, lake, floor and walls each cover part of
 * what came before, and the glowing motes drift over everything. The crater position is the shared
 * anchor: plume, sparks, cone and floor glow are placed from it, and the spires turn their light
 * towards it. Most of the glowing rock takes its colour from molten, fed by noise, so heat is a
 * number from 0 to 1 until the last moment.
 */
#include <cmath>

#include "art/arenas/arenas.h"
#include "art/arenas/ground.h"
#include "art/arenas/land.h"
#include "art/arenas/sky.h"
#include "art/arenas/wash.h"

namespace ember::art::scenery {
namespace {

constexpr Vec crater{850, 646};
constexpr Paint lava = rgb(0xff5a1c);
constexpr Paint whiteHeat = rgb(0xffdc78);
constexpr Paint soot = rgb(0x170b14);
constexpr Paint fumes = rgb(0xa45844);

constexpr Rock coneRock{rgb(0x3c1c28), rgb(0x1e0e1c), rgb(0xd8502c), rgb(0x9c3c30, 0.95), 0.55};
constexpr Rock spireRock{rgb(0x3a1c28), rgb(0x1a0c18), rgb(0xf06a30), rgb(0x8c3c34, 0.85), 0.7, 0.3};

/// From a dull crust at 0 to white heat at 1.
Paint molten(double heat) {
    // Both halves meet in plain lava at 0.5, so there is no jump. A heat of 0.25 is halfway from
    // crust to lava and 0.75 halfway from lava to white. Callers keep `heat` within 0 to 1.
    return heat < 0.5 ? mix(rgb(0x7c1c1c), lava, heat * 2) : mix(lava, whiteHeat, heat * 2 - 1);
}

void puff(cairo_t* cr, Vec centre, double radius, Paint smoke, Paint underside) {
    // The box reaches 1.3 radii each way. That suffices because the lowest layer is shifted down
    // by 0.34 * 0.6 = 0.204 radii and so ends at about 1.2.
    if (!shows(cr, Box::around(centre, Vec{2.6, 2.6} * radius))) return;
    // Taken from the centre and not from the caller's scatter, so skipping a hidden puff does not
    // disturb the numbers drawn for later ones.
    const double spin = scatterAt(centre).between(0, pi);
    Outline lumps;
    for (int i = 0; i < 48; ++i) {
        const double angle = i * pi / 24;
        lumps.push_back(
            polar(radius * (0.84 + 0.16 * std::abs(std::sin(angle * 3 + std::sin(angle + spin)))), angle + spin));
    }
    // Three copies from back to front: the glowing underside at full size and shifted down, then a
    // smaller one, then plain smoke at 0.88 of the size and shifted up. What stays visible of the
    // first is a lit rim below.
    for (const double light : {1.0, 0.55, 0.0}) {
        const Placed placed(cr, centre + Vec{-0.06, 0.34} * (radius * light - radius * 0.4), 0, 0.88 + light * 0.12);
        polygon(cr, lumps);
        fill(cr, mix(smoke, underside, light * light));
    }
}

void ashPlume(cairo_t* cr) {
    constexpr int puffs = 100;
    Scatter scatter = scatterAt(crater);
    for (int i = 0; i < puffs; ++i) {
        // The power crowds the puffs near the crater: the fiftieth of 100 has risen only about 204
        // of the 640 pixels.
        const double rise = 640 * std::pow(static_cast<double>(i) / puffs, 1.65);
        const double spread = 15 + rise * 0.36;
        // The plume leans ever more to the right as it rises, by 44 at a rise of 160 and by about
        // 282 at 640, as if caught by wind. The scatter widens along with it.
        const Vec centre = crater + Vec{rise * rise / (rise + 160) * 0.55 + scatter.between(-spread, spread), -rise};
        // Falls to a half at a rise of about 51, so the fire colours are confined to the foot of
        // the plume.
        const double fire = 1 / (1 + rise * rise / 2600);
        const Paint smoke = mix(mix(rgb(0x281220), rgb(0x3c1a24), scatter.between(0, 1)), rgb(0xd8481c), fire * fire);
        const Paint underside = mix(mix(rgb(0x8c3028), rgb(0x48202a), progress(rise, 60, 380)), rgb(0xffa038), fire);
        puff(cr, centre, (10 + rise * 0.16) * scatter.between(0.7, 1.2), smoke, underside);
    }
}

void burningSky(cairo_t* cr) {
    sky(cr,
        {{40, rgb(0x140a18)}, {470, rgb(0x281228)}, {620, rgb(0x58202e)}, {700, rgb(0xb83c24)}, {760, rgb(0xe87434)}});
    bloom(cr, crater, {260, 170}, lava.faded(0.7));
    clouds(cr, {band(0, 690), {120, 30}, 0.58, 0.2, crater + Vec{0, 120}, rgb(0xc8482a, 0.9), rgb(0x2a1020, 0.8)});
    ashPlume(cr);
}

void lavaRiver(cairo_t* cr, Vec source, Vec mouth, double width) {
    if (!shows(cr, widened(boundsOf({source, mouth}), 30))) return;
    constexpr int reaches = 30;
    // The noise depends on the place along the river and not on `share`, so the glow, the lava and
    // the white core follow the same bends and nest inside one another.
    const auto stream = [&](double share, Paint paint) {
        Outline banks(2 * reaches + 2);
        for (int i = 0; i <= reaches; ++i) {
            const double t = static_cast<double>(i) / reaches;
            const Vec course = onCurve(source, {mix(source.x, mouth.x, 0.25), mix(source.y, mouth.y, 0.6)}, mouth, t);
            // The square root lets the river leave its source exactly and wander by up to 13 to
            // either side at the mouth.
            const Vec at = course + Vec{(noise({t * 6, mouth.x}) - 0.5) * 26 * std::sqrt(t), 0};
            const Vec half{share * width * (0.35 + noise({t * 9, source.x})) * (1 + t * 0.7), 0};
            banks[i] = at - half;
            // One bank fills the list from the front and the other from the back, so the outline
            // runs down one side and up the other. With 30 reaches, the mouth is at 30 and 31 and
            // the source at 0 and 61.
            banks[2 * reaches + 1 - i] = at + half;
        }
        polygon(cr, banks);
        // The gradient is laid in the cone's units from the crater down, not along the river. The
        // white core thus cools to lava as it descends.
        useLinear(cr, {0, 0}, {0, 115}, {{0, paint}, {1, lava.faded(paint.alpha * 0.55)}});
        cairo_fill(cr);
    };
    stream(2.6, lava.faded(0.2));
    stream(1, lava);
    stream(0.42, whiteHeat);
}

void eruption(cairo_t* cr) {
    bloom(cr, crater, {44, 34}, rgb(0xffc050));
    strew(cr, Box::around(crater, {30, 2}), 46, 90, [&](Vec from, Scatter& scatter) {
        const Vec speed{(from.x - crater.x) * scatter.between(1, 4), -scatter.between(50, 130)};
        const double time = scatter.between(0.2, 0.9);
        // A thrown spark under gravity, with y downwards. At an upward speed of 100 it is 50 -
        // 21.25 = 28.75 above its start after 0.5.
        const auto flown = [&](double t) { return from + speed * t + Vec{0, 85 * t * t}; };
        // The trail reaches back 0.12, less than the shortest time of 0.2, so it never starts
        // before the launch.
        polyline(cr, {flown(time - 0.12), flown(time - 0.06), flown(time)});
        stroke(cr, molten(1.1 - time * 0.6), scatter.between(0.5, 1.3));
    });
}

void cone(cairo_t* cr) {
    mountains(cr, {775, 1.4, crater.x, rgb(0x8c3028), {.alpha = 0}, rgb(0x4c1824, 0.7), rgb(0xd0602e)},
              {{380, 660}, {530, 680}, {680, 686}, {1010, 694}, {1100, 668}, {1290, 676}, {1430, 655}});
    // Must precede Placed, because it uses the crater in scene coordinates, and precede the cone,
    // whose rim hides where the sparks start.
    eruption(cr);
    const Placed placed(cr, crater);
    crag(cr,
         {{-215, 130},
          {-130, 92},
          {-72, 50},
          {-40, 16},
          {-27, -4},
          {-14, 2},
          {2, 5},
          {16, 1},
          {26, -2},
          {44, 24},
          {84, 60},
          {140, 94},
          {230, 130}},
         coneRock, {0, -1.5});
    bloom(cr, {0, 4}, {50, 30}, lava.faded(0.8));
    lavaRiver(cr, {0, 5}, {12, 108}, 3);
    lavaRiver(cr, {-13, 3}, {-104, 108}, 2.1);
    lavaRiver(cr, {15, 2}, {116, 108}, 1.9);
    lavaRiver(cr, {-6, 4}, {-42, 108}, 1);
}

void lavaLake(cairo_t* cr) {
    wash(cr, band(744, 779), 1, [](Vec at) {
        // Dividing x by 34 but y by 2.6 draws the noise out into long, flat streaks, as on a
        // surface seen almost edge-on.
        const double heat = fade(billows({at.x / 34, at.y / 2.6}, 3), 0.3, 0.95);
        // The far shore wavers between 746 and 754, and the lava fades in over the 2 pixels below
        // it.
        const double shore = 746 + 8 * noise({at.x / 26, 0});
        return molten(heat * 0.7).faded(fade(at.y, shore, shore + 2));
    });
    for (const Vec tip : {Vec{372, 676}, Vec{410, 706}, Vec{676, 672}, Vec{706, 712}, Vec{1066, 716}, Vec{1108, 680},
                          Vec{1136, 648}, Vec{1420, 684}}) {
        // Ties the width to the height, so that all spires are alike in shape. A tip at 676 stands
        // 92 high and gets a half of about 24.
        const double half = (768 - tip.y) * 0.26;
        crag(cr,
             {{tip.x - half * 1.5, 768},
              {tip.x - half * 0.6, mix(tip.y, 768, 0.55)},
              tip - Vec{3, -4},
              tip + Vec{2, 0},
              {tip.x + half * 0.7, mix(tip.y, 768, 0.6)},
              {tip.x + half * 1.5, 768}},
             spireRock, {tip.x < crater.x ? 1.3 : -1.3, 0});
    }
    mist(cr, band(718, 788), fumes.faded(0.85));
    hills(cr, band(765, 779), 22, rgb(0x743c38), rgb(0x844c44));
}

void lavaCrust(cairo_t* cr) {
    wash(cr, floorArea, 4, [](Vec at) {
        // Noise taken in plan coordinates makes the hot patches lie flat on the floor. The second
        // factor leaves the far edge cold at 780 and allows full heat from 825 on.
        const double heat = fade(billows(toPlan(at) * (1.0 / 90), 2), 0.35, 0.75) * fade(at.y, 780, 825);
        return mix(rgb(0x40181c), molten(heat), fade(heat, 0, 0.3));
    });
    pave(cr, {{44, 40}, 1, 2.2, 1.1, rgb(0x584044), rgb(0x705050), rgb(0xe07848, 0.5)});
    drifts(cr, {26, 22}, 0.45, 0.2, soot.faded(0.15), soot.faded(0.4));
    bloom(cr, {crater.x, 780}, {280, 60}, lava.faded(0.3));
    litter(cr, 110, [&](Vec at, double scale, Scatter& scatter) {
        boulder(cr, at, scatter.between(0.7, 2.4) * scale, rgb(0x281820), rgb(0x8c5048));
    });
    deepenFloor(cr, rgb(0xa06450, 0.95), soot.faded(0.7));
}

void basaltColumn(cairo_t* cr, const Box& column, Scatter& scatter) {
    const Paint stone = mix(rgb(0x281a26), rgb(0x3c2630), scatter.between(0, 1));
    // Divides the column into a dark left face and a right face lit by the lava, which takes 30 to
    // 50 percent of the width.
    const double edge = mix(column.left, column.right, scatter.between(0.5, 0.7));
    block(cr, column, stone);
    block(cr, {column.left, column.top, column.left + 2.5, column.bottom}, soot);
    block(cr, {edge, column.top, column.right, column.bottom}, mix(stone, lava, 0.12), mix(stone, lava, 0.3));
    block(cr, {column.right - 1, column.top, column.right, column.bottom}, lava.faded(0.35), lava.faded(0.9));
    // The limit leaves room for the shift of up to 13, so a joint stays more than 3 above the
    // foot. A column 100 high gets two joints, and one of 50 or less gets none.
    for (int joint = 1; joint * 34 < column.height() - 16; ++joint) {
        const double y = column.top + joint * 34 + scatter.between(-13, 13);
        polyline(cr, {{column.left + 1, y - 1}, {edge, y + 1.5}, {column.right - 1, y - 1}});
    }
    stroke(cr, soot.faded(0.8), 0.9);
    polygon(cr, {{column.left, column.top},
                 {column.left + 6, column.top - 3},
                 {column.right - 4, column.top - 2.6},
                 {column.right, column.top},
                 {edge, column.top + 3}});
    fill(cr, rgb(0x7c4440));
}

void lavaFall(cairo_t* cr, const Box& fall) {
    bloom(cr, fall.centre(), {70, fall.height() * 0.7}, lava.faded(0.5));
    wash(cr, widened(fall, 5), 1, [&](Vec at) {
        // 0 in the middle and 1 at the edges, plus up to 0.3 of noise that frays the sides.
        const double aside = std::abs(at.x - fall.centre().x) / fall.width() * 2 + noise({at.x / 9, at.y / 22}) * 0.3;
        const double heat = billows({at.x / 3, at.y / 46}, 2) + 0.35 - aside * 0.5;
        // The clamp keeps molten within its range. The fall ends where `aside` reaches 1.1, at
        // most 13.2 from the middle for a width of 24, so the margin of 5 holds the frayed edge.
        return molten(std::clamp(heat, 0.0, 1.0)).faded(fade(aside, 1.1, 1) * fade(at.y, fall.top - 2, fall.top + 2));
    });
}

void basaltWall(cairo_t* cr, int side) {
    constexpr double width = 18;
    // Columns are tallest at `peakX` and drop by `slope` for each pixel away from it: with 2.1, a
    // column 40 away starts 84 lower.
    const auto rank = [&](const Box& area, double peakX, double slope) {
        inRow(cr, {area.left - 8, area.top - 8, area.right, area.bottom + 4}, width, width,
              [&](double x, Scatter& scatter) {
                  const double top = area.top + std::abs(x - peakX) * slope + scatter.between(2, 34);
                  // The limit of 14 keeps columns far from the peak at least 11 high even when the
                  // foot is raised by 3, so none turns upside down.
                  const Box column{x - width, std::min(top, area.bottom - 14), x, area.bottom + scatter.between(-3, 3)};
                  basaltColumn(cr, column, scatter);
              });
    };
    hazed(cr, {-40, -260, 60, -6}, fumes.faded(0.3), [&] { rank({14, -236.0 + side * 30, 52, -12}, 8, 4.2); });
    wallShadow(cr, 190, soot.faded(0.7));
    // `side` shifts the height here and in the hazed rank, so that the two walls differ.
    rank({-172, -450.0 + side * 20, 2, 3}, -30, 2.1);
    lavaFall(cr, {-102, -186, -78, 2});
    // Hangs in front of the fall's upper end, so the lava seems to come out from under the rock.
    // The low ranks further down hide its foot in the same way.
    rank({-100, -236, -60, -178}, -85, 0.1);
    bloom(cr, {-90, -176}, {34, 26}, lava);
    bloom(cr, {-85, -4}, {60, 40}, whiteHeat.faded(0.8));
    rank({-190, -70, -118, 13}, -150, 0.7);
    rank({-118, -12, -64, 17}, -90, 0);
    rank({-46, -84, -14, 13}, -30, 1.6);
}

} // namespace

void paintVolcano(cairo_t* cr) {
    burningSky(cr);
    cone(cr);
    lavaLake(cr);
    lavaCrust(cr);
    atBothWalls(cr, [&](int side) { basaltWall(cr, side); });
    motes(cr, band(300, 735), 330, rgb(0xffa040, 0.85));
}

} // namespace ember::art::scenery
