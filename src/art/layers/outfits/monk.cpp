// A mountain monk: a maroon robe thrown over one shoulder, great beads, a rope belt and wide white trousers.

#include "art/layers/outfit.h"

namespace ember::art::looks::outfits {
namespace {

constexpr Paint robe = rgb(0xa8243c);
constexpr Paint linen = rgb(0xf6ead2);
constexpr Paint binding = rgb(0x342a40);
constexpr Paint rope = rgb(0xf2bc48);
constexpr Paint beads = rgb(0x2fae86);

// Throws the robe over one shoulder, so the points are written out in full and not mirrored.
// Places such as -1.2 and 1.5 go beyond the front on purpose, to carry the cloth round the sides
// with no edge showing.
void paintRobe(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    patch(cr, robe,
          onFront(torso, {{-1.2, 0.9, corner},
                          {-0.7, 1.03, corner},
                          {0.1, 0.72},
                          {1.5, 0.5, corner},
                          {1.5, 0.28, corner},
                          {-1.2, 0.28, corner},
                          {-1.2, 0.66}}));
    patch(cr, shadeOf(robe),
          onFront(torso, {{-0.6, 0.76, corner},
                          {0, 0.55},
                          {1.5, 0.48, corner},
                          {1.5, 0.28, corner},
                          {-0.7, 0.36, corner},
                          {0.4, 0.38, corner},
                          {-0.2, 0.52}}));
    // Follows the robe's upper edge a little way in: {0.1, 0.71} here answers to {0.1, 0.72}
    // there. Reshape the two together.
    cord(cr, rope, 0.8, onFront(torso, {{-0.65, 1.01}, {0.1, 0.71}, {1.4, 0.5}}));
}

void paintRope(cairo_t* cr, const Figure& figure) {
    // The belt frame is entered once, so the strands below are plain offsets that tilt with the
    // torso.
    figure.torso.frameAt(0.2).enter(cr);
    // Runs from one side to the other so that each strand overlaps the one before it, as twisted
    // rope does. The centres are 1.8 apart and the long radius is 1.9, so neighbours always touch.
    // Each is inked and filled before the next begins; gathering them into one path would lose the
    // twist.
    for (const double x : {3.6, 1.8, 0.0, -1.8, -3.6}) {
        // Bends the row into an arc: the middle strand sits at 0.5, the next pair at about 0.37
        // and the outer pair at about -0.02.
        const Vec centre{x, 0.5 - x * x * 0.04};
        const Vec radii{1.9, 1.05};
        // A slightly larger ellipse in ink, then the rope on top of it, leaves an even rim that
        // scales with the ink width.
        ellipse(cr, centre, radii + Vec{1, 1} * (inkWidth(cr) * 0.7), -0.95);
        fill(cr, theme::ink);
        ellipse(cr, centre, radii, -0.95);
        fill(cr, mix(rope, shadeOf(rope), progress(x, -1, 5)));
        stitch(cr, highlightOf(rope), {{centre + Vec{-0.9, 0.5}, centre + Vec{-0.4, -0.4}, centre + Vec{0.4, -1}}});
    }
}

void paintBeads(cairo_t* cr, const Figure& figure) {
    // Listed in pairs from the shoulders down, so each lower bead overlaps the one above. The
    // sides differ slightly, and the larger rope-coloured bead goes on last at the bottom of the
    // string, at 0.73.
    for (const Vec place : {Vec{-0.85, 1.02}, {1.1, 1.03}, {-0.62, 0.89}, {0.72, 0.92}, {-0.36, 0.78}, {0.4, 0.81}}) {
        stud(cr, beads, figure.torso.onFront(place.x, place.y), 1.05);
    }
    stud(cr, rope, figure.torso.onFront(0, 0.73), 1.35);
}

void paintArmRings(cairo_t* cr, const Figure& /*figure*/, const Limb& arm) {
    // Both places fall on the forearm binding, which starts at 1.32.
    for (const double place : {1.5, 1.72}) line(cr, tinted(rope, arm), 0.7, hoopOn(arm, place, 1.9));
}

void paintBindings(cairo_t* cr, const Figure& /*figure*/, const Limb& leg) {
    paintFolds(cr, leg, linen);
    // The hoops cross in pairs because their slants are opposite: one runs from 1.62 to 1.76 and
    // its partner from 1.76 back to 1.62, and the second pair does the same between 1.8 and 1.92.
    // All four lie below the trousers, which end at 1.5.
    stitch(cr, tinted(linen, leg),
           {hoopOn(leg, 1.62, 1.9, 0.14), hoopOn(leg, 1.76, 1.9, -0.14), hoopOn(leg, 1.8, 1.8, 0.12),
            hoopOn(leg, 1.92, 1.8, -0.12)});
}

} // namespace

// The linen sleeve ends at 0.72 and the robe's band, from 0.6 to 0.88, emerges from under it. No
// band covers the arm between 0.88 and 1.32, where the binding begins, so the elbow is left bare.
Attire monk() {
    return {.torso = {{.paint = linen, .puff = 0.4}},
            .neckline = Neckline{.width = 0.35, .bottom = 0.8},
            .arms = {{.paint = binding, .from = 1.32, .puff = 0.3},
                     {.paint = robe, .from = 0.6, .to = 0.88, .puff = 0.8, .flare = 0.3, .slack = 1},
                     {.paint = linen, .to = 0.72, .puff = 0.3, .flare = 0.8, .slack = 1}},
            .legs = {{.paint = binding, .from = 1.35, .puff = 0.3},
                     {.paint = linen, .to = 1.5, .puff = 0.4, .flare = 1.1, .slack = 1}},
            .shoes = binding,
            .soles = rope,
            .onArms = paintArmRings,
            .onLegs = paintBindings,
            .ornaments = {beltTails(rope),
                          loose(Skirt{.paint = robe, .hem = rope, .length = 11, .opening = 0.62}),
                          hanging(Apron{.paint = robe, .border = rope, .length = 14}),
                          {Depth::Torso, paintRobe},
                          {Depth::Torso, paintRope},
                          {Depth::Neck, paintBeads}}};
}

} // namespace ember::art::looks::outfits
