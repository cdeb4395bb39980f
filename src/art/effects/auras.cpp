// Charge auras and the bursts of a transformation. They are drawn in front of the fighter, so each is a hollow flame.

#include <cmath>

#include "art/effects/effects.h"

namespace ember::art::effects {
namespace {

// Streaks, Bolts and Rings share the plain sliver in mote. Bolts and Rings get their own extra
// layer in paintAura.
enum class Garnish { Streaks, Embers, Bolts, Rings, Shards, Stars, Petals };

struct Aura {
    Energy energy;
    int tongues;  ///< on each side
    double reach; ///< how far a tongue stands out
    double curl;  ///< 0 for straight spikes, 1 for licking flames
    Garnish garnish;
    // An aura that leaves this out sparks in its own colours. The default reads energy, so energy
    // has to be declared before it.
    Energy garnishEnergy = energy;
};

constexpr Aura plainAura{silver, 6, 10, 0.5, Garnish::Streaks};
constexpr Aura emberAura{fire, 5, 15, 1, Garnish::Embers};
constexpr Aura stormAura{scarlet, 8, 17, 0.1, Garnish::Bolts, volt};
constexpr Aura radiantAura{radiance, 3, 10, 1.2, Garnish::Rings};
constexpr Aura deepAura{cobalt, 10, 12, 0, Garnish::Shards, frost};
constexpr Aura starryAura{violet, 4, 16, 1.1, Garnish::Stars, radiance};
constexpr Aura roseAura{rose, 6, 13, 1.3, Garnish::Petals};
constexpr Aura ruinAura{{fire.body, rgb(0x1c0d18), scarlet.body, fire.light}, 6, 19, 0.25, Garnish::Bolts, scarlet};

/// The right side of an egg that stands on the soles, from its foot at 0 to its tip at 1.
Vec flank(double up, Vec size) {
    // The sweep starts at 0.27 and not 0, so the egg has some width at the foot. At the tip
    // swell(1) is 0, which brings the side in to the axis.
    return {size.x * swell(mix(0.27, 1, std::pow(up, 0.85))), soles.y + 1 - size.y * up};
}

/// The tongues climb by three places in a loop, so the flame rushes upward.
void flame(cairo_t* cr, const Aura& aura, Vec size, double reach, double phase) {
    for (const double side : {-1.0, 1.0}) {
        // Both halves are worked out for the right side, and a scale of -1 flips one of them to
        // the left.
        const Placed mirrored(cr, {}, 0, {side, 1});
        // The quarter turns set the sides half a place apart, so their tongues do not line up: at
        // phase 0.25 the left has climbed 0.5 and the right 0. Three whole places in a loop bring
        // the end back to the start.
        const double climbed = wrapped(phase * 3 + side / 4);
        // Held to the flank, so a tongue below the foot or past the tip is squashed instead of
        // running off. With 5 tongues and 0.4 climbed, place -1 is held at 0 and place 5 at 1.
        const auto heightOf = [&](double place) { return progress(place + climbed, 0, aura.tongues); };
        Scatter scatter = flicker(phase + side + 1);
        polyline(cr, {{0, soles.y + 4}});
        bowTo(cr, {size.x * 0.55, soles.y + 4}, flank(0, size));
        // The extra tongue at -1 grows out of the foot while the top one shrinks into the tip.
        // With 0.4 climbed they are at 0.4 and 0.6 of full size, so nothing jumps when climbed
        // wraps to 0.
        for (int i = -1; i < aura.tongues; ++i) {
            const Vec root = flank(heightOf(i), size);
            const Vec next = flank(heightOf(i + 1), size);
            const double grown = (heightOf(i + 1) - heightOf(i)) * aura.tongues;
            // Low tongues lean well outward, and those near the tip stand almost upright.
            const double lean = mix(0.65, 0.05, heightOf(i + 0.5));
            const Vec tip =
                next + polar(reach * grown * scatter.between(0.7, 1.15), lean - pi / 2) + Vec{reach * grown * 0.25, 0};
            // With no curl this is zero, both control points lie on the line from root to tip, and
            // the tongue has a straight outer edge.
            const Vec belly = Vec{5, 1} * (aura.curl * grown);
            const Vec swollen = mix(root, tip, 0.4) + belly;
            const Vec pinched = mix(root, tip, 0.75) - belly * 0.35;
            cairo_curve_to(cr, swollen.x, swollen.y, pinched.x, pinched.y, tip.x, tip.y);
            // Ends on the root of the next tongue, which keeps the outline in one piece.
            bowTo(cr, mix(tip, next, 0.4) - belly * 0.3, next);
        }

        // The last root is the tip of the egg, on the axis, so closing runs straight down the
        // middle and the two halves meet there.
        cairo_close_path(cr);
    }
}

void paintFlame(cairo_t* cr, const Aura& aura, double phase) {
    // Each layer takes the same phase and so the same scatter, which makes the tongues nest. An
    // inset of 7 gives a body of 24 by 65.8 and half the reach. It has to stay below 14, or the
    // tongues would turn inward.
    const auto inset = [&](double by) {
        flame(cr, aura, Vec{31, 84} - Vec{by, by * 2.6}, aura.reach * (1 - by / 14), phase);
    };
    constexpr std::array bandInsets{0.0, 1.0, 3.2, 5.4};
    constexpr double hollow = 7;
    inset(-2.5);
    fill(cr, aura.energy.body.faded(0.25));
    // The layers go on from the outside in, so each leaves a rim of the one before. bands() needs
    // an entry for every inset.
    for (std::size_t band = 0; band < bandInsets.size(); ++band) {
        inset(bandInsets[band]);
        fill(cr, aura.energy.bands()[band].faded(0.85));
    }
    // The middle is wiped so that the fighter shows through, then tinted lightly, and wiped again
    // further in. Every step lays its path afresh because painting uses it up.
    inset(hollow);
    erase(cr);
    inset(hollow);
    fill(cr, aura.energy.light.faded(0.3));
    inset(hollow + 4);
    erase(cr, 0.7);
}

void mote(cairo_t* cr, Garnish garnish, double size, double spin) {
    switch (garnish) {
        case Garnish::Embers: circle(cr, {}, 1.5 * size); break;
        case Garnish::Shards: polygon(cr, {{0, -5 * size}, {1.8 * size, 0}, {0, 5 * size}, {-1.8 * size, 0}}); break;
        case Garnish::Stars: glint(cr, {}, Vec{5, 6} * size); break;
        case Garnish::Petals: sliver(cr, polar(4 * size, spin), polar(-4 * size, spin), 3.4 * size, size); break;
        default: sliver(cr, {0, -8 * size}, {0, 8 * size}, 1.2 * size); break;
    }
}

void risingMotes(cairo_t* cr, const Aura& aura, double phase) {
    constexpr int motes = 10;
    // The seed is fixed, so each mote keeps its own column from frame to frame.
    Scatter scatter(3);
    for (int i = 0; i < motes; ++i) {
        // Steps of three tenths visit all ten ages in a mixed order, 0, 0.3, 0.6, 0.9, 0.2 and so
        // on, so neighbours in the list do not rise together.
        const double age = wrapped(phase + i * 3.0 / motes);
        const double x = scatter.between(24, 42) * (i % 2 == 0 ? 1 : -1);
        const Placed at(cr, {x * mix(1, 0.7, age * age), mix(18, -72, age)});
        // The size is 0 at both ends of the rise, which hides the jump from the top back to the
        // bottom.
        mote(cr, aura.garnish, swell(age), age * turn + i);
    }
    // The path survives the end of each placement, so one call paints all the motes.
    spark(cr, aura.garnishEnergy);
}

void risingRings(cairo_t* cr, const Aura& aura, double phase) {
    for (const double offset : {0.0, 0.5}) {
        const double age = wrapped(phase + offset);
        const Placed at(cr, {0, mix(20, -62, age)});
        // Open at the front, where the fighter stands.
        for (const double from : {-1.1, pi - 1.1})
            swoosh(cr, Vec{44, 8} * mix(1, 0.55, age * age), from, 2.2, 2.4 * swell(age));
    }
    spark(cr, aura.garnishEnergy);
}

void flankingBolts(cairo_t* cr, const Aura& aura, double phase) {
    Scatter scatter = flicker(phase);
    for (const double side : {-1.0, 1.0}) {
        // The values in braces are drawn from left to right, so the scatter falls out the same way
        // each time. The far end is at least 28 higher than this one.
        const Vec from{side * scatter.between(24, 42), scatter.between(-20, 20)};
        const Vec to{side * scatter.between(14, 36), from.y - scatter.between(28, 46)};
        lightning(cr, from, to, aura.garnishEnergy, scatter, 1.2);
    }
}

void paintAura(cairo_t* cr, const Aura& aura, double phase) {
    // The flame has to come first, because its wipes would cut holes in anything painted before
    // it.
    paintFlame(cr, aura, phase);
    risingMotes(cr, aura, phase);
    if (aura.garnish == Garnish::Rings) risingRings(cr, aura, phase);
    if (aura.garnish == Garnish::Bolts) flankingBolts(cr, aura, phase);
}

/// A column of light whose walls part and thin as `age` goes to 1.
void pillar(cairo_t* cr, const Energy& energy, double age) {
    Scatter scatter(5);
    for (const double side : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
            // Each further wall stands 11 more to the side, starts lower at the top and is 3
            // thinner. The foot climbs toward half the height as the width goes to 0.
            const double x = side * (mix(26, 44, easedOut(age)) + 11 * i);
            const double top = -138 + 26 * i + scatter.between(0, 14);
            sliver(cr, {x * 0.8, mix(soles.y + 6, top / 2, age * age)}, {x, top}, (9 - 3 * i) * (1 - age));
        }
    }
    spark(cr, energy);
}

/// Streams that spiral in on the fighter as `age` goes to 1.
void gather(cairo_t* cr, const Energy& energy, double age) {
    constexpr int streams = 9;
    glow(cr, {0, -4}, mix(30, 56, age), energy.body.faded(0.6));
    for (int i = 0; i < streams; ++i) {
        const double angle = i * turn / streams + age * 1.2;
        const double far = mix(68, 40, age) * (i % 2 == 0 ? 1 : 0.85);
        // The inner end is at half the distance and 0.7 radians ahead, which bends each stream
        // into the spiral.
        sliver(cr, polar(far, angle), polar(far * 0.5, angle + 0.7), mix(3, 6, age), 5);
        rimmed(cr, energy, 0.6);
    }
}

/// Power is drawn in until the form changes, and then thrown off.
void paintTransformation(cairo_t* cr, const Aura& aura, double phase) {
    constexpr double change = 0.3;
    // The tolerance sends a phase that rounding has left just short of 0.3 on to the burst.
    if (phase < change - tolerance) {
        gather(cr, aura.energy, phase / change);
        return;
    }
    // The burst counts from before the change, so its first frame is already at about 0.1 and
    // shows an open pillar and a moving shockwave.
    const double age = progress(phase, change - 0.08, 1);
    {
        const double size = mix(1.6, 1, easedOut(age));
        // The shift cancels the scaling at the soles, so the aura shrinks from 1.6 to its normal
        // size with its foot held still.
        const Placed flared(cr, soles * (1 - size), 0, size);
        paintAura(cr, aura, phase);
    }
    pillar(cr, aura.energy, age);

    for (int i = 0; i < 12; ++i) {
        // Twelve motes fan over the upper half circle, from the right round to the left, with both
        // ends included.
        const double angle = -pi * i / 11;
        // The added quarter turn points the top of each mote outward. Every second one stops at 68
        // instead of 82.
        const Placed thrown(cr, polar(mix(40, 82 - 14 * (i % 2), easedOut(age)), angle), angle + pi / 2);
        mote(cr, aura.garnish, 1.4 * (1 - age), i);
    }
    spark(cr, aura.garnishEnergy);
    const Placed floor(cr, soles);
    shockwave(cr, {86, 12}, age, aura.energy);
}

} // namespace

void addAuras(Studio& studio) {
    const auto add = [&studio](std::string_view name, auto paint, const Aura& aura) {
        animate(studio, name, [paint, aura](cairo_t* cr, double phase) { paint(cr, aura, phase); });
    };
    add("sAura", paintAura, plainAura);
    add("sAuraBurst", paintAura, emberAura);
    add("sAuraBurst2", paintAura, stormAura);
    add("sAuraGod", paintAura, radiantAura);
    add("sBlueAura", paintAura, deepAura);
    add("sTrevylAura", paintAura, starryAura);
    add("sAuraRose", paintAura, roseAura);
    add("sOverrideAura", paintAura, ruinAura);

    // A transformation ends at size 1 with the same Aura, so it settles into the looping picture
    // above that shares it.
    add("sAuraTransform", paintTransformation, emberAura);
    add("sAuraTransform2", paintTransformation, stormAura);
    add("sGodTransform", paintTransformation, radiantAura);
    add("sblueTransform", paintTransformation, deepAura);
    add("sTrevylTransform", paintTransformation, starryAura);
}

} // namespace ember::art::effects
