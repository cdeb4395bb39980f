// Sting: a wasp-waisted duellist in striped armour, with a visor, feelers, glass wings and a blade on each forearm.

#include <cmath>

#include "art/fighters/cast.h"
#include "art/fighters/parts.h"
#include "art/figure/cloth.h"

namespace ember::art::looks {
namespace {

// Builds a duellist's Look in which dark chitin layers cover the body and yellow plates, drawn
// partly as layers and partly by painters, make the stripes. Wings and tail are placed behind the
// body, the cuirass on the torso and the helmet on the head. Wings, tail and feelers take their
// motion from the figure, through its phase, a strand path or sway(). Painters that work on two
// parts of a limb close one frame before opening the next.
constexpr Paint yellow = rgb(0xffd21f);
constexpr Paint chitin = rgb(0x3e3454);
constexpr Paint visor = rgb(0xff3a4c);
constexpr Paint steel = rgb(0xe4eef8);
constexpr Paint glass = rgb(0xb8f0ff, 0.75);

void paintFeeler(cairo_t* cr, const Figure& figure, Vec root, double offbeat) {
    const Vec blown = sway(figure, figure.head, offbeat);
    // The knee takes 0.3 of the sway and the tip 0.6, so the feeler bends progressively while its
    // root stays fixed.
    const Vec knee = root + Vec{-0.6, -5} + blown * 0.3;
    const Vec tip = root + Vec{-5.4, -6} + blown * 0.6;
    cord(cr, chitin, 0.4, {root, {knee, corner}, tip});
    // Starts 60 percent of the way from knee to tip on the same line, so the thick end follows the
    // thin stem. At rest, a root at (-3.2, -5) gives a tip at (-8.6, -11).
    cord(cr, yellow, 0.8, {mix(knee, tip, 0.6), tip});
}

void paintHelmet(cairo_t* cr, const Figure& figure) {
    // This feeler is drawn before the helmet, which hides its root, and the other one after it, so
    // one stands behind the head and one in front. The offbeat of 0 against 2 keeps them out of
    // step.
    paintFeeler(cr, figure, {-3.2, -5}, 0);
    solid(cr, yellow,
          {{-5.7, -1, corner},
           {-4.2, -5.2},
           {0.6, -6.7},
           {9.6, -6, corner},
           {6, -2.4},
           {5.2, 2.6},
           {2.6, 5.2},
           {-0.8, 6.4, corner},
           {1.2, 3.8},
           {1.2, 1.6, corner}},
          1.2);
    patch(cr, chitin, {{0.4, -6.7, corner}, {2.4, -6.7, corner}, {4, -4}, {3.6, -1.6, corner}, {2.4, -4.2}});
    patch(cr, chitin,
          {{4.4, -6.5, corner}, {6.4, -6.3, corner}, {6.7, -3.6, corner}, {5.7, -1.6, corner}, {5.4, -4.4}});
    // A frown of 1 lowers one point of the visor's upper edge from -1.2 to -0.7, which makes the
    // visor scowl. The glowing eyes come afterwards because the visor would cover them.
    const double glare = 0.5 * figure.pose.face.frown;
    solid(cr, visor,
          {{-5.9, -2.4, corner},
           {-2.4, -1.2 + glare, corner},
           {3.4, -3, corner},
           {2.2, 0.6},
           {-0.6, 1.7},
           {-2.5, 1.3, corner},
           {-4.8, 1.3}},
          0.7);
    paintGlowingEyes(cr, figure.pose.face, rgb(0xffe8d0));
    stud(cr, chitin, {3.6, 1.8}, 1.1);
    paintFeeler(cr, figure, {-0.6, -5}, 2);
    if (!isCloseUp(cr)) return;
    line(cr, theme::cream, 0.35, {{-4.4, -3.4}, {-3.6, -4.7}, {-2.2, -5.4}});
    line(cr, theme::cream.faded(0.7), 0.2, {{0.6, -1.5}, {2.6, -2.2}});
}

void paintWings(cairo_t* cr, const Figure& figure) {
    // Swings between -5 and 5 degrees. Added to one wing and taken from the other, it makes them
    // beat against each other, with angles of 43 and 19 at their closest.
    const double buzz = 5 * std::sin(2 * figure.phase);
    for (const auto& [degrees, size] : {std::pair{48 + buzz, 1.0}, std::pair{14 - buzz, 0.8}}) {
        // With a clearance of 0 both wings fold to -80 degrees; with 1 they open fully.
        const double spread = mix(-80, degrees, clearance(figure));
        // Scaling both axes by size shrinks the whole drawing, so the 19 unit wing becomes 15.2
        // long at 0.8.
        const Within wing(cr, {{3, 0}, turned({size, 0}, spread), turned({0, size}, spread)});
        inlay(cr, glass, {{0, 0, corner}, {8, -2.6}, {19, -1.6, corner}, {13, 2.6}, {6, 2}});
        polyline(cr, {{0, 0}, {9, -0.6}, {17, -1.3}});
        polyline(cr, {{6, -0.4}, {12.4, 2.2}});
        stroke(cr, steel, 0.3);
    }
}

void paintTail(cairo_t* cr, const Figure& figure) {
    const Frame& pelvis = figure.torso.pelvis;
    const StrandPath path = pathOf({.length = 14, .rest = pelvis.along({1, 0.25}), .stiffness = 2, .ripple = 0.3},
                                   figure, pelvis.at({2, -1.4}));
    // The divisor must match the strand's length of 14. One unit along the tail is then a
    // fourteenth of the straight distance between the path's ends, so the tail stays rigid, turns
    // with the strand and shortens when the strand bends.
    const Vec along = (path.back() - path.front()) * (1.0 / 14);
    const Within tail(cr, {path.front(), along, across(along) * -1});
    // Drawn first so that the yellow body, which reaches x 13, covers the base of the spike at 11.
    solid(cr, steel, sharp({{11, -1}, {17, 0.8}, {11, 1}}));
    solid(cr, yellow, {{0, 0}, {3, -2.8}, {8, -3.1}, {13, 0, corner}, {8, 3.1}, {3, 2.8}}, 1);
    patch(cr, chitin, sharp({{3.6, -3}, {5.6, -3.3}, {6.4, 0}, {5.6, 3.3}, {3.6, 3}, {4.4, 0}}));
    patch(cr, chitin, sharp({{8, -3.1}, {9.8, -2.4}, {10.4, 0}, {9.8, 2.4}, {8, 3.1}, {8.6, 0}}));
}

void paintCuirass(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    // The bands cover 0.13 to 0.30 and 0.31 to 0.48, so a larger step or thinner spacing would
    // make them touch or part visibly.
    for (const double y : {0.2, 0.38}) {
        patch(
            cr, yellow,
            onFlank(torso,
                    sharp({{-1, y + 0.08}, {-0.3, y + 0.02}, {1, y + 0.1}, {1, y + 0.02}, {-0.3, y - 0.07}, {-1, y}})));
    }
    // The half outline begins and ends at x 0, so its mirror image closes without a gap.
    patch(cr, chitin, onFront(torso, sharp(mirrored({{0, 0.6}, {1.1, 0.84}, {1, 0.93}, {0, 0.73}}))));
    stud(cr, visor, torso.onFront(0, 0.68), 0.9);
}

void paintBlade(cairo_t* cr, const Figure& figure, const Limb& arm) {
    {
        const Within forearm(cr, arm.lower);
        solid(cr, tinted(steel, arm),
              {{1.4, 1.6, corner},
               {3, -3, corner},
               {4.4, 4},
               {3.6, 11},
               {0.6, 17.4, corner},
               {1.9, 10},
               {1.4, 6, corner}});
        patch(cr, rgb(0x8c9cc0), {{1.6, 2, corner}, {3, -2, corner}, {3.2, 8}, {0.8, 16.6, corner}, {2, 10}});
        // The straps go on after the blade, across its inner edge, and so appear to hold it to the
        // forearm.
        for (const double y : {2.2, 4.4}) rectangle(cr, {-1.9, y, 1.7, y + 0.9});
        fill(cr, chitin);
    }
    // The shoulder plate has its own frame and therefore does not turn with the forearm.
    const Within shoulder(cr, shoulderOf(figure, arm));
    solid(cr, tinted(yellow, arm), {{-2.2, -1.8}, {1, -3}, {6, -1.6, corner}, {2.6, 1.8}, {-1.4, 1.2}}, 0.9);
    line(cr, chitin, 0.9, {{1.6, -2.4}, {1.9, -0.6}, {1, 1.4}});
}

void paintGreave(cairo_t* cr, const Figure& /*figure*/, const Limb& leg) {
    {
        const Within thigh(cr, leg.upper);
        for (const double y : {3.0, 6.0}) polygon(cr, {{-2.7, y}, {2.4, y - 1}, {2.3, y + 0.4}, {-2.6, y + 1.5}});
        fill(cr, tinted(yellow, leg));
    }
    const Within shin(cr, leg.lower);
    solid(cr, tinted(yellow, leg), sharp({{-2.6, -3.4}, {1.2, 0.6}, {-0.6, 3}, {-2.6, 1.4}}));
}

} // namespace

// Layers given as a bare colour have no range of their own and form the base; the yellow ones
// start part of the way along. The face has no eyes because paintHelmet() puts glowing ones on the
// visor.
Look sting() {
    return {
        .build = {.arms = 0.76, .legs = 0.82, .chest = 0.95, .waist = 0.62, .head = 0.96, .hands = 0.85, .feet = 0.9},
        .skin = rgb(0xe8b48e),
        .face = {.jaw = 0.7, .hasEyes = false, .hasEar = false},
        .energy = yellow,
        .attire = {
            .torso = {{chitin}, {.paint = yellow, .from = 0.55, .puff = 0.4}},
            .arms = {{chitin}, {.paint = yellow, .from = 1.15, .puff = 0.45}},
            .legs = {{chitin}, {.paint = yellow, .from = 1.2, .puff = 0.3}},
            .gloves = chitin,
            .shoes = chitin,
            .soles = yellow,
            .onArms = paintBlade,
            .onLegs = paintGreave,
            .ornaments = {onChest(paintWings, Depth::Behind),
                          {Depth::Behind, paintTail},
                          {Depth::Torso, paintCuirass},
                          onHead(paintHelmet)},
        }};
}

} // namespace ember::art::looks
