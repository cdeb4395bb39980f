/*
 * Paints a bamboo grove from back to front, so that nearer layers cover what stands behind them.
 * The three thickets share one chain of calls: a row places roots, a root becomes a cane, and some
 * of its nodes sprout sprays. `clearingX` is where the light falls and the shrine stands, and
 * canes keep their distance from it, farther in the nearer stands. Leaves only add to cairo's
 * current path, and whoever draws them must fill it.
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

constexpr double clearingX = 930;
constexpr Paint daylight = rgb(0xf8f8c0);
constexpr Paint greenAir = rgb(0xa4cc9c);
constexpr Paint gloom = rgb(0x0c241e);
constexpr Paint mossyStone = rgb(0x40584c);
constexpr Paint sunnyStone = rgb(0x9cb088);

/// Bamboo at one depth.
struct Stand {
    double spacing;
    double width;    ///< of a cane
    double clearing; ///< how far to either side of the clearing it keeps
    Paint shade;
    Paint lit;
};

// Adds an outline without filling it, so that several leaves can share one fill. `across` is
// `along` turned a quarter and cut to 0.11, so the blade's width grows with its length.
void leaf(cairo_t* cr, Vec stalk, double size, double radians) {
    const Vec along = polar(size, radians);
    const Vec across{-along.y * 0.11, along.x * 0.11};
    polygon(cr, {stalk, stalk + along * 0.2 + across * 0.8, stalk + along * 0.45 + across, stalk + along,
                 stalk + along * 0.45 - across * 0.8, stalk + along * 0.2 - across * 0.7});
}

/// A drooping twig with fans of leaves; it reaches at most three times `size`, to the left if that is negative.
void spray(cairo_t* cr, Vec node, double size, Paint paint, Scatter scatter) {
    // Only the x scale keeps the sign, so a negative `size` mirrors the twig without turning it
    // upside down.
    const Placed placed(cr, node, 0, {size, std::abs(size)});
    if (!shows(cr, {-0.6, -1.4, 3, 1.3})) return;
    const Vec pull{0.7, -0.8};
    const Vec tip{1.8, scatter.between(-0.6, 0)};
    polyline(cr, {{}, onCurve({}, pull, tip, 0.3), onCurve({}, pull, tip, 0.65), tip});
    stroke(cr, paint, 0.035);
    for (const double t : {0.4, 0.7, 1.0}) {
        for (const double droop : {0.0, 0.65, 1.3}) {
            const double length = scatter.between(0.65, 1.1);
            leaf(cr, onCurve({}, pull, tip, t), length, droop + scatter.between(-0.3, 0.3));
        }
        fill(cr, paint);
    }
}

/// Stands on the origin.
void cane(cairo_t* cr, double height, const Stand& stand, double joint) {
    const double half = stand.width / 2;
    const Box tile = widened(tileOf(cr), stand.width);
    if (!tile.overlaps({-half, -height, half, 0})) return;
    block(cr, {-half, -height, half, 0}, stand.shade);
    block(cr, {-half * 0.2, -height, half, 0}, mix(stand.shade, stand.lit, 0.4));
    if (stand.width > 4) block(cr, {half * 0.4, -height, half * 0.75, 0}, stand.lit);
    for (int node = 0; (node + 0.6) * joint < height; ++node) {
        const double y = -(node + 0.6) * joint;
        if (y < tile.top || y > tile.bottom) continue;
        block(cr, {-half, y, half, y + half * 0.4}, mix(stand.shade, gloom, 0.25));
        block(cr, {-half * 1.15, y - half * 0.28, half * 1.15, y}, stand.lit);
    }
}

void leafyCane(cairo_t* cr, Vec root, const Stand& stand, Scatter& scatter) {
    constexpr double height = 770;
    const double joint = stand.width * scatter.between(3.6, 4.8) + 10;
    const double leafSize = 5 + stand.width * 1.1;
    // Canes right of the clearing are mirrored. The tilt below favours one way, so with the
    // mirroring both sides lean mostly towards the light.
    const Placed placed(cr, root, 0, {root.x < clearingX ? 1.0 : -1.0, 1});
    cairo_rotate(cr, scatter.between(-0.04, 0.075));
    if (!shows(cr, {-3 * leafSize, -height, 3 * leafSize, 0})) return;
    cane(cr, height, stand, joint);
    for (int node = static_cast<int>(80 / joint); node * joint < height; ++node) {
        const double chance = scatter.between(-1, 1);
        // A node sprouts with a chance of `joint / 62`, so canes with short joints bear no more
        // leaves for their height: a joint of 31 gives a spray at about half the nodes, which is
        // still one every 62 units.
        if (std::abs(chance) > joint / 62) continue;
        // The sign of `chance` picks the side. The spray draws from a scatter of its own, seeded
        // by the node's place, so this cane's sequence goes on undisturbed however many numbers a
        // spray uses.
        spray(cr, {0, -(node + 0.6) * joint}, std::copysign(leafSize, chance),
              mix(stand.shade, stand.lit, scatter.between(0, 0.7)), scatterAt(root + Vec{0, node * joint}));
    }
}

void thicket(cairo_t* cr, const Stand& stand) {
    inRow(cr, band(stand.width, 782), stand.spacing, 130, [&](double x, Scatter& scatter) {
        const Vec root{x + scatter.between(-0.45, 0.45) * stand.spacing, 778};
        // The test comes after the jitter, so the gap holds for the final place: the nearest stand
        // leaves 780 to 1080 free of roots.
        if (std::abs(root.x - clearingX) > stand.clearing) leafyCane(cr, root, stand, scatter);
    });
}

/// A bank of ferny clumps from about `y` down to the floor.
void undergrowth(cairo_t* cr, double y, double size, Paint green) {
    block(cr, band(y, floorBack + 4), green);
    inRow(cr, band(y - size * 2, y + size * 1.5), size * 0.9, size * 2, [&](double x, Scatter& scatter) {
        const Vec root{x, y + scatter.between(0.1, 0.6) * size};
        // Seven blades fan over the upper half circle, about an eighth of it apart; angles are
        // negative because y grows downwards.
        for (int blade = 1; blade < 8; ++blade) {
            const double length = size * scatter.between(0.8, 1.5);
            leaf(cr, root, length, -pi * (blade + scatter.between(-0.4, 0.4)) / 8);
        }
        fill(cr, mix(green, daylight, scatter.between(0, 0.16)));
    });
}

void waysideShrine(cairo_t* cr) {
    const Placed placed(cr, {clearingX, 750});
    hazed(cr, {-130, -92, 130, 28}, greenAir.faded(0.5), [&] {
        ellipse(cr, {0, 28}, {125, 29});
        fill(cr, rgb(0x4c8050));
        timberStorey(cr, {-30, -44, 30, -6}, 3);
        masonry(cr, {-40, -6, 40, 4}, {12, 5}, sunnyStone, mossyStone);
        for (int step = 0; step < 7; ++step) {
            block(cr, Box::around({0, -2.0 + step * 4.2}, {22.0 + step * 4, 4.3}), sunnyStone, mossyStone);
        }
        tiledRoof(cr, {-54, -78, 54, -44}, 34, 3.6);
    });
    for (const double x : {-58.0, 58.0}) stoneLantern(cr, {x, 8}, 0.62, rgb(0x6c9478), rgb(0xa8c498));
}

void mossyPath(cairo_t* cr) {
    block(cr, floorArea, rgb(0x38502c));
    pave(cr, {{40, 40}, 0.9, 3, 1, rgb(0x74846c), rgb(0x949c7c), daylight.faded(0.3)});
    drifts(cr, {56, 44}, 0.5, 0.06, rgb(0x446c34), rgb(0x6c9840));
    drifts(cr, {24, 22}, 0.4, 0.1, daylight.faded(0.2), daylight.faded(0.4));
    litter(cr, 250, [&](Vec at, double scale, Scatter& scatter) {
        const Placed flat(cr, at, 0, {scale, scale * 0.45});
        leaf(cr, {}, 7, scatter.between(0, 2 * pi));
        fill(cr, mix(rgb(0xd8c468), rgb(0x84a848), scatter.between(0, 1)));
    });
    litter(cr, 130, [&](Vec at, double scale, Scatter& scatter) {
        grassTuft(cr, at, 6 * scale, mix(rgb(0x38682c), rgb(0x8cb84c), scatter.between(0, 1)));
    });
    deepenFloor(cr, rgb(0x6ca070), gloom.faded(0.85));
}

/// The wall is a row of giant canes, dried golden and lashed together.
void palisade(cairo_t* cr, int side) {
    constexpr Stand giant{17, 16, 0, rgb(0x4c4c20), rgb(0xd8c868)};
    constexpr Paint rope = rgb(0xe8d8a8);
    wallShadow(cr, 105, gloom.faded(0.7));
    // The farther cane comes first: it stands at x 16 and is 13 wide with joints of 48, the nearer
    // at x 5 with 14 and 53.
    for (const int back : {2, 1}) {
        const Placed placed(cr, {back * 11.0 - 6, back * -4.0 + 2});
        cane(cr, 770, {0, 15.0 - back, 0, mix(giant.shade, greenAir, back * 0.08), giant.lit}, 58 - back * 5);
    }
    inRow(cr, {-93, -770.0 - side, -8, 10}, giant.spacing, 10, [&](double x, Scatter& scatter) {
        const Placed placed(cr, {x, scatter.between(2, 7)});
        cane(cr, 770, giant, scatter.between(46, 64));
    });
    for (const double y : {-34.0, -124.0, -250.0}) {
        if (!shows(cr, {-112, y - 12, 26, y + 20})) continue;
        block(cr, {-101, y + 3, 0, y + 14}, gloom.faded(0.6), gloom.faded(0));
        // The rail's end runs back from the wall's edge towards eye level: its upper edge falls
        // from 254 to 241 above the origin on the top rail, and rises from 38 to about 42 on the
        // lowest.
        polygon(cr, {{0, y - 4}, {24, y * 0.92 - 11}, {24, y * 0.92 - 4}, {0, y + 4}});
        fill(cr, rgb(0x78542c));
        block(cr, {-108, y - 4, 2, y + 4}, rgb(0x986438), rgb(0x482c1c));
        for (int lashing = 0; lashing < 6; ++lashing) {
            // Knots step by the canes' own spacing, from -8 to -93, the two ends of the row's box,
            // so a change to one must go with the other.
            const Vec knot{-8 - lashing * giant.spacing, y};
            polyline(cr, {knot + Vec{-4, -6}, knot + Vec{4, 6}});
            polyline(cr, {knot + Vec{4, -6}, knot + Vec{-4, 6}});
        }
        // The path is kept after the dark stroke, so the narrower rope lands on it and leaves a
        // dark edge of 0.75 on either side.
        strokeAndKeep(cr, rgb(0x3c2c18), 3);
        stroke(cr, rope, 1.5);
    }
    strew(cr, {-100, -720, 6, -165.0 + side}, 44, 66, [&](Vec at, Scatter& scatter) {
        const Paint green = mix(rgb(0x184428), rgb(0x70ac40), scatter.between(0, 1));
        spray(cr, at, at.x > -55 ? 21 : -21, green, scatter);
    });
    paperLantern(cr, {-50, -120}, 1.3);
    stoneLantern(cr, {-150, 10}, 1.5, mossyStone, sunnyStone);
    for (const Vec foot : {Vec{-24, 15}, Vec{-96, 13}, Vec{-205, 16}}) {
        grassTuft(cr, foot + Vec{-14, 0}, 26, rgb(0x4c8838));
        boulder(cr, foot, 14, rgb(0x2c443c), rgb(0x749c54));
        grassTuft(cr, foot + Vec{12, 3}, 14, rgb(0x8cb84c));
    }
}

} // namespace

void paintBambooGrove(cairo_t* cr) {
    sky(cr, {{40, rgb(0x143c38)}, {450, rgb(0x205848)}, {640, rgb(0x3c8064)}, {760, rgb(0x78b084)}});
    bloom(cr, {clearingX, 620}, {460, 520}, rgb(0xb8e888, 0.9));
    bloom(cr, {clearingX, 640}, {200, 240}, daylight);
    thicket(cr, {12, 2.6, 20, rgb(0x4c9470, 0.55), rgb(0x9cd094, 0.55)});
    mist(cr, band(670, 810), rgb(0xb8dca0, 0.7));
    thicket(cr, {21, 4.8, 84, rgb(0x347858), rgb(0x84c070)});
    undergrowth(cr, 746, 13, rgb(0x5c9c70));
    waysideShrine(cr);
    thicket(cr, {43, 8.5, 150, rgb(0x1c5438), rgb(0x8cc454)});
    undergrowth(cr, 770, 12, rgb(0x4c8c58));
    mist(cr, band(722, 806), greenAir.faded(0.55));
    mossyPath(cr);
    for (const double x : {720.0, 830.0, 985.0}) sunbeam(cr, {x + 190, 430}, {x, 830}, 56, daylight.faded(0.3));
    // The walls come after the floor because their feet, lanterns and boulders overlap it.
    atBothWalls(cr, [&](int side) { palisade(cr, side); });
    motes(cr, band(480, 735), 130, daylight);
}

} // namespace ember::art::scenery
