// Ki blasts, energy balls and the eruptions that stay where they are made. Most balls are thrown either way without
// being mirrored, so only those that are always mirrored have a front and a tail.

#include <cmath>

#include "art/effects/effects.h"

namespace ember::art::effects {
namespace {

/// Paints `piece` `count` times around the origin, advancing by one place in a loop.
void circling(cairo_t* cr, int count, double phase, const std::function<void()>& piece) {
    // After one phase each copy stands where the next one stood, so the loop has no seam. Callers
    // that speed this up use whole multiples of the phase for the same reason.
    around(cr, count, phase * turn / count, piece);
}

void orbit(cairo_t* cr, double radius, double tilt, double phase, const Energy& energy) {
    const Placed tilted(cr, {}, tilt);
    swoosh(cr, {radius, radius * 0.36}, phase * turn, 4.6, 2.2);
    spark(cr, energy);
}

void kiBlast(cairo_t* cr, const Energy& energy, double phase) {
    const Placed nose(cr, {4, 0});
    halo(cr, 11.5, energy);
    sliver(cr, {-39, 0}, {4, 0}, 7);
    fill(cr, energy.body.faded(0.45));
    // Only the comet is drawn out. The halo and the tail are already painted.
    const Placed stretched(cr, {}, 0, {1.4, 1});
    comet(cr, 5.2, 21, 3, phase);
    nested(cr, energy);
}

void ringedComet(cairo_t* cr, double phase) {
    // The arc runs 0.7 past the half circle at both ends, so the two halves overlap and read as
    // one ring.
    const auto halfRing = [&](double from) {
        const Placed tilted(cr, {}, -0.45 + 0.12 * wave(phase));
        swoosh(cr, {29, 9}, from - 0.7, pi + 1.4, 3.4);
        spark(cr, volt);
    };
    halo(cr, 32, azure);
    comet(cr, 13, 36, 3, phase);
    nested(cr, cobalt);
    // From pi the arc passes over the top and is painted before the orb, so it lies behind. The
    // one from 0 passes below and goes on last, in front.
    halfRing(pi);
    orb(cr, 16 + 0.6 * wave(phase * 3), azure);
    halfRing(0);
}

void meteor(cairo_t* cr, double phase) {
    halo(cr, 31, scarlet);
    comet(cr, 16, 36, 7, phase);
    nested(cr, {scarlet.edge, scarlet.body, fire.light});
    swoosh(cr, {20, 22}, -1.3, 2.6, 2);
    spark(cr, fire);
}

void fireWheel(cairo_t* cr, double phase) {
    halo(cr, 33, fire);
    // Three sevenths of a turn moves the star on by exactly three of its points, so the last frame
    // runs into the first. The other turning stars below keep to whole points as well.
    star(cr, {.points = 7, .inner = 15, .outer = 26, .radians = phase * turn * 3 / 7, .twist = 0.75});
    nested(cr, fire);
    circling(cr, 3, phase * 2, [cr] { swoosh(cr, {28, 28}, 0, 0.7, 1.5); });
    spark(cr, fire);
}

void moltenRock(cairo_t* cr, double phase) {
    halo(cr, 36, fire);
    star(cr, {.points = 11, .inner = 18, .outer = 31, .twist = 0.3, .ragged = 0.6}, flicker(phase));
    nested(cr, fire);
    circle(cr, {}, 15);
    fill(cr, fire.light);
    // Each plate is filled inside the piece because it takes two colours. The light disc beneath
    // shows through the cracks between plates.
    circling(cr, 5, phase, [cr] {
        polygon(cr, {{3.5, 0.5}, {8, -4.5}, {14, -8}, {17.5, -1}, {14.5, 8.5}, {9, 3.5}});
        fill(cr, rgb(0x24141f));
        polygon(cr, {{9, -3}, {13.5, -6}, {16, -1}});
        fill(cr, rgb(0x63343c));
    });
    glint(cr, {}, Vec{1, 1} * (9 + 2 * wave(phase * 3)));
    fill(cr, whiteHot);
}

void iceCrystal(cairo_t* cr, double phase) {
    halo(cr, 33, frost);
    // Half a place of lead puts these shards in the gaps between the front row, and both rows turn
    // at the same speed.
    circling(cr, 6, phase + 0.5, [cr] { polygon(cr, {{0, 0}, {13, -3}, {19, 0}, {13, 3}}); });
    nested(cr, azure);
    circling(cr, 6, phase, [cr] {
        polygon(cr, {{0, 0}, {15, -5}, {27, 0}, {15, 5}});
        rimmed(cr, frost, 0.7);
        polygon(cr, {{4, 0}, {26, 0}, {15, 4.5}});
        fill(cr, azure.body.faded(0.55));
    });
    glow(cr, {}, 14, whiteHot);
}

void eclipse(cairo_t* cr, double phase) {
    halo(cr, 36, violet);
    star(cr, {.points = 18, .inner = 19, .outer = 29, .ragged = 0.9}, flicker(phase));
    nested(cr, violet);
    circle(cr, {}, 16.5);
    fill(cr, whiteHot);
    // The dark disc slides away from the glint, so the white rim is 2.4 wide on the glint's side
    // and 0.6 on the other.
    circle(cr, polar(-0.9, phase * turn), 15);
    fill(cr, umbra.core);
    glint(cr, polar(16, phase * turn), {10, 10});
    spark(cr, violet);
}

void shatteredRing(cairo_t* cr, double phase) {
    halo(cr, 36, scarlet);
    star(cr, {.points = 10, .inner = 13, .outer = 20, .ragged = 0.7}, flicker(phase));
    nested(cr, scarlet);
    circling(cr, 5, phase * 2, [cr] {
        polygon(cr, {{19, -8}, {23.5, -13}, {26, -2}, {33, 2}, {25.5, 4}, {21, 14}, {21.5, 2}});
        rimmed(cr, scarlet, 0.7);
    });
}

void scythes(cairo_t* cr, double phase) {
    halo(cr, 33, scarlet);
    circling(cr, 3, phase * 2, [cr] {
        sliver(cr, {-2, 4}, {27, -9}, 10, -8);
        rimmed(cr, scarlet, 1.1);
    });
    orb(cr, 9, {whiteHot, scarlet.body, scarlet.edge, umbra.core});
}

void ballLightning(cairo_t* cr, double phase) {
    halo(cr, 31, volt);
    star(cr, {.points = 12, .inner = 14, .outer = 19, .ragged = 1}, flicker(phase));
    nested(cr, volt);
    crackle(cr, 5, 9, 29, volt, phase);
}

void atom(cairo_t* cr, double phase) {
    halo(cr, 44, rose);
    orb(cr, 20 + wave(phase * 3), {violet.edge, rose.body, rose.light});
    // The orbits are tilted a third of a half turn apart and start a third of a loop apart, so
    // their streaks do not bunch up. Two whole circuits fit in a loop.
    for (int i = 0; i < 3; ++i) orbit(cr, 35, i * pi / 3, phase * 2 + i / 3.0, azure);
}

void venomBubble(cairo_t* cr, double phase) {
    halo(cr, 32, venom);
    constexpr int bubbles = 8;
    circle(cr, {}, 14);
    // The bubbles share one path with the disc, so they are painted as a single blob. A new one
    // starts at 9 with a radius of 7, mostly inside the disc, and shrinks to 0.5 by 27.
    for (int i = 0; i < bubbles; ++i) {
        const double age = wrapped(phase + i * 3.0 / bubbles);
        circle(cr, polar(mix(9, 27, age), i * turn / bubbles), mix(7, 0.5, age));
    }
    nested(cr, venom);
}

void blossom(cairo_t* cr, int petals, const Energy& energy, double phase) {
    const auto whorl = [&](double reach, double spin) {
        circling(cr, petals, spin, [&] {
            // The width follows from the count, so more petals are narrower: 13.5 for five and 8.5
            // for eight at a reach of 26.
            sliver(cr, {}, {reach, 0}, reach * 2.6 / petals, 2);
            rimmed(cr, energy, reach / 22);
        });
    };
    halo(cr, 32, energy);
    whorl(26, phase);
    // The inner whorl turns against the outer one and starts half a petal off from it.
    whorl(17, 0.5 - phase);
    glow(cr, {}, 11, whiteHot);
}

void sawDisc(cairo_t* cr, double phase) {
    halo(cr, 31, jade);
    // Five fourteenths of a turn is five whole teeth.
    star(cr, {.points = 14, .inner = 17, .outer = 23, .radians = phase * turn * 5 / 14, .twist = 0.3});
    nested(cr, jade);
    circling(cr, 2, phase * 2, [cr] { swoosh(cr, {12, 12}, 0, 2, 2); });
    fill(cr, jade.edge);
}

void prism(cairo_t* cr, double phase) {
    halo(cr, 33, cobalt);
    const auto frame = [cr](double spin) {
        polygon(cr, {polar(26, spin), polar(26, spin + turn / 4), polar(26, spin + pi), polar(26, spin - turn / 4)});
    };
    // A square looks the same after a quarter turn, so that is all it needs in a loop. The second
    // frame turns the other way from an eighth of a turn on.
    frame(phase * turn / 4);
    nested(cr, cobalt);
    frame(-phase * turn / 4 + pi / 4);
    stroke(cr, frost.light, 1.4);
}

void groundWave(cairo_t* cr, double phase) {
    halo(cr, 30, amber);
    // Counted down so that the rearmost crest goes first and the nearer ones overlap it. The last
    // has a radius of about 26 at x = -4, the first about 14 at x = -28.
    for (int i = 2; i >= 0; --i) {
        const Placed behind(cr, {-4.0 - 12 * i, 0});
        swoosh(cr, {16, 26 - 6 * i + wave(phase * 2, i / 3.0)}, -1.7, 3.4, 13 - 4 * i);
        rimmed(cr, amber, 1.3 - 0.3 * i);
    }
}

void sun(cairo_t* cr, double phase) {
    halo(cr, 50, amber);
    star(cr, {.points = 12, .inner = 22, .outer = 40 + 2 * wave(phase * 2), .radians = phase * turn / 12});
    nested(cr, fire);
    // The inner star is half a point out of step and shrinks while the outer one grows, so its
    // points pulse in the gaps.
    star(cr, {.points = 12, .inner = 22, .outer = 32 - 2 * wave(phase * 2), .radians = (phase + 0.5) * turn / 12});
    nested(cr, volt);
    orb(cr, 21, {fire.body, volt.body, volt.light});
}

void darkStar(cairo_t* cr, double phase) {
    halo(cr, 50, violet);
    star(cr, {.points = 5, .inner = 21, .outer = 41, .radians = phase * turn * 2 / 5, .twist = 0.6});
    nested(cr, umbra);
    circling(cr, 3, phase * 2, [cr] { swoosh(cr, {15, 13}, 0, 1.6, 1.6); });
    fill(cr, umbra.edge);
    crackle(cr, 3, 22, 44, rose, phase);
}

void nova(cairo_t* cr, double phase) {
    star(cr, {.points = 20, .inner = 46, .outer = 63, .ragged = 0.8}, flicker(phase));
    nested(cr, amber);
    // Both stars take their scatter from the same phase, so the wiped middle is as ragged as the
    // rim around it.
    star(cr, {.points = 20, .inner = 31, .outer = 40, .ragged = 0.8}, flicker(phase));
    erase(cr, 0.88);
}

void barrier(cairo_t* cr, double phase) {
    // The colour is nearly clear out to half the radius and thickens toward the edge, so whatever
    // stands inside stays visible.
    useRadial(cr, {}, 48, {{0.5, jade.body.faded(0.05)}, {0.9, jade.body.faded(0.5)}, {1, jade.light}});
    circle(cr, {}, 48);
    cairo_fill_preserve(cr);
    stroke(cr, jade.edge, 1);
    circling(cr, 3, phase, [cr] { swoosh(cr, {52, 52}, 0, 1.6, 3); });
    spark(cr, jade);
    crackle(cr, 7, 34, 62, jade, phase);
}

void geyser(cairo_t* cr, double phase) {
    const Placed floor(cr, soles);
    for (int i = -3; i <= 3; ++i) {
        // The middle jet is left out. The first ones stand at 19 to either side, then 30 and 41,
        // before the bases are drawn in and the tips spread out.
        if (i == 0) continue;
        const double x = std::copysign(8, i) + 11.0 * i;
        // The jets get lower away from the middle, at 72, 60 and 48, give or take the wave, which
        // reaches them at different times.
        const double height = 84 - 12 * std::abs(i) + 9 * wave(phase * 2, i * 0.3);
        sliver(cr, {x * 0.8, 3}, {x * 1.15, -height}, 9, -i);
        rimmed(cr, violet, 1);
    }
    // Two shockwaves run in each loop, the first already a tenth of the way out when it begins.
    shockwave(cr, {60, 9}, wrapped(phase * 2 + 0.1), violet);
}

} // namespace

void addBalls(Studio& studio) {
    // Both blasts are one drawing in different colours, so a change to kiBlast shows in the two of
    // them.
    animate(studio, "sPlayerBlast", [](cairo_t* cr, double phase) { kiBlast(cr, azure, phase); });
    animate(studio, "sComputerBlast", [](cairo_t* cr, double phase) { kiBlast(cr, fire, phase); });

    animate(studio, "sBigBang", ringedComet);
    animate(studio, "YuvaneSpecial", fireWheel);
    animate(studio, "YuvaneSpecial4", moltenRock);
    animate(studio, "HaskelSpecial", iceCrystal);
    animate(studio, "RealBoss1", eclipse);
    animate(studio, "RealBoss2", shatteredRing);
    animate(studio, "RealBoss3", scythes);
    animate(studio, "sFighter2Special", ballLightning);
    animate(studio, "sMorvatSpecial", venomBubble);
    animate(studio, "ZorezSpecial", [](cairo_t* cr, double phase) { blossom(cr, 5, rose, phase); });
    animate(studio, "ZorezSpecial2", [](cairo_t* cr, double phase) { blossom(cr, 8, rose, phase); });
    animate(studio, "PramelSpecial", sawDisc);
    animate(studio, "PramelSpecial3", prism);
    animate(studio, "RasmirKirra4Special", meteor);
    animate(studio, "OlvastSpecialAttack2", groundWave);

    animate(studio, "Orvanta", sun);
    animate(studio, "DarkOrvanta", darkStar);
    animate(studio, "sFighter2Special2", atom);

    animate(studio, "KolbernSpecial", nova);
    animate(studio, "PerlinSpecial2", barrier);
    animate(studio, "PramelSpecial4", geyser);
}

} // namespace ember::art::effects
