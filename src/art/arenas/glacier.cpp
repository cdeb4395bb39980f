/*
 * Paints a glacier at dawn, starting with the sky and ending with ice walls and drifting motes.
 * `dawnX` ties the far layers together: the glow, the light on the mountains and the facing of the
 * shelf's blocks follow it. Crags, crystals and snow ledges are built up at the walls from back to
 * front, so their order in `iceWall` decides what stands before what.
 */
#include <cmath>

#include "art/arenas/arenas.h"
#include "art/arenas/ground.h"
#include "art/arenas/land.h"
#include "art/arenas/sky.h"
#include "art/arenas/wash.h"

namespace ember::art::scenery {
namespace {

constexpr double dawnX = 800;
constexpr Paint frost = rgb(0xe6f8ff);
constexpr Paint deepIce = rgb(0x1c4f8c);
constexpr Paint clearIce = rgb(0x7fdcee);

constexpr Rock shelfIce{rgb(0x58a4d8), rgb(0x245ca8), rgb(0xdceefc), rgb(0x80b0d8, 0.95), 0.5};
constexpr Rock overhangIce{rgb(0x4c9cd0), rgb(0x2860a8), rgb(0xc8f6ff), rgb(0x5c9cd0, 0.7), 0.9};
constexpr Rock wallIce{rgb(0x3684bc), rgb(0x143c7c), rgb(0xc8f6ff), rgb(0x1c4f8c, 0.5), 1.4, 0.25};

/// A curtain of light that hangs above a hem winding about `hemY`.
void aurora(cairo_t* cr, double hemY, double height, double strength) {
    constexpr double sway = 62;
    wash(cr, band(hemY - sway - height, hemY + sway + 12), 2.5, [&](Vec at) {
        const double x = at.x + (at.y - hemY) * 0.18;
        // The weights 0.7 and 0.3 sum to one, so the hem stays within `sway` of `hemY`, as the
        // painted band expects. Adding `hemY` to the phase gives curtains at different levels
        // their own folds.
        const double hem = hemY + sway * (0.7 * std::sin(x / 105 + hemY) + 0.3 * std::sin(x / 41));
        // Runs from 0 at the hem to 1 at the curtain's top; points well outside get a clear colour
        // before any noise is worked out.
        const double up = (hem - at.y) / height;
        if (up < -0.1 || up > 1) return Paint{.alpha = 0};
        const double rays = 0.35 + 0.45 * noise({x / 26, hemY}) + 0.3 * noise({x / 5, hemY});
        const double body = fade(up, -0.07, 0.04) * (1 - up) * (1 - up);
        return mix(rgb(0x7dffc4), rgb(0x9a6cff), fade(up, 0.1, 0.75)).faded(body * rays * strength);
    });
}

void polarSky(cairo_t* cr) {
    sky(cr,
        {{40, rgb(0x060c28)}, {430, rgb(0x0c2250)}, {590, rgb(0x1a4878)}, {675, rgb(0x5088b0)}, {740, rgb(0xe8c0c4)}});
    stars(cr, band(40, 700), 1300);
    aurora(cr, 360, 190, 0.6);
    aurora(cr, 655, 110, 0.4);
    aurora(cr, 612, 150, 0.85);
    bloom(cr, {dawnX, 725}, {230, 80}, rgb(0xffdcc4, 0.9));
}

void snowRanges(cairo_t* cr) {
    mountains(cr, {770, 1.5, dawnX, rgb(0x8c9cc8), rgb(0xf4d8e0), rgb(0x5878b4, 0.6), rgb(0xc0c4e0)},
              {{400, 672}, {560, 684}, {760, 702}, {850, 708}, {915, 684}, {1130, 676}, {1330, 668}, {1450, 686}});
    mountains(cr, {779, 1.15, dawnX, rgb(0x6478a8), rgb(0xfbe6ea), rgb(0x28508f, 0.66), rgb(0x9cbcdc)},
              {{340, 640}, {672, 648}, {1100, 662}, {1015, 622}, {1420, 630}});
    mist(cr, band(715, 775), rgb(0xc8d8ee, 0.75));
}

/// The glacier's broken front, which parts in the middle to show the dawn.
void iceShelf(cairo_t* cr) {
    inRow(cr, band(690, 780), 37, 45, [&](double x, Scatter& scatter) {
        // The front is low near x 850 and rises to both sides: 764 within 30 units of it, 716 from
        // 300 units on, before the scatter moves it.
        const double top = mix(764, 716, fade(std::abs(x - 850), 30, 300)) + scatter.between(-9, 7);
        const double half = scatter.between(20, 28);
        const double tilt = scatter.between(-5, 5);
        crag(cr,
             {{x - half - 5, 779},
              {x - half, top + 5 + tilt},
              {x - half * 0.6, top + tilt},
              {x + half * 0.8, top - tilt},
              {x + half + 5, 779}},
             shelfIce, {x < dawnX ? 1.0 : -1.0, -2.6});
    });
}

void crystal(cairo_t* cr, Vec root, Vec size, double lean) {
    const Placed placed(cr, root, lean);
    const double w = size.x;
    const double h = size.y;
    if (!shows(cr, {-w - 1, -h - 1, w + 1, w})) return;
    const Vec tip{w * 0.1, -h};
    // The shoulders lie up to 2.4 times `w` below the tip, so a crystal must be taller than that
    // or its faces fold over its foot.
    const Vec left{-w, w * 1.9 - h};
    const Vec front{w * 0.25, w * 2.4 - h};
    const Vec right{w, w * 1.6 - h};
    const auto face = [&](std::initializer_list<Vec> corners, Paint top, Paint foot) {
        polygon(cr, corners);
        useLinear(cr, tip, {}, {{0, top}, {1, foot}});
        cairo_fill(cr);
    };
    // The first face covers the whole silhouette, and the others are laid over it; drawn in
    // another order they would vanish under it.
    face({{-w * 0.7, 0}, left, tip, right, {w * 0.7, 0}, {0, w * 0.3}}, rgb(0x3c94d0), deepIce);
    face({{0, w * 0.3}, front, right, {w * 0.7, 0}}, clearIce, rgb(0x3c84c8));
    face({left, tip, front}, clearIce, clearIce);
    face({front, tip, right}, frost, clearIce);
    // Flaws lie 46 apart and stop below the shoulders: a crystal of 23 by 220 has 164.8 to fill
    // and gets three, at 46, 92 and 138. They are filled together with the streak that follows.
    for (int flaw = 1; flaw * 46 < h - w * 2.4; ++flaw) {
        const double y = flaw * -46.0;
        polygon(cr, {{w * 0.2, y}, {w * 0.7, y - 14}, {w * 0.45, y - 2}, {w * 0.15, y + 9}});
    }
    polygon(cr, {{-w * 0.75, -h * 0.35}, {w * 0.1, -h * 0.55}, {w * 0.1, -h * 0.47}, {-w * 0.72, -h * 0.2}});
    fill(cr, frost.faded(0.22));
    polyline(cr, {{0, 0}, front, tip});
    stroke(cr, frost.faded(0.7), 0.6);
}

void crystalCluster(cairo_t* cr, Vec root, double height) {
    Scatter scatter = scatterAt(root);
    bloom(cr, root - Vec{0, height * 0.3}, {height * 0.8, height * 0.8}, clearIce.faded(0.4));
    // The middle crystal comes first, and the outer ones stand lower, shorter and in front. In a
    // cluster of 84 the one at -1 is 84 * 0.38, about 32, before the scatter trims it.
    for (const double place : {0.0, -0.5, 0.45, -1.0, 0.9}) {
        const double tall = height * (1 - std::abs(place) * 0.62) * scatter.between(0.85, 1);
        crystal(cr, root + Vec{place * height * 0.2, std::abs(place) * 2}, {tall * 0.13 + 1, tall}, place * 0.55);
    }
}

void frozenLake(cairo_t* cr) {
    block(cr, floorArea, rgb(0xb4e4f6));
    pave(cr, {{78, 62}, 1.15, 0.8, 0, rgb(0x4690c4), rgb(0x62aed6), frost.faded(0.3)});
    drifts(cr, {16, 260}, 0.45, 0.25, clearIce.faded(0.2), rgb(0x9cffdc, 0.45));
    bloom(cr, {dawnX + 30, 782}, {130, 80}, rgb(0xffdcd4, 0.6));
    drifts(cr, {150, 52}, 0.4, 0.05, rgb(0xb4d8f4), rgb(0xf0faff));
    litter(cr, 60, [&](Vec at, double scale, Scatter& scatter) {
        boulder(cr, at, scatter.between(0.8, 2.6) * scale, rgb(0x5c9cd0), frost);
    });
    deepenFloor(cr, rgb(0x8cb8dc, 0.9), rgb(0x082860, 0.85));
}

/// A pillow of snow with icicles under it.
void snowLedge(cairo_t* cr, Vec from, double width) {
    inRow(cr, Box::sized(from + Vec{3, 0}, {width - 6, 36}), 3.6, 3, [&](double x, Scatter& scatter) {
        // Cubing the draw keeps most icicles short: 0.5 gives 9.5, and only 1 gives the full 34,
        // which fits the row's box of 36.
        const double drop = 6 + 28 * std::pow(scatter.between(0, 1), 3);
        polygon(cr, {{x - 2, from.y}, {x + 2, from.y}, {x, from.y + drop}});
        fill(cr, mix(clearIce, frost, scatter.between(0.1, 0.8)));
    });
    for (const bool lit : {false, true}) {
        inRow(cr, Box::sized(from - Vec{-7, 12}, {width - 12, 22}), 8, 14, [&](double x, Scatter& scatter) {
            ellipse(cr, {x, from.y - (lit ? 3 : 1)}, {scatter.between(8, 12), scatter.between(3, 5.5)});
        });
        fill(cr, lit ? frost : rgb(0x9cc0e4));
    }
}

void iceWall(cairo_t* cr, int side) {
    const double lift = side * 26;
    crag(cr, {{-20, -8}, {-20, -200 + lift}, {44, -194 + lift}, {30, -160 + lift}, {20, -110}, {24, -50}, {36, -8}},
         overhangIce, {1.6, -1});
    // The ledge's height follows that of the crag's top, `lift` included, so the two must move
    // together; so must the ledges further down and their crag.
    snowLedge(cr, {-10, -196 + lift}, 58);
    wallShadow(cr, 175, deepIce.faded(0.7));
    // `lift` is added to this crystal and taken from the next, so the two walls differ in outline
    // and not just in height.
    crystal(cr, {-92, 0}, {27, 350 + lift}, -0.13);
    crystal(cr, {-34, 0}, {33, 470 - lift}, 0);
    crystal(cr, {-126, 2}, {23, 220}, -0.26);
    crag(cr, {{-175, 8}, {-156, -84}, {-100, -92}, {-90, -140 + lift}, {-2, -146 + lift}, {1, 5}, {-70, 10}}, wallIce,
         {2.4, -1.4});
    snowLedge(cr, {-160, -87}, 66);
    snowLedge(cr, {-95, -143 + lift}, 97);
    crystalCluster(cr, {-56, 12}, 84);
    crystalCluster(cr, {-205, 14}, 56);
    for (const Vec foot : {Vec{-62, 19}, Vec{-140, 14}, Vec{-203, 20}, Vec{-38, 20}})
        boulder(cr, foot, 12, rgb(0x7cb0dc), frost);
}

} // namespace

void paintGlacier(cairo_t* cr) {
    polarSky(cr);
    snowRanges(cr);
    iceShelf(cr);
    mist(cr, band(738, 796), rgb(0x98bcdc, 0.7));
    frozenLake(cr);
    atBothWalls(cr, [&](int side) { iceWall(cr, side); });
    motes(cr, band(380, 735), 260, frost.faded(0.6));
}

} // namespace ember::art::scenery
