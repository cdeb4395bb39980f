/*
 * Paints the glowing shapes that go with a figure: smears, rays, fire, a ward and an orb. Apart
 * from the smear, each painter takes its strength from the figure's pose and paints nothing when
 * that is too low. The rays, the flames and the orb move with `Figure::phase`, so no painter keeps
 * a clock of its own. Related shapes are mostly gathered into one path and filled once, so that
 * translucent ones do not build up where they cross.
 */
#include "art/figure/lights.h"

#include <cmath>

#include "art/effects/energy.h"
#include "art/figure/ink.h"

namespace ember::art {
namespace {

using effects::whiteHot;

/// A blade of light along the smear's path, `aside` pixels off it, that swells from nothing to `width`.
void addStreak(cairo_t* cr, const Smear& smear, double width, double aside) {
    const auto& path = smear.path;
    // Divided by below, so a path needs at least two points.
    const std::size_t last = path.size() - 1;
    std::vector<Knot> knots;
    const auto add = [&](std::size_t i, double side) {
        const Vec along = headingAt(path, i);
        const double grown = std::pow(static_cast<double>(i) / last, 0.9);
        knots.emplace_back(path[i] + across(along) * (aside + side * width * grown / 2), i == 0);
    };
    // Out along one side, round the tip, and back along the other. The way back stops before point
    // 0, where the width is nothing and both sides would meet in the same knot.
    for (std::size_t i = 0; i <= last; ++i) add(i, -1);
    const Vec heading = headingAt(path, last);
    knots.emplace_back(path[last] + heading * (width * 0.55) + across(heading) * aside);
    for (std::size_t i = last; i > 0; --i) add(i, 1);
    contour(cr, knots);
}

void addRay(cairo_t* cr, Vec centre, double radians, double from, double to, double width) {
    spike(cr, centre + polar(from, radians), centre + polar(to, radians), width, 0.3);
}

Vec orbCentre(const Figure& figure) {
    // -1 is the far hand, 1 the near one and 0 midway between them. The centre moves out along the
    // hand as the orb grows, and further when one hand holds it alone, so that it clears the palm.
    const double side = figure.pose.orbHand;
    const Vec heldOut{0, 3 + figure.pose.orb * mix(0.55, 0.8, std::abs(side))};
    return mix(figure.farArm.end.at(heldOut), figure.nearArm.end.at(heldOut), (side + 1) / 2);
}

} // namespace

void paintSmear(cairo_t* cr, const Smear& smear, Paint energy) {
    // Compares the two ends of the path, so a blow that has barely begun draws nothing.
    if (length(smear.path.back() - smear.path.front()) < 4) return;
    addStreak(cr, smear, smear.width * 1.25, 0);
    fill(cr, energy.faded(0.9));
    addStreak(cr, smear, smear.width * 0.8, 0);
    // Two thin lines flank the core. At a width of 8.5 they run 6.3 pixels off the path, outside
    // the coloured blade, which reaches 5.3.
    for (const double side : {-1.0, 1.0}) addStreak(cr, smear, 0.7, side * (smear.width * 0.55 + 1.6));
    fill(cr, mix(energy, whiteHot, 0.85).faded(0.92));
}

void paintRays(cairo_t* cr, const Figure& figure, Paint energy) {
    constexpr int rays = 14;
    const double blaze = figure.pose.blaze;
    if (blaze < 0.02) return;
    const Vec centre = figure.torso.at(0, 0.7);
    // Started afresh with the same value on each call, so a ray keeps its place and length from
    // picture to picture and only flickers. Adding or reordering draws in the loop rearranges all
    // the rays.
    Scatter scatter(7);
    for (int i = 0; i < rays; ++i) {
        const double flicker = std::sin(figure.phase * 2 + scatter.between(0, 2 * pi));
        const double reach = mix(22, scatter.between(28, 34), blaze) + 3 * flicker;
        // Each ray has a fourteenth of the circle and strays over at most 0.6 of it, so rays never
        // swap places or leave large gaps.
        addRay(cr, centre, (i + scatter.between(0, 0.6)) * 2 * pi / rays, 9, reach, 1 + 3 * blaze);
    }
    fill(cr, mix(energy, whiteHot, 0.3 * blaze).faded(std::min(0.9, blaze * 2.5)));
}

void paintBlaze(cairo_t* cr, const Figure& figure, Paint energy) {
    // Nothing happens up to a blaze of 0.35. At 0.65 the heat is 0.5: a colour halfway to white,
    // laid on at half strength.
    const double heat = progress(figure.pose.blaze, 0.35, 0.95);
    if (heat <= 0) return;
    const Saved saved(cr);
    // ATOP colours only where something is already painted, so this has to follow the body and
    // leaves the empty surroundings alone.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    use(cr, mix(energy, whiteHot, heat).faded(heat));
    cairo_paint(cr);
}

void paintBurningFist(cairo_t* cr, const Figure& figure) {
    const double size = figure.pose.flame * figure.torso.build.height;
    if (size < 0.1) return;
    const Vec fist = figure.farArm.end.at({0, 2.6});
    // Still in the sprite's coordinates, so the size is multiplied in here; the flame after
    // `Placed` is drawn at its full size and scaled by it.
    glow(cr, fist, 14 * size, effects::fire.body.faded(0.6));
    const Placed placed(cr, fist, 0, size);
    // A tip circles further the higher it stands: 1.3 pixels at -14.5 but 0.7 at -8. The beats set
    // the tips out of step.
    const auto lick = [&](Vec at, double beat) { return at + polar(-at.y * 0.09, figure.phase * 2 + beat); };
    contour(cr, {{0, 5.2},
                 {-4.6, 2.8},
                 {-5.8, -2},
                 {lick({-4.6, -8}, 0), corner},
                 {-2.9, -5, corner},
                 lick({-1.8, -9.5}, 1),
                 {lick({2, -14.5}, 2), corner},
                 lick({1.8, -9.5}, 1),
                 {3.2, -5.4, corner},
                 {lick({6, -8.5}, 4), corner},
                 {5.7, -2},
                 {4.4, 3}});
    effects::nested(cr, effects::fire);
}

void paintWard(cairo_t* cr, const Figure& figure, Paint energy) {
    const double ward = figure.pose.ward;
    if (ward <= 0) return;
    const Placed placed(cr, figure.torso.at(0, 0.6) - Vec{4, 0});
    const Vec radii = Vec{18, 24} * figure.torso.build.height;
    // Both arcs are centred on pi, straight ahead of a fighter who faces left; the white one is
    // shorter. Their radii follow the build and not the strength of the ward.
    effects::swoosh(cr, radii, pi - 1.15, 2.3, 4.5 * ward);
    fill(cr, energy.faded(0.65));
    effects::swoosh(cr, radii + Vec{0.6, 0}, pi - 0.95, 1.9, 1.8 * ward);
    fill(cr, whiteHot.faded(0.9));
}

void paintOrbGlow(cairo_t* cr, const Figure& figure, Paint energy) {
    const double radius = figure.pose.orb;
    // Uses the orb's steady size, without the pulse that `paintOrb` adds, but shares its centre.
    if (radius > 0) glow(cr, orbCentre(figure), radius * 3.2, energy.faded(0.9));
}

void paintOrb(cairo_t* cr, const Figure& figure, Paint energy) {
    constexpr int sparks = 7;
    const double radius = figure.pose.orb * (1 + 0.07 * std::sin(figure.phase * 3));
    if (radius < 0.3) return;
    const Vec centre = orbCentre(figure);

    for (int i = 0; i < sparks; ++i) {
        // Each spark falls inward once a ripple.
        const double fallen = std::fmod(figure.phase / (2 * pi) + i * 0.37, 1.0);
        const double distance = radius + mix(6, 0, fallen);
        addRay(cr, centre, i * 2 * pi / sparks + 0.4, distance, distance + 1.5 + radius * 0.5, 0.9 * fallen + 0.2);
    }
    fill(cr, mix(energy, whiteHot, 0.6));
    // The discs go from largest to smallest, each leaving a ring of the last one showing.
    circle(cr, centre, radius + 0.5);
    fill(cr, shadeOf(energy));
    circle(cr, centre, radius);
    fill(cr, energy);
    circle(cr, centre, radius * 0.8);
    fill(cr, mix(energy, whiteHot, 0.6));
    circle(cr, centre, radius * 0.6);
    fill(cr, whiteHot);
}

} // namespace ember::art
