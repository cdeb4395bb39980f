/*
 * Holds the five looks that a transformation can give to hair, and picks one of them by its tag.
 * Each look is a constant table of colours, bends and ripple settings, and may name a halo painter
 * and a motes painter. The painters keep no state: what moves in them is worked out afresh from
 * the figure's phase, so the same phase gives the same picture. A natural dye is built apart from
 * the tables, for use where a form brings no dye of its own.
 */
#include "art/layers/hair_forms.h"

#include <cmath>

namespace ember::art {
namespace {

constexpr Vec middleOfHair{2, -5};

/// Runs from 0 to 1 once a ripple, each mote in its own time.
double lifeOf(const Figure& figure, int mote) {
    // Each mote runs 0.382 of a ripple ahead of the one before it: motes 0 to 3 start at 0, 0.382,
    // 0.764 and 0.146, the last having wrapped.
    return wrapped(figure.phase / turn + mote * 0.382);
}

void addStar(cairo_t* cr, Vec centre, double radius) {
    std::array<Vec, 8> points;
    // Even points stand at the full radius and odd ones at about a quarter of it, 45 degrees
    // apart, which makes four long arms.
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = centre + polar(i % 2 == 0 ? radius : radius * 0.26, static_cast<double>(i) * pi / 4);
    }
    polygon(cr, points);
}

void paintGlow(cairo_t* cr, const Figure& /*figure*/, const Dye& dye) {
    glow(cr, middleOfHair, 15, mix(dye.body, dye.tip, 0.4).faded(0.5));
}

void paintSparks(cairo_t* cr, const Figure& figure, const Dye& dye) {
    for (int mote = 0; const Vec start : {Vec{-5, -10}, {3, -15}, {9, -12}, {-1, -13}, {12, -6}}) {
        // The index has already moved on when the next line reads it, so the first spark sways by
        // 1, not 0. Over one life a spark climbs 7 units.
        const double life = lifeOf(figure, mote++);
        const Vec at = start + Vec{life * 2 + std::sin(life * 6 + mote), life * -7};
        const double size = swell(life);
        spike(cr, at, at + Vec{0.5, -2.6} * size, 1.2 * size, 0.35);
    }
    fill(cr, dye.tip);
}

void paintSunrays(cairo_t* cr, const Figure& figure, const Dye& dye) {
    constexpr int rays = 11;
    paintGlow(cr, figure, dye);
    for (int ray = 0; ray < rays; ++ray) {
        // The floating divisor keeps the share from being cut to a whole number. Ray 0 lies at
        // -1.03 pi, ray 5 at -0.49 pi, nearly straight up, and ray 10 at 0.05 pi.
        const Vec outward = polar(1, mix(-1.03 * pi, 0.05 * pi, ray / (rays - 1.0)));
        const double reach = (ray % 2 == 0 ? 17 : 20) + 0.8 * std::sin(figure.phase + ray * 2);
        spike(cr, Vec{1, -3} + outward * 13, Vec{1, -3} + outward * reach, 1.5, 0.35);
    }
    strokeAndKeep(cr, dye.shade, 0.5);
    fill(cr, dye.gleam);
}

void paintLightning(cairo_t* cr, const Figure& figure, const Dye& dye) {
    constexpr int flashes = 4;
    constexpr std::array widths{0.0, 0.3, 0.45, 0.25, 0.4, 0.2, 0.0};
    // A ripple has four flashes. The small addition lifts a phase that falls just short of a
    // boundary, and the remainder brings the overflow home: a life of 0.998 gives 4.002, which
    // becomes flash 0.
    const int flash = static_cast<int>(lifeOf(figure, 0) * flashes + 0.01) % flashes;
    // The seed depends on the flash alone, so a bolt holds its shape until the next flash.
    Scatter scatter(static_cast<std::uint64_t>(flash) + 7);
    for (const double side : {-2.5, -1.0}) {
        std::array<Vec, 2 * widths.size()> edge;
        double angle = side + scatter.between(0, 0.9);
        for (std::size_t i = 0; i < widths.size(); ++i) {
            // It strikes outward, and kinks back on itself at every other step.
            angle += scatter.between(0.04, 0.18) * (i % 2 == 0 ? 1.5 : -0.5);
            const Vec kink = middleOfHair + polar(7 + 1.3 * static_cast<double>(i), angle);
            edge[i] = kink + polar(widths[i] * 1.3, angle + pi / 2);
            // One side is filled from the front of the array and the other from the back, so the
            // polygon runs out along the bolt and home again. The zero widths close both ends to a
            // point.
            edge[edge.size() - 1 - i] = kink - polar(widths[i] * 1.3, angle + pi / 2);
        }
        polygon(cr, edge);
    }
    strokeAndKeep(cr, dye.tip.faded(0.6), 0.6);
    fill(cr, effects::whiteHot);
}

void paintStars(cairo_t* cr, const Figure& figure, const Dye& /*dye*/) {
    for (int mote = 0; const Vec at : {Vec{-8, -9}, {1, -8.5}, {12, -13}, {6.5, -4.4}, {0, -17}, {14, -2}}) {
        const double size = mote % 2 == 0 ? 2.2 : 1.3;
        // The index must advance here, after the size above has used it. The scale stays between
        // 0.3 and 1.1, so a large star spans 0.66 to 2.42 and never turns inside out.
        addStar(cr, at, size * (0.7 + 0.4 * std::sin(lifeOf(figure, mote++) * 2 * pi)));
    }
    for (const Vec at : {Vec{-0.4, -5.2}, {2.6, -5.8}, {5, -1.8}, {7, -7}, {-2, -9}, {8.4, -3.4}, {4.5, -10}}) {
        circle(cr, at, 0.24);
    }
    fill(cr, rgb(0xfff6ff));
}

// The dyes' columns are root, body, tip, shade, gleam and iris.

constexpr HairForm plain;

/// It burns.
constexpr HairForm ember{
    .dye = Dye{rgb(0xe23a22), rgb(0xff8a22), rgb(0xffec70), rgb(0xb81c2c), rgb(0xffd860), rgb(0xff8a1c)},
    .fire = effects::fire,
    .heading = {0.2, -1},
    .lift = 0.8,
    .growth = 0.3,
    .wave = 52,
    .tempo = 2,
    .halo = paintGlow,
    .motes = paintSparks};

/// It floats as if under water, before a fan of rays.
constexpr HairForm whiteGold{
    .dye = Dye{rgb(0xfff4d6), rgb(0xfffdf2), rgb(0xffd04a), rgb(0xe09c38), rgb(0xffffff), rgb(0xf0b020)},
    .fire = effects::radiance,
    .heading = {0.6, -1},
    .lift = 0.5,
    .growth = 0.25,
    .flick = 130,
    .wave = 20,
    .halo = paintSunrays};

/// It is swept back by a storm, and breaks like a wave.
constexpr HairForm deepBlue{
    .dye = Dye{rgb(0x1a2c9c), rgb(0x2458e8), rgb(0x8af4ff), rgb(0x101868), rgb(0x6cc4ff), rgb(0x30d0ff)},
    .fire = effects::cobalt,
    .heading = {1, -0.75},
    .lift = 0.72,
    .growth = 0.45,
    .flick = -50,
    .wave = 16,
    .tempo = 2,
    .halo = paintGlow,
    .motes = paintLightning};

/// It drifts, long and slow, and is full of stars.
constexpr HairForm starryViolet{
    .dye = Dye{rgb(0x43208c), rgb(0x8a3ce0), rgb(0xff9cec), rgb(0x2a1068), rgb(0xc99cff), rgb(0xe060ff)},
    .fire = effects::violet,
    .heading = {0.55, -1},
    .lift = 0.62,
    .growth = 0.6,
    .flick = 60,
    .wave = 58,
    .halo = paintGlow,
    .motes = paintStars};

} // namespace

Dye naturalDye(Paint colour, Paint tips) {
    // The iris is left at its default, as natural hair does not light the eyes.
    return {.root = colour,
            .body = colour,
            .tip = tips,
            .shade = shadeOf(shadeOf(colour)),
            .gleam = mix(tips, highlightOf(tips), 0.6)};
}

const HairForm& hairFormOf(HairTag tag) {
    // The order must match the values of the tag, which serves as the index. A tag outside the
    // list makes `at` throw.
    constexpr std::array forms{&plain, &ember, &whiteGold, &deepBlue, &starryViolet};
    return *forms.at(static_cast<std::size_t>(tag));
}

} // namespace ember::art
