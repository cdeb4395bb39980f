// Eclipse: a tall sovereign in black and violet, with a dark sun behind the head and its shadow across the face. When
// the ring shatters, all that was dark turns white.

#include <cmath>

#include "art/fighters/cast.h"
#include "art/fighters/parts.h"
#include "art/figure/anatomy.h"
#include "art/figure/cloth.h"

namespace ember::art::looks {
namespace {

// Holds what differs between the two forms. `sovereign`, `paintBreast` and `paintCrescent` take
// one of these, so the build and the shared costume are written once for both.
struct Regalia {
    Paint cloth;
    Paint accent;
    Paint metal;
    Paint hair;
    Paint skin;
    Face face;
};

constexpr Regalia dark{
    rgb(0x32264c), rgb(0x9247f0),
    rgb(0xffe2a0), rgb(0x5634a0),
    rgb(0xdcd0f0), {.iris = rgb(0xffc23a), .browWeight = 0.6, .eyeHeight = 0.7, .jaw = 0.75, .hasEar = false}};
// `paintWildHair` supplies the eyes of this form as plain glowing shapes, which is why `hasEyes`
// is off here.
constexpr Regalia pale{rgb(0xf8f2f4), rgb(0xe01e40), rgb(0xff4058),
                       rgb(0xffffff), rgb(0xc0a8d8), {.jaw = 0.75, .hasEyes = false, .hasEar = false}};

// Both rings measure from this radius, so the shards float just outside the place where the whole
// band ran.
constexpr double ringRadius = 10.5;

/// In the head's coordinates. The ring rides up over the face of a fighter who lies on its back.
Vec ringCentreOf(const Figure& figure) {
    // Full clearance gives {1.6, -2.6} and none gives {-4, -2}. A falling fighter passes through
    // the points between, such as {-1.2, -2.3} at 0.5, so the ring slides and does not jump.
    return mix({-4, -2}, Vec{1.6, -2.6}, clearance(figure));
}

void paintRing(cairo_t* cr, const Figure& figure) {
    const Vec ringCentre = ringCentreOf(figure);
    constexpr int rays = 12;
    for (int i = 0; i < rays; ++i) {
        const double angle = i * 2 * pi / rays;
        // Rays 0, 3, 6 and 9 are the long ones. The sine adds at most 0.6 either way, so they run
        // from 4.4 to 5.6 and the others from 2.2 to 3.4. The `i * 2` sets each ray at its own
        // point of the cycle, or all would pulse together.
        const double reach = (i % 3 == 0 ? 5 : 2.8) + 0.6 * std::sin(figure.phase + i * 2);
        polygon(cr, {ringCentre + polar(ringRadius, angle - 0.16), ringCentre + polar(ringRadius + reach, angle),
                     ringCentre + polar(ringRadius, angle + 0.16)});
    }
    // The rays gather in one path and are filled together, before the band, which then covers
    // their bases.
    fill(cr, theme::gold);
    // The circle is laid down again for each stroke, because `stroke` uses up the path. Ink 2.6
    // wide under metal 1.6 wide leaves a dark edge of 0.5 on either side of the band.
    circle(cr, ringCentre, ringRadius);
    stroke(cr, theme::ink, 2.6);
    circle(cr, ringCentre, ringRadius);
    stroke(cr, dark.metal, 1.6);
    // This thin inner ring runs from 8.45 to 9.15, just inside the ink, which ends at 9.2.
    circle(cr, ringCentre, ringRadius - 1.7);
    stroke(cr, dark.accent, 0.7);
}

void paintShatteredRing(cairo_t* cr, const Figure& figure) {
    constexpr int shards = 6;
    const Vec centre = ringCentreOf(figure);
    for (int i = 0; i < shards; ++i) {
        // Six shards at steps of 0.7 cover about 4.1 radians from end to end, so the broken ring
        // stays open for the remaining third of the circle.
        const double angle = pi * 0.94 + i * 0.7;
        // `i % 2 * 3` is the remainder first, then the product: even shards ride at 12.5 and odd
        // ones at 15.5, each drifting by up to 0.8.
        const double radius = ringRadius + 2 + i % 2 * 3 + 0.8 * std::sin(figure.phase + i * 2);
        // Takes a distance outward from the shard's own radius and an angle in radians from its
        // middle, so the outline below bends with the ring.
        const auto at = [&](double out, double round) { return centre + polar(radius + out, angle + round); };
        // The outline reaches 0.28 to either side. With shards 0.7 apart, that leaves gaps of 0.14
        // radians between neighbours.
        polygon(cr, {at(-0.9, -0.28), at(1, -0.2), at(1.1, 0), at(1, 0.28), at(0, 0.18), at(-0.9, 0.22), at(-1, 0)});
    }
    inked(cr, pale.accent, 0);
    // One more sliver than there are shards: the half step back puts them in the gaps and just
    // beyond both ends. A change to the 0.7 or the starting angle must be made in both loops.
    for (int i = 0; i <= shards; ++i) {
        const double angle = pi * 0.94 + (i - 0.5) * 0.7;
        const double reach = ringRadius + 7 + std::sin(2 * figure.phase + i * 2);
        effects::sliver(cr, centre + polar(ringRadius - 2, angle), centre + polar(reach, angle), 1.8);
    }
    // The slivers keep the metal of the unbroken band, although the rest of this form uses `pale`.
    fill(cr, dark.metal);
}

// Both hair drawings call this last, so that the two points stand on top of the hair.
void paintDiadem(cairo_t* cr, Paint paint) {
    inlay(cr, paint,
          {{-2.2, -2.4}, {-3.5, -3.8}, {-3.3, -6.6, corner}, {-2.2, -4, corner}, {-0.7, -6.6, corner}, {-0.7, -3.8}});
}

void paintSleekHair(cairo_t* cr, const Figure& figure) {
    // The shadow is translucent and goes on before the features. Laid after them, it would tint
    // the eyes as well as the skin.
    patch(cr, dark.accent.faded(0.55),
          {{-0.6, -4, corner}, {-1.5, -0.4}, {-0.4, 2.6}, {2.2, 3.6, corner}, {3.4, -3, corner}});
    paintFeatures(cr, dark.skin, dark.face, figure.pose.face);
    // Only the two lowest tips get this offset. The knots at the scalp stay put, so the locks bend
    // and the hair does not slide off the head.
    const Vec blown = sway(figure, figure.head) * 0.5;
    solid(cr, dark.hair,
          {{-2.2, -3, corner},
           {-4.2, -3.6, corner},
           {-4.9, -1},
           {Vec{-5.4, 5.4} + blown, corner},
           {-5.8, -1.6},
           {-3.8, -5.8},
           {0.6, -6.8},
           {5, -4.6},
           {6, 0.6},
           {5.4, 4, corner},
           {Vec{2.6, 9.4} + blown, corner},
           {2.4, 2},
           {1.8, -1.8},
           {0.2, -3.9, corner}});
    patch(cr, dark.accent, {{-1.4, -5, corner}, {1.6, -5.8}, {4.4, -3.4}, {4.6, 0.6, corner}, {3.4, -3}, {1.4, -4.8}});
    paintDiadem(cr, dark.metal);
}

void paintWildHair(cairo_t* cr, const Figure& figure) {
    // A dark band across the face gives the glowing eyes something to shine against, so it has to
    // come first.
    patch(cr, theme::ink,
          sharp({{-4.9, -1.4}, {-2.1, 0}, {2.2, -1.6}, {1.3, 1.3}, {0.6, 3.8}, {0, 1.5}, {-2.1, 1}, {-4.4, 1.4}}));
    paintGlowingEyes(cr, figure.pose.face, pale.metal);
    // Added to the five outer tips and not to the notches between them, so each spike stretches
    // and swings from a fixed root.
    const Vec blown = sway(figure, figure.head) * 0.6;
    solid(cr, pale.hair,
          {{-2.2, -2, corner},
           {-4, -3.4, corner},
           {-6.2, 1.6, corner},
           {-5.8, -3.6},
           {-2.4, -7},
           {2, -7.4},
           {Vec{8, -9} + blown, corner},
           {6, -5.8, corner},
           {Vec{13, -4.4} + blown, corner},
           {8, -2, corner},
           {Vec{13.4, 2.4} + blown, corner},
           {7.4, 2, corner},
           {Vec{9, 7.4} + blown, corner},
           {4.6, 3.4, corner},
           {Vec{3, 8} + blown, corner},
           {2.4, 0},
           {0.6, -3.6, corner}},
          1);
    patch(cr, shadeOf(pale.hair), {{2, -3.4, corner}, {4.6, -4}, {7.4, -3.4, corner}, {4.2, -2.6}});
    paintDiadem(cr, pale.accent);
}

void paintBreast(cairo_t* cr, const Torso& torso, const Regalia& regalia) {
    // `mirrored` turns three knots into five, skipping the one at 0. The point of the V at 0.26
    // sits just above the metal band of `sovereign`, which ends at 0.25.
    patch(cr, regalia.accent, onFront(torso, mirrored({{0, 0.26, corner}, {0.28, 0.6}, {0.9, 0.98, corner}})));
    // The braid is an open line, so its knots are written out from one shoulder to the other.
    // `mirrored` starts at the middle and would draw it in the wrong order.
    line(cr, regalia.metal, 0.4,
         onFront(torso, {{-0.9, 0.98}, {-0.28, 0.6}, {0, 0.26, corner}, {0.28, 0.6}, {0.9, 0.98}}));
    const Vec brooch = torso.onFront(0, 0.76);
    stud(cr, regalia.metal, brooch, 1.7);
    // An ink disc of 1.3, moved 0.43 off centre, just reaches the rim of the 1.7 stud and leaves a
    // crescent up to 0.83 thick on the far side.
    circle(cr, brooch + Vec{0.35, -0.25}, 1.3);
    fill(cr, theme::ink);
}

void paintCrescent(cairo_t* cr, const Figure& figure, const Limb& arm, const Regalia& regalia) {
    const Within shoulder(cr, shoulderOf(figure, arm));
    solid(cr, regalia.cloth,
          {{-2.6, -2.6, corner}, {2.4, -2.8}, {7.6, -6.4, corner}, {5, -0.2}, {1, 1.8}, {-1.8, 0.4}});
    // From the horn's tip onward the knots are those of the outline above, so the metal follows
    // its lower edge exactly. Change the two together.
    patch(cr, regalia.metal,
          {{-2.4, -1.2, corner}, {1, 0.7}, {4.6, -1}, {7.6, -6.4, corner}, {5, -0.2}, {1, 1.8}, {-1.8, 0.4}});
    line(cr, regalia.accent, 0.6, {{-1.6, -2}, {2.4, -2.1}, {5, -3.6}});
}

// The lambdas keep a reference to `regalia` and run long after this returns, so the argument must
// outlive the look. `dark` and `pale` do, as constants of the namespace; a temporary would not.
Look sovereign(const Regalia& regalia) {
    return {
        .build = {.height = 1.12,
                  .arms = 0.78,
                  .legs = 0.8,
                  .chest = 0.92,
                  .waist = 0.76,
                  .head = 0.86,
                  .hands = 0.9,
                  .feet = 0.9},
        .skin = regalia.skin,
        .face = regalia.face,
        .energy = regalia.accent,
        .attire = {
            .torso = {{regalia.cloth}, {.paint = regalia.metal, .from = 0.16, .to = 0.25, .puff = 0.3}},
            .arms = {{regalia.cloth}, {.paint = regalia.accent, .from = 1.25, .puff = 0.7, .flare = -0.5}},
            .legs = {{regalia.cloth}, {.paint = regalia.accent, .from = 1.15, .puff = 0.5, .flare = -0.3}},
            .shoes = regalia.accent,
            .onArms = [&regalia](cairo_t* cr, const Figure& figure,
                                 const Limb& arm) { paintCrescent(cr, figure, arm, regalia); },
            .ornaments = {{Depth::Torso,
                           [&regalia](cairo_t* cr, const Figure& figure) { paintBreast(cr, figure.torso, regalia); }}},
        }};
}

} // namespace

Look eclipse() {
    Look look = sovereign(dark);
    std::vector<Ornament>& ornaments = look.attire.ornaments;
    // Appending keeps the breast ornament that `sovereign` has already put in the list. The skirt
    // at `Depth::Behind` is the lining: it shows through the wider opening of the cloth skirt.
    ornaments.insert(
        ornaments.end(),
        {onHead(paintRing, Depth::Behind),
         loose(Skirt{.paint = shadeOf(dark.accent), .length = 22, .opening = 0.2, .depth = Depth::Behind}),
         loose(Streamer{.paint = dark.hair,
                        .anchor = Anchor::Head,
                        .root = {2.4, -2},
                        .strand = {.length = 21, .rest = {0.4, 1}, .weight = 2, .ripple = 0.6},
                        .widths = {7, 6, 3.6, 0.2}}),
         loose(Skirt{.paint = dark.cloth, .hem = dark.metal, .length = 23, .opening = 0.55}), onHead(paintSleekHair)});
    return look;
}

Look eclipseShattered() {
    Look look = sovereign(pale);
    look.attire.gloves = pale.accent;
    std::vector<Ornament>& ornaments = look.attire.ornaments;
    ornaments.insert(
        ornaments.end(),
        {loose(Cape{.paint = rgb(0xb01436), .length = 29, .tatter = 9}), onHead(paintShatteredRing, Depth::Behind),

         loose(Skirt{.paint = pale.cloth, .hem = pale.accent, .length = 22, .tatter = 4, .opening = 0.6}),
         onHead(paintWildHair)});
    return look;
}

} // namespace ember::art::looks
