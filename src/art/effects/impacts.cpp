// Sparks, explosions and dust. Those that go off on a fighter burn out from the middle, so that its reaction shows.

#include <cmath>
#include <vector>

#include "art/effects/effects.h"

namespace ember::art::effects {
namespace {

// The bands run from a dark edge to a pale core, which is also the order in which cloud() lays
// them down.
constexpr Energy smoke{rgb(0x42334d), rgb(0x705f7a), rgb(0x9b8aa0), rgb(0xbcaebd)};
constexpr Energy dust{rgb(0x776558), rgb(0xbba892), rgb(0xe2d4bd), rgb(0xf7eedd)};
constexpr Energy untinted{rgb(0x8c8c8c), rgb(0xc8c8c8), rgb(0xeeeeee)};

struct Puff {
    Vec centre;
    double radius;
};

Energy blend(const Energy& a, const Energy& b, double t) {
    return {mix(a.edge, b.edge, t), mix(a.body, b.body, t), mix(a.light, b.light, t), mix(a.core, b.core, t)};
}

/// Puffs that merge into one cloud, with each brighter band drawn toward `light`.
void cloud(cairo_t* cr, std::span<const Puff> puffs, const Energy& energy, Vec light) {
    // Each band's share of a puff's radius. Bands are the outer loop, so every puff's edge is
    // filled before any puff's body. That is what merges them: with the loops swapped, each puff
    // would keep a dark rim across its neighbours.
    constexpr std::array shares{1.0, 0.9, 0.68, 0.38};
    for (std::size_t band = 0; band < shares.size(); ++band) {
        for (const auto& [centre, radius] : puffs) {
            // The minimum of 1 avoids a division by zero when a puff lies on the light itself, as
            // the central puff of explode() does. Such a puff is not shifted.
            const Vec toLight = (light - centre) * (1 / std::max(length(light - centre), 1.0));
            // The two bright bands slide until they touch the rim of the body band from within:
            // 0.68 + 0.22 and 0.38 + 0.52 both come to 0.9 of the radius.
            const double pulled = band < 2 ? 0 : radius * (0.9 - shares[band]);
            circle(cr, centre + toLight * pulled, radius * shares[band]);
        }
        fill(cr, energy.bands()[band]);
    }
}

void flash(cairo_t* cr, double radius, const Energy& energy, double phase) {
    star(cr, {.points = 9, .inner = radius * 0.3, .outer = radius, .radians = 0.3 + phase * 2, .ragged = 0.65},
         flicker(phase));
    nested(cr, energy);
}

void hitSpark(cairo_t* cr, double phase) {
    const Placed chest(cr, {0, -4});
    if (phase < 0.4) {
        // The hole grows faster than the star. Near phase 0.4 the star's outer radius is about 35
        // and the hole's 27, while both inner radii are about 18, so little more than the tips
        // remain.
        const double burnt = progress(phase, 0.1, 0.4);
        star(cr, {.points = 8, .inner = 8 + 26 * phase, .outer = 23 + 30 * phase, .radians = 0.3, .ragged = 0.6});
        nested(cr, {fire.body, volt.body, volt.light});
        star(cr, {.points = 8, .inner = 18 * burnt, .outer = 27 * burnt, .radians = 0.3, .ragged = 0.5});
        erase(cr);
    }
    if (phase < 0.2) {
        // The width falls from 3 to 1 within this branch; it would reach zero at phase 0.3.
        sliver(cr, {-30, 15}, {30, -15}, 3 - phase * 10);
        fill(cr, whiteHot);
    } else {
        shrapnel(cr, 9, 34, phase, amber);
    }
}

/// A flash, a ball of fire that hollows into a ring, and scraps of smoke.
void explode(cairo_t* cr, double radius, const Energy& hot, const Energy& cold, double phase) {
    constexpr int billows = 11;
    const double spread = easedOut(progress(phase, -0.08, 1));
    glow(cr, {}, radius, hot.body.faded(0.8 * (1 - progress(phase, 0, 0.55))));
    if (radius > 30) shrapnel(cr, 14, radius * 1.06, mix(0.3, 1.5, phase), hot);
    // The cloud gets a group of its own, so that the erase below cuts neither the glow and
    // shrapnel nor whatever the surface already held. The group also fades as one picture, without
    // overlapping puffs showing through each other.
    cairo_push_group(cr);
    // Built with the same number for each frame, so a puff keeps its direction and size as the
    // phase advances. An extra draw inside the loop would rearrange the puffs after it.
    Scatter scatter(7);
    std::vector<Puff> puffs;
    for (int i = 0; i < billows; ++i) {
        const Vec place =
            polar(radius * spread * scatter.between(0.48, 0.68), (i + scatter.between(0, 0.6)) * turn / billows);
        const double life = progress(phase, -0.12, scatter.between(0.98, 1.2));
        puffs.push_back({place - Vec{0, radius * 0.15 * phase * phase},
                         radius * scatter.between(0.22, 0.34) * swell(std::pow(life, 0.75))});
    }
    // Fills the middle at first, and is gone by phase 0.5 to make way for the hole.
    puffs.push_back({{}, radius * 0.45 * (1 - progress(phase, 0.2, 0.5))});
    cloud(cr, puffs, blend(hot, cold, smoothed(progress(phase, 0.48, 0.72))), {});
    const double hollow = easedOut(progress(phase, 0.08, 0.55));
    // Fully open, the six circles reach 0.3 + 0.25 = 0.55 of the radius and give the hole a lobed
    // rim; the circle after them clears the centre.
    for (int i = 0; i < 6; ++i) circle(cr, polar(radius * 0.3 * hollow, i * turn / 6), radius * 0.25 * hollow);
    circle(cr, {}, radius * 0.3 * hollow);
    erase(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 1 - 0.6 * progress(phase, 0.55, 1));
    // Painted after the group is closed, so the hole does not cut into it.
    if (phase < 0.15) flash(cr, radius * mix(0.7, 1, phase / 0.15), hot, phase);
    shockwave(cr, {radius * 0.95, radius * 0.95}, phase * 3, hot);
}

void cancellation(cairo_t* cr, double phase) {
    explode(cr, 68, {violet.edge, rose.body, volt.light}, smoke, phase);
    if (phase < 0.55) crackle(cr, 5, 60 * phase + 10, 66, azure, phase);
}

/// Dust that rolls away from the origin along the floor, to both sides. `ageOf` says how far each puff has come.
void rollingDust(cairo_t* cr, Vec reach, double opacity, const std::function<double(double share)>& ageOf) {
    constexpr int puffsASide = 7;
    Scatter scatter(11);
    std::vector<Puff> puffs;
    for (const double side : {-1.0, 1.0}) {
        for (int i = 0; i < puffsASide; ++i) {
            const double age = ageOf((i + 0.5) / puffsASide);
            const double radius = reach.y * scatter.between(0.22, 0.58) * swell(age);
            const double lift = reach.y * scatter.between(0, 0.55) * age * age;
            // The centre sits 0.6 of a radius above the floor, so a puff without lift dips 0.4 of
            // its radius below it. Squaring the age keeps young puffs low.
            puffs.push_back({{side * reach.x * mix(0.2, 1, age), -radius * 0.6 - lift}, radius});
        }
    }
    cairo_push_group(cr);
    cloud(cr, puffs, dust, {0, -200});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, opacity);
}

void chargeDust(cairo_t* cr, double phase) {
    const Placed floor(cr, {10, 18});
    // Ages wrap round, so a puff that has gone all the way starts again near the origin and the
    // animation can loop.
    rollingDust(cr, {112, 26}, 0.7, [phase](double share) { return wrapped(share + phase); });
}

void flyingStones(cairo_t* cr, double phase) {
    Scatter scatter(2);
    for (int i = 0; i < 10; ++i) {
        const double x = scatter.between(16, 58) * (i % 2 == 0 ? 1 : -1);
        const double height = scatter.between(16, 44);
        const double size = scatter.between(1.4, 2.8) * (1 - progress(phase, 0.7, 1));
        const Placed stone(cr, {x * mix(0.2, 1, phase), -height * swell(mix(0.08, 1, phase))}, i + phase * 7);
        polygon(cr, {{-size, -size * 0.6}, {size * 0.4, -size}, {size, size * 0.4}, {-size * 0.4, size}});
    }
    // The stones gather in one path, since cairo keeps path points where they were placed when the
    // transform changes. Painting here, outside each stone's turn and shift, takes one fill and
    // one stroke.
    fillAndKeep(cr, dust.edge);
    stroke(cr, smoke.edge, 0.6);
}

void groundImpact(cairo_t* cr, double phase) {
    const Placed floor(cr, soles);
    shockwave(cr, {66, 8}, mix(0.05, 1.3, phase), dust);
    if (phase < 0.3) {
        for (const double angle : {-0.25, -0.6, -1.0, -2.14, -2.54, -2.89}) {
            // Both measures stay positive only because of the phase limit: by 0.3 the length has
            // gone from 26 to 14 and the width from 4.5 to 0.9.
            sliver(cr, polar(10 + 90 * phase, angle), polar(36 + 50 * phase, angle), 4.5 - 12 * phase);
        }
        spark(cr, amber);
    }
    rollingDust(cr, {64, 22}, 0.9 - 0.4 * phase, [phase](double share) {
        return progress(easedOut(phase) * 0.5 + phase * 0.7 + share * 0.55, 0.15, 1.25);
    });
    flyingStones(cr, phase);
}

} // namespace

// The sprite names do not follow the function names: "sExplosion" is the violet cancellation,
// while the fire that turns to smoke is "sExplosion2". The small one has the same colours for hot
// and cold, so it never changes hue, and its radius of 19 is too small for shrapnel.
void addImpacts(Studio& studio) {
    animate(studio, "sHit", hitSpark);
    animate(studio, "sSmallExplosion", [](cairo_t* cr, double phase) { explode(cr, 19, untinted, untinted, phase); });
    animate(studio, "sExplosion2", [](cairo_t* cr, double phase) { explode(cr, 54, fire, smoke, phase); });
    animate(studio, "sExplosion", cancellation);
    animate(studio, "sGroundHit", groundImpact);
    animate(studio, "sDust", chargeDust);
}

} // namespace ember::art::effects
