// A beam is three pictures: a strip that is stretched from the hands to the head, a flare over its start and a head
// over its end. All are painted pointing right.

#include <cmath>
#include <utility>

#include "art/effects/effects.h"

namespace ember::art::effects {
namespace {

// Colours and thickness that a beam's strip, flare and head share, so that the three pictures join
// without a change of width.
struct Strip {
    Energy energy;
    double halfWidth;
    double rails = 0; ///< how far from the middle a thin line runs on either side, if one does

    // `band` counts inward from 0, the deep edge, to 3, the core, and must stay below 4. For a
    // `halfWidth` of 9 the four bands reach 9, 7.83, 5.76 and 3.6 from the middle.
    double halfWidthOf(std::size_t band) const { return halfWidth * std::array{1.0, 0.87, 0.64, 0.4}[band]; }
};

constexpr Strip lumoStrip{azure, 9};
constexpr Strip redStrip{scarlet, 10.5};
// The rails lie at 11, outside the solid bands that end near 8 but still inside the haze, which
// ends at 15.
constexpr Strip roseStrip{rose, 8, 11};
constexpr Strip punchStrip{amber, 9};
constexpr Strip drillStrip{violet, 5.5, 9};
constexpr Strip dragonStrip{jade, 7};
constexpr Strip arrowStrip{cobalt, 7.5, 10};

// Paints from the back to the front: haze, bands from wide to narrow, then rails. Nothing varies
// along x, so copies laid side by side join.
void paintStrip(cairo_t* cr, const Strip& strip, double phase) {
    // Wider than the sprite, so that its first and last pixels are as solid as the rest.
    const auto span = [cr](double top, double bottom) { rectangle(cr, {-4, top, 36, bottom}); };
    const double haze = strip.halfWidth + 7;
    const Paint glare = strip.energy.body;
    // The half-strength plateau covers the middle half of the haze. For a `halfWidth` of 9 it
    // spans -8 to 8, under the outermost band, so what shows beside the strip is already fading.
    useLinear(cr, {0, -haze}, {0, haze},
              {{0, glare.faded(0)}, {0.25, glare.faded(0.5)}, {0.75, glare.faded(0.5)}, {1, glare.faded(0)}});
    span(-haze, haze);
    cairo_fill(cr);
    const auto bands = strip.energy.bands();
    for (std::size_t band = 0; band < bands.size(); ++band) {
        // All the bands get the same swing of half a pixel, which keeps their spacing and order as
        // the strip throbs.
        const double half = strip.halfWidthOf(band) + 0.5 * wave(phase * 3, 0.1);
        span(-half, half);
        fill(cr, bands[band]);
    }
    if (strip.rails == 0) return;
    const double rail = strip.rails + 0.8 * wave(phase * 2);
    // Both rails go into one path and are filled together below; each is 0.8 pixels thick.
    for (const double y : {-rail, rail}) span(y - 0.4, y + 0.4);
    fill(cr, strip.energy.light);
}

/// Fills the current path as a swelling of the strip: each band funnels into the strip's own, `reach` pixels away.
void swelling(cairo_t* cr, const Strip& strip, double reach) {
    // `nested` calls back right after it fills a band, so each funnel lies over the darker bands
    // and under the brighter ones still to come. The callback must leave the path empty, or its
    // remains would join the next band.
    nested(cr, strip.energy, [&](std::size_t band) {
        const double half = strip.halfWidthOf(band);
        const double mouth = half * 1.45;
        // Outer bands give out first and the core comes to a point, so that a slanting strip shows no step.
        const double end = reach * std::array{0.7, 0.8, 0.9, 1.0}[band];
        // A negative `reach` mirrors the funnel to the left. With a half width of 9 and a reach of
        // 56, the edge band narrows from 13.05 to 8.55 over 39.2 pixels, while the core goes from
        // 5.22 to 0.36 over the full 56.
        const double tip = half * std::array{0.95, 0.85, 0.65, 0.1}[band];
        cairo_move_to(cr, 0, -mouth);
        cairo_curve_to(cr, end * 0.4, -half, end * 0.7, -half * 1.1, end, -tip);
        cairo_line_to(cr, end, tip);
        cairo_curve_to(cr, end * 0.7, half * 1.1, end * 0.4, half, 0, mouth);
        const Paint paint = strip.energy.bands()[band];
        // The colour holds for most of the funnel and is clear at `end`, so the strip beneath
        // takes over gradually.
        useLinear(cr, {}, {end, 0}, {{band == 0 ? 0.6 : 0.8, paint}, {1, paint.faded(0)}});
        cairo_fill(cr);
    });
}

/// A round front with flames swept back on either side of the strip.
void mane(cairo_t* cr, double radius, double phase) {
    // Only adds to the path; the caller has to fill it, here through `swelling`. Cairo keeps path
    // points when a transform is undone, so both mirrored halves survive the end of their scope.
    for (const double side : {-1.0, 1.0}) {
        const Placed mirrored(cr, {}, 0, {radius, radius * side});
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, 1, 0, 1.2);
        // The lag starts at -0.25 on one side and 0.25 on the other and grows by 0.3 for each
        // flame, so that they don't lick in step.
        for (double lag = side / 4; const auto& [tip, root] : {std::pair{Vec{-1.35, 1.5}, Vec{-0.75, 0.98}},
                                                               std::pair{Vec{-2.3, 1.2}, Vec{-1.2, 0.72}},
                                                               std::pair{Vec{-2.5, 0.75}, Vec{-1.0, 0.3}}}) {
            // Only the tips move, while the roots stay put on the ball. Lengths are in radii: at a
            // radius of 18.5 the last flame rests 46.25 pixels behind the centre.
            const Vec licked = tip + Vec{0.25 * wave(phase * 3, lag), 0.08 * wave(phase * 2, lag)};
            bowTo(cr, {licked.x * 0.45 + 0.1, licked.y * 0.82}, licked);
            bowTo(cr, mix(licked, root, 0.5) - Vec{0, 0.08}, root);
            lag += 0.3;
        }
        cairo_line_to(cr, -1, 0);
        cairo_close_path(cr);
    }
}

// Reaches for `swelling` and `twinBolts`. The sign is the direction: back from a head, forward
// from the hands.
constexpr double behindHead = -54;
constexpr double beyondHands = 56;

/// Hoops that run out along the beam, growing and dying away.
void hoops(cairo_t* cr, const Strip& strip, double phase) {
    // Two hoops half a run apart, each making two runs per loop: one is halfway along when the
    // other starts again.
    for (const double offset : {0.0, 0.5}) {
        const double age = wrapped(phase * 2 + offset);
        const Placed along(cr, {mix(12, 48, age), 0});
        const double radius = (strip.halfWidth + 10) * mix(1, 0.7, age);
        // The arc is open at the back. Its width sinks to nothing at an age of 1, which hides the
        // jump back to the start; beginning at 0.15 lets a new hoop show at once.
        swoosh(cr, {radius * 0.28, radius}, -pi * 0.68, pi * 1.36, 2.4 * swell(mix(0.15, 1, age)));
        spark(cr, strip.energy);
    }
}

/// Tongues that peel off the beam.
void wisps(cairo_t* cr, const Strip& strip, double phase) {
    // Ages are a quarter apart and sides alternate. Length and width both follow `swell`, so a
    // tongue has shrunk away when its age wraps. All four are filled together at the end.
    for (int i = 0; i < 4; ++i) {
        const double age = wrapped(phase * 2 + i / 4.0);
        const double side = i % 2 == 0 ? 1 : -1;
        const Vec root{mix(4, 34, age), side * (strip.halfWidth + mix(2, 6, age))};
        sliver(cr, root, root + Vec{20, side * 5} * swell(age), 2.6 * swell(age), side * 1.5);
    }
    spark(cr, strip.energy);
}

void twinBolts(cairo_t* cr, double reach, const Energy& energy, double phase) {
    // Both bolts draw from one generator, so they differ from each other, yet the same phase gives
    // the same picture again.
    Scatter scatter = flicker(phase);
    for (const double side : {-1.0, 1.0}) {
        lightning(cr, {0, 12 * side}, {reach, scatter.between(6, 16) * side}, energy, scatter, 1.2);
    }
}

void arcs(cairo_t* cr, const Strip& strip, double phase) {
    twinBolts(cr, beyondHands, strip.energy, phase);
}

/// What a flare sheds along the beam.
using Wake = void (*)(cairo_t*, const Strip&, double phase);

// `shape` is a copy, so its `inner` can pulse without changing the caller's star. The wake comes
// last and shares the forward shift, which puts it over the funnel.
void paintFlare(cairo_t* cr, const Strip& strip, Wake wake, Star shape, double phase) {
    // Set forward, so that the flare starts at the hands and leaves the face clear.
    const Placed forward(cr, {5, 0});
    // The cap keeps the glow of a long-pointed star small: an outer radius of 29 would ask for 31
    // and gets 24.
    halo(cr, std::min(shape.outer + 2, 24.0), strip.energy);
    shape.inner += 0.7 * wave(phase * 3);
    {
        // Only the star's outline is squashed. The scope ends before `swelling`, so the funnel
        // keeps its full length, while the outline stays in the path to be filled there.
        const Placed squashed(cr, {}, 0, {0.72, 1});
        star(cr, shape, flicker(phase));
    }
    swelling(cr, strip, beyondHands);
    wake(cr, strip, phase);
}

// As in the other heads, the outline is left unfilled for `swelling`, which paints it together
// with the funnel back into the beam; details then go on top.
void cometHead(cairo_t* cr, double phase) {
    halo(cr, 36, azure);
    mane(cr, 18.5 + 0.8 * wave(phase * 3), phase);
    swelling(cr, lumoStrip, behindHead);
    swoosh(cr, Vec{22, 24} * (1 + 0.05 * wave(phase * 2)), -1.35, 2.7, 2.2);
    spark(cr, azure);
}

void burstHead(cairo_t* cr, double phase) {
    halo(cr, 37, scarlet);
    // One whole turn per loop brings the star back to where it began. `flicker` redraws the point
    // lengths in each picture, between 23.3 and 35 here.
    star(cr, {.points = 13, .inner = 17, .outer = 35, .radians = phase * turn, .ragged = 0.65}, flicker(phase));
    swelling(cr, redStrip, behindHead);
    // `spark` mixes its fill from the last two colours and its outline from the first two, so
    // these bolts are dark inside with a red rim.
    crackle(cr, 3, 10, 33, {scarlet.edge, scarlet.body, umbra.core, umbra.core}, phase);
}

void crescentHead(cairo_t* cr, double phase) {
    halo(cr, 34, rose);
    circle(cr, {}, 14);
    swelling(cr, roseStrip, behindHead);
    // Counts down so that the smallest, thinnest crescent at x = -28 is painted first and the
    // large front one at x = -6 overlaps the rest.
    for (int i = 2; i >= 0; --i) {
        const Placed behind(cr, {-6.0 - 11 * i, 0});
        swoosh(cr, {22, 29 - 4 * i + 1.5 * wave(phase * 2, i / 3.0)}, -1.75, 3.5, 10 - 3 * i);
        rimmed(cr, rose, 1.1 - 0.3 * i);
    }
}

void fistHead(cairo_t* cr, double phase) {
    halo(cr, 37, amber);
    mane(cr, 19.5, phase);
    swelling(cr, punchStrip, behindHead);
    // Stays in force to the end of the function, so the wrist and the arc in front jab along with
    // the fist, while the mane stays still.
    const Placed thrust(cr, {2 + wave(phase * 3), 0}, 0, 1.1);
    fist(cr, [cr] { rimmed(cr, {amber.edge, amber.body, amber.light}, 1.25); });
    // The wrist melts into the beam.
    sliver(cr, {-40, 0}, {-4, 0}, 13);
    fill(cr, amber.light);
    sliver(cr, {-44, 0}, {-2, 0}, 8);
    fill(cr, whiteHot);
    swoosh(cr, {26, 27}, -0.95, 1.9, 1.6 + wave(phase * 3));
    spark(cr, amber);
}

void drillHead(cairo_t* cr, double phase) {
    halo(cr, 32, violet);
    cairo_move_to(cr, 32, 0);
    bowTo(cr, {6, 7}, {-16, 17});
    bowTo(cr, {-6, 0}, {-16, -17});
    bowTo(cr, {6, -7}, {32, 0});
    swelling(cr, drillStrip, behindHead);
    constexpr int coils = 6;
    for (int i = 0; i < coils; ++i) {
        // As the wrapped part nears 1, each coil reaches the place where the next one began, so
        // the thread seems endless. With i = 2 and half a step done, `along` is 2.5 / 6 and the
        // coil sits near x = -5.
        const double along = (i + wrapped(phase * 3)) / coils;
        // The radius is largest about 0.64 of the way along. The factor 0.9 keeps it from closing
        // at the end, where the stroke's width goes to nothing instead.
        const double radius = 2 + 20 * swell(std::pow(along, 1.3) * 0.9);
        const Placed coil(cr, {mix(26, -48, along), 0}, 0.3);
        swoosh(cr, {radius * 0.3, radius}, -pi * 0.7, pi * 1.4, 3.4 * swell(mix(0.15, 1, along)));
        spark(cr, volt);
    }
}

constexpr Energy dragonHide{rgb(0x04382f), rgb(0x0ea873), rgb(0x3fe6a2), rgb(0xc4ffdf)};

// The sign of `bite` chooses the direction: positive points down, negative up. The last fang gets
// the full length and the others 0.6 of it, so -6 gives three of 3.6 and one of 6.
void fangs(cairo_t* cr, Vec from, Vec to, double bite) {
    for (const double along : {0.0, 0.33, 0.66, 1.0}) {
        const Vec root = mix(from, to, along);
        polygon(cr, {root - Vec{2, 0}, root + Vec{-0.5, bite * (along == 1 ? 1 : 0.6)}, root + Vec{2, 0}});
    }
    fillAndKeep(cr, whiteHot);
    stroke(cr, dragonHide.edge, 0.6);
}

void dragonJaw(cairo_t* cr, double gape) {
    // Turns about the joint at (-8, 3); y grows downward, so a larger `gape` opens the jaw. The
    // fangs go first so that the jaw covers their roots.
    const Placed hinged(cr, {-8, 3}, gape);
    fangs(cr, {12, 1}, {28, 1}, -6);
    polygon(cr, {{-8, -3}, {8, 0}, {31, 0}, {30, 5}, {24, 7}, {17, 13}, {17, 8}, {7, 14}, {8, 9}, {-8, 9}});
    rimmed(cr, dragonHide, 1.1);
}

void dragonSkull(cairo_t* cr) {
    fangs(cr, {7, -1.5}, {25, -3.5}, 7.5);
    cairo_move_to(cr, -17, 7);
    // A zigzag of straight lines forms the ragged back of the skull; the bows after it run over
    // the top and return to the starting point.
    for (const Vec spine : {Vec{-27, 5}, Vec{-19, -1}, Vec{-29, -7}, Vec{-17, -9}}) cairo_line_to(cr, spine.x, spine.y);
    bowTo(cr, {-10, -19}, {1, -17});
    bowTo(cr, {8, -10}, {19, -12});
    bowTo(cr, {25, -18}, {29, -11});
    bowTo(cr, {32, -6}, {29, -3});
    bowTo(cr, {8, -2}, {-3, 1});
    bowTo(cr, {-7, 8}, {-17, 7});
    rimmed(cr, dragonHide, 1.7);

    // Has to follow `rimmed`, whose fill would cover these details.
    polygon(cr, {{-7, -12}, {5, -7.5}, {-3, -5.5}});
    fillAndKeep(cr, scarlet.body);
    stroke(cr, dragonHide.edge, 0.8);
    sliver(cr, {-11, -14}, {8, -7}, 2.2);
    sliver(cr, {22, -11}, {27, -8}, 1.8);
    fill(cr, dragonHide.edge);
}

void dragonHead(cairo_t* cr, double phase) {
    halo(cr, 37, jade);
    {
        const Placed neck(cr, {-8, 0});
        mane(cr, 16.5, phase);
        // The neck is shifted by -8, so the reach is shortened by 8: -46 from there still ends at
        // -54 from the head's origin.
        swelling(cr, dragonStrip, behindHead + 8);
    }
    // Painted before jaw and skull, so that it shows through the gap between them. The sliver
    // after it also goes behind the skull, while its twin further down goes in front.
    glow(cr, {10, 3}, 15, amber.light);
    sliver(cr, {-1, -14}, {-24, -32}, 4, -3);
    rimmed(cr, amber, 0.5);
    dragonJaw(cr, 0.36 + 0.14 * wave(phase));
    dragonSkull(cr);
    sliver(cr, {-7, -13}, {-40, -28}, 5, -3.5);
    rimmed(cr, amber, 0.6);
    sliver(cr, {23, -13}, {2, -27 + 2 * wave(phase * 2)}, 1, 4);
    spark(cr, amber);
}

/// A golden star that rides the plain blue beam.
void starburst(cairo_t* cr, Vec radii, double phase) {
    {
        const Placed diagonal(cr, {}, pi / 4);
        // Swings against the upright star: this one is smallest, at 0.65 of `radii.y`, when the
        // other is largest.
        glint(cr, {}, Vec{1, 1} * (radii.y * (0.75 - 0.1 * wave(phase * 3))));
        nested(cr, volt);
    }
    {
        // The star is built with radius `radii.y` and stretched sideways to `radii.x`, so
        // `radii.y` must not be 0. For {40, 34} the tips rest at 40 and 34.
        const Placed stretched(cr, {}, 0, radii * ((1 + 0.05 * wave(phase * 3)) / radii.y));
        star(cr, {.points = 4, .inner = radii.y * 0.36, .outer = radii.y});
    }
    nested(cr, volt);
}

void starHead(cairo_t* cr, double phase) {
    halo(cr, 37, volt);
    circle(cr, {}, 15);
    swelling(cr, lumoStrip, behindHead);
    twinBolts(cr, behindHead, volt, phase);
    starburst(cr, {40, 34}, phase);
}

void starFlare(cairo_t* cr, double phase) {
    paintFlare(cr, lumoStrip, wisps, {.points = 8, .inner = 13, .outer = 18}, phase);
    // `paintFlare` has undone its own shift by now, so the bolts and the star need one of their
    // own.
    const Placed forward(cr, {6, 0});
    twinBolts(cr, beyondHands, volt, phase);
    starburst(cr, {19, 28}, phase);
}

void arrowHead(cairo_t* cr, double phase) {
    const auto barb = [cr](double x, double size) {
        // A tip, two barbs and a notch between them: for x = 2 and size 26 they are at 28, -24 and
        // -8.4.
        polygon(cr, {{x + size, 0}, {x - size, size * 0.85}, {x - size * 0.4, 0}, {x - size, -size * 0.85}});
    };
    halo(cr, 34, cobalt);
    barb(2, 26);
    swelling(cr, arrowStrip, behindHead);
    for (const double offset : {0.0, 0.5}) {
        const double age = wrapped(phase * 2 + offset);
        // Chevrons drift back from the notch of the arrow and thin to nothing at an age of 1,
        // which hides the restart.
        const Vec notch{mix(-6, -40, age), 0};
        for (const double side : {-1.0, 1.0})
            sliver(cr, notch, notch + Vec{-14, side * mix(24, 14, age)}, 4 * (1 - age));
        spark(cr, cobalt);
    }
}

void addHeads(Studio& studio, std::string_view right, std::string_view left, void (*head)(cairo_t*, double)) {
    animate(studio, right, head);
    animate(studio, left, [head](cairo_t* cr, double phase) {
        // Heads are painted pointing right, so flipping x before the same painter gives the left
        // one.
        cairo_scale(cr, -1, 1);
        head(cr, phase);
    });
}

void addShaft(Studio& studio, const Strip& strip, std::initializer_list<std::string_view> trails, std::string_view body,
              Wake wake, const Star& flare) {
    for (const std::string_view trail : trails) {
        // One painter serves both directions, because a strip looks the same mirrored. The strip
        // is captured by value, as the painter runs after this call has returned.
        animate(studio, trail, [strip](cairo_t* cr, double phase) { paintStrip(cr, strip, phase); });
    }
    // `[=]` copies the objects behind the references too. That matters for `flare`, which callers
    // pass as a temporary.
    animate(studio, body, [=](cairo_t* cr, double phase) { paintFlare(cr, strip, wake, flare, phase); });
}

} // namespace

void addBeams(Studio& studio) {
    addHeads(studio, "lumo4", "lumo5", cometHead);
    addHeads(studio, "Redlumo4", "Redlumo5", burstHead);
    addHeads(studio, "Roselumo4", "Roselumo5", crescentHead);
    addHeads(studio, "BasePunch4", "BasePunch5", fistHead);
    addHeads(studio, "Tirrel4", "Tirrel5", drillHead);
    addHeads(studio, "Dragon4", "Dragon5", dragonHead);
    animate(studio, "WendrikGunHead", arrowHead);
    animate(studio, "FinalFlashHead", starHead);
    animate(studio, "FinalFlashBody", starFlare);

    addShaft(studio, lumoStrip, {"lumoTrailRight", "lumoTrailLeft"}, "lumo8", hoops,
             {.points = 10, .inner = 14, .outer = 24, .ragged = 0.6});
    addShaft(studio, redStrip, {"RedlumoTrailRight", "RedlumoTrailLeft"}, "Redlumo8", arcs,
             {.points = 14, .inner = 15, .outer = 29, .ragged = 0.8});
    addShaft(studio, roseStrip, {"RoselumoTrailRight", "RoselumoTrailLeft"}, "Roselumo8", wisps,
             {.points = 6, .inner = 13, .outer = 25, .ragged = 0.3});
    addShaft(studio, punchStrip, {"BasePunchTrailRight", "BasePunchTrailLeft"}, "BasePunch8", hoops,
             {.points = 12, .inner = 14, .outer = 21, .ragged = 0.4});
    addShaft(studio, drillStrip, {"TirrelTrail"}, "Tirrel8", hoops,
             {.points = 4, .inner = 10, .outer = 25, .ragged = 0.3});
    addShaft(studio, dragonStrip, {"DragonTrailRight", "DragonTrailLeft"}, "Dragon8", wisps,
             {.points = 8, .inner = 13, .outer = 22, .ragged = 0.5});
    // Turning by an eighth sets the four points on the diagonals.
    addShaft(studio, arrowStrip, {"WendrikGunTrailRight", "WendrikGunTrailLeft"}, "WendrikGunBody", arcs,
             {.points = 4, .inner = 12, .outer = 28, .radians = pi / 4, .ragged = 0.3});
}

} // namespace ember::art::effects
