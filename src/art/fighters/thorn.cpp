// Thorn: an old tree that has pulled up its roots, with flowering antlers, a lichen beard and a mantle of moss.

#include "art/fighters/cast.h"
#include "art/fighters/parts.h"
#include "art/figure/cloth.h"

namespace ember::art::looks {
namespace {

// Builds a walking tree whose head is drawn entirely by a painter, since thorn() switches the
// standard one off. Limbs get bark layers first, then grain, thorns and roots from the limb
// painters, while moss hangs as a cape and a skirt and lies painted over chest and shoulder. Small
// painters for blossom, antler, toadstool and grain are shared by the larger ones. Several shapes
// repeat points of the shape beneath them, so such outlines have to be edited in pairs.
constexpr Paint bark = rgb(0xa8744a);
constexpr Paint furrow = rgb(0x462a28);
constexpr Paint heartwood = rgb(0xecd2a0);
constexpr Paint moss = rgb(0x76b038);
constexpr Paint deepMoss = rgb(0x3f7434);
constexpr Paint lichen = rgb(0xc2d8a8);
constexpr Paint sap = rgb(0xf0ff70);
constexpr Paint blossom = rgb(0xff9cc0);
constexpr Paint toadstool = rgb(0xe8452e);

void paintBlossom(cairo_t* cr, Vec centre, double radius) {
    // At a distance one disc of about the same size stands in for the petals, which would be too
    // small to tell apart.
    if (!isCloseUp(cr)) {
        circle(cr, centre, radius);
        fill(cr, blossom);
        return;
    }
    constexpr int petals = 5;
    // Petals centred at 0.62 of the radius and 0.42 wide in radius reach 1.04, close to the plain
    // disc. Neighbours are 72 degrees and about 0.73 of the radius apart, less than two petal
    // radii, so they overlap into one flower.
    for (int i = 0; i < petals; ++i) circle(cr, centre + polar(radius * 0.62, i * 2 * pi / petals), radius * 0.42);
    inked(cr, blossom, 0);
    // Just large enough to close the hole left between the petals, whose inner crossings lie about
    // 0.29 of the radius from the centre.
    circle(cr, centre, radius * 0.3);
    fill(cr, sap);
}

void paintAntler(cairo_t* cr, Vec root, double side, Paint paint) {
    // A negative side mirrors the antler and a fraction narrows it, while heights stay the same.
    // With -0.8 a point 5 to the right of the root lands 4 to its left.
    const auto at = [&](double x, double y) { return root + Vec{x * side, y}; };
    solid(cr, paint,
          {{at(-1, 0.4), corner},
           {at(0.6, -3), corner},
           {at(-1.6, -7), corner},
           {at(1.8, -4.2), corner},
           {at(3.8, -6), corner},
           {at(2.6, -11.4), corner},
           {at(5.2, -7.4), corner},
           at(6.8, -9.6),
           {at(7.2, -13.4), corner},
           at(8.2, -9.4),
           {at(6.4, -6), corner},
           {at(11, -6.4), corner},
           at(6, -4.2),
           at(2.8, -2.4),
           {at(1.4, 1), corner}},
          isCloseUp(cr) ? 0.5 : 0);
    paintBlossom(cr, at(5.4, -6.2), 1.2);
}

void paintHead(cairo_t* cr, const Figure& figure) {
    const Expression& expression = figure.pose.face;
    // The far antler is mixed towards bark to set it back, and is drawn first so the head covers
    // its root. The near one comes last, over the finished face.
    paintAntler(cr, {-3, -4.6}, -0.8, mix(heartwood, bark, 0.3));
    solid(cr, bark,
          sharp({{-5, 3},
                 {-5.5, -1.6},
                 {-4.6, -6.6},
                 {-2.8, -5.2},
                 {-1.4, -7.8},
                 {0.4, -5.6},
                 {3.4, -6.6},
                 {5.4, -2},
                 {4.6, 3},
                 {-1.6, 6.4}}),
          1.6);
    // This dark hollow has to lie under the glowing eyes, which would otherwise have plain bark
    // around them.
    patch(cr, furrow, sharp({{-5.2, -1.6}, {-2.2, -0.3}, {2.6, -2}, {1.8, 1.5}, {-2, 1.6}, {-4.8, 1.6}}));
    paintGlowingEyes(cr, expression, sap);
    // Goes into the tips of the beard alone; the notches between them stay with the face.
    const Vec blown = sway(figure, figure.head) * 0.6;
    solid(cr, lichen,
          sharp({{-5.2, 2.6},
                 {-2.4, 2.4},
                 {1, 2.8},
                 {4, 1.2},
                 Vec{3.6, 7.4} + blown,
                 {1.8, 6},
                 Vec{0.8, 10.4} + blown,
                 {-0.8, 8},
                 Vec{-2.6, 12.4} + blown,
                 {-3.6, 7.6},
                 Vec{-5.4, 8.6} + blown}));
    // Repeats the first two tips of the beard with the same sway, so the shade cannot slide off
    // it. Change the points in both places.
    patch(cr, shadeOf(lichen), sharp({{4, 1.2}, Vec{3.6, 7.4} + blown, {1.8, 6}, Vec{0.8, 10.4} + blown, {0.6, 5.4}}));
    // Leaves the mouth a little open at 0, with a gape of 0.4, and opens it to 2.4 at 1. The gape
    // is added to the lower edge, so the jagged upper edge keeps still.
    const double gape = 0.4 + 2 * expression.mouth;
    patch(cr, furrow,
          sharp({{-4.4, 4.2 + gape},
                 {-3.8, 3.6},
                 {-3, 4.3},
                 {-2.4, 3.5},
                 {-1.6, 4.3},
                 {-0.9, 3.5},
                 {0, 3.8},
                 {0.8, 4.4 + gape},
                 {-1.8, 3.9 + gape}}));
    inlay(cr, highlightOf(bark), sharp({{-2.1, -0.4}, {-4.6, 3}, {-1.7, 2.6}}));
    curve(cr, {{-2.6, -4.6}, {-2.2, -3}, {-2.4, -1.4}});
    curve(cr, {{0.2, -4.8}, {0.6, -3.6}, {0, -2.2}});
    // The extra crack and the knot join the path already begun above, and the one crease() below
    // draws them all.
    if (isCloseUp(cr)) {
        curve(cr, {{-4.2, -4.8}, {-3.8, -3.6}, {-4.2, -2.4}});
        ellipse(cr, {3.6, -1}, {0.5, 0.9});
    }
    crease(cr, furrow);
    paintAntler(cr, {2.4, -4.4}, 1, heartwood);
}

void paintTrunk(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    // The bends scale with x, so the cracks keep their spacing and lean to their own side of the
    // trunk.
    for (const double x : {-0.6, 0.5, 0.95})
        curve(cr, onFront(torso, {{x, 0.8}, {x * 1.15, 0.55}, {x * 0.7, 0.35}, {x, 0.18}}));
    crease(cr, furrow);
    patch(cr, furrow, onFront(torso, mirrored({{0, 0.7, corner}, {0.28, 0.5}, {0, 0.33, corner}})));
    // The glow is the same kind of half outline at less than half the width, which leaves a dark
    // rim around it inside the hollow.
    patch(cr, sap, onFront(torso, mirrored({{0, 0.6, corner}, {0.13, 0.49}, {0, 0.41, corner}})));
}

void paintToadstool(cairo_t* cr, Vec foot, double size) {
    // The axes stay perpendicular and tilt the toadstool by about 17 degrees. They also make it
    // about 4 percent larger than size says.
    const Within stalk(cr, {foot, {size, size * 0.3}, {size * -0.3, size}});
    cord(cr, theme::cream, 0.8, {{0, 0}, {0, -2}});
    // The cap's base at -1.8 covers the top of the stalk at -2.
    solid(cr, toadstool, {{-2, -1.8, corner}, {-1.1, -3.3}, {1.1, -3.3}, {2, -1.8, corner}});
    circle(cr, {-0.7, -2.6}, 0.4);
    circle(cr, {0.8, -2.5}, 0.3);
    fill(cr, theme::cream);
}

void paintMantle(cairo_t* cr, const Figure& /*figure*/) {
    solid(cr, moss,
          {{-8.4, 3, corner},
           {-8.6, -1.6},
           {-5, -5},
           {1, -6.4},
           {6, -5.6},
           {9, -2},
           {8, 3, corner},
           {5.6, 1, corner},
           {3.8, 3.6, corner},
           {2, 0.4, corner},
           {0, 2, corner},
           {-2, -0.4, corner},
           {-4.4, 2.8, corner},
           {-6, 0.4, corner}});
    patch(cr, deepMoss, sharp({{-4, -4}, {4, -4.6}, {3.8, 1.6}, {2, -1.4}, {0, 0.6}, {-2, -1.6}}));
}

void paintGrain(cairo_t* cr, const Limb& limb) {
    // Two slivers on the upper half and two on the lower, mirrored by the sign of x. They start
    // 1.17 from the axis, close in to 0.54 before the joint, then spread from 0.63 to 1.26, so the
    // grain pinches there.
    for (const double x : {-0.9, 0.9}) {
        effects::sliver(cr, limb.at(0.3) + limb.upper.x * (x * 1.3), limb.at(0.9) + limb.upper.x * (x * 0.6), 0.5,
                        x * 0.5);
        effects::sliver(cr, limb.at(1.15) + limb.lower.x * (x * 0.7), limb.at(1.95) + limb.lower.x * (x * 1.4), 0.5,
                        x * 0.5);
    }
    fill(cr, furrow);
}

void paintBough(cairo_t* cr, const Figure& figure, const Limb& arm) {
    paintGrain(cr, arm);
    {
        const Within forearm(cr, arm.lower);
        polygon(cr, {{1.4, -0.6}, {5, -2.6}, {2, 1.6}});
        polygon(cr, {{2.2, 3}, {5.4, 2}, {2.5, 5}});

        inked(cr, tinted(heartwood, arm), 0);
    }
    // The toadstool and moss pad belong to the near shoulder; the far arm ends here with grain and
    // thorns.
    if (!arm.isNear) return;
    const Within shoulder(cr, shoulderOf(figure, arm));
    // Planted before the moss, whose upper edge then hides its foot.
    paintToadstool(cr, {2.6, -2.8}, 1.1);
    solid(cr, moss,
          {{-3.6, 3.4, corner},
           {-3.2, -1.6},
           {0.6, -3.8},
           {4.4, -2},
           {5.6, 4, corner},
           {3.4, 2.2, corner},
           {2.2, 5.4, corner},
           {0.6, 2.4, corner},
           {-1, 4.6, corner},
           {-2, 1.8, corner}});
    patch(cr, shadeOf(moss),
          {{3.4, -2.8, corner}, {4.8, -0.6}, {5.6, 4, corner}, {3.4, 2.2, corner}, {2.2, 5.4, corner}, {2.4, 0.6}});
    if (!isCloseUp(cr)) return;
    for (const Vec fleck : {Vec{-1, -1.4}, Vec{1, -2.2}, Vec{0.4, 0.2}, Vec{2.4, -0.8}}) {
        curve(cr, {fleck, fleck + Vec{0.4, 0.4}, fleck + Vec{0.9, 0}});
    }
    stroke(cr, deepMoss, 0.16);
}

void paintRoots(cairo_t* cr, const Figure& /*figure*/, const Limb& leg) {
    paintGrain(cr, leg);
    // Uses the frame at the end of the leg, so the roots spread with the foot and not with the
    // shin.
    const Within foot(cr, leg.end);
    solid(cr, tinted(bark, leg),
          {{-2.4, -1.6, corner},
           {-4.4, 0.4},
           {-8, 2.6, corner},
           {-3.8, 1.8, corner},
           {-3.4, 2.8, corner},
           {-0.6, 1.6, corner},
           {0.6, 2.8, corner},
           {2, 1.8, corner},
           {5, 2.6, corner},
           {2.4, -1.6, corner}});
}

} // namespace

Look thorn() {
    // The limb layers are split at 1 although both halves are bark, because the lower half alone
    // flares.
    return {.build = {.height = 1.13,
                      .arms = 0.88,
                      .legs = 0.85,
                      .chest = 1.12,
                      .waist = 0.8,
                      .head = 0.9,
                      .hands = 1.15,
                      .feet = 0.8},
            .skin = bark,
            .hasHead = false,
            .energy = rgb(0xa8f04a),
            .attire = {
                .arms = {{.paint = bark, .to = 1}, {.paint = bark, .from = 1, .flare = 1.1}},
                .legs = {{.paint = bark, .to = 1}, {.paint = bark, .from = 1, .flare = 1}},
                .onArms = paintBough,
                .onLegs = paintRoots,
                .ornaments = {loose(Cape{.paint = deepMoss, .length = 21, .tatter = 4.5}),
                              loose(Skirt{.paint = moss, .length = 8.5, .tatter = 3}),
                              {Depth::Torso, paintTrunk},
                              onChest(paintMantle, Depth::Neck),
                              onHead(paintHead)},
            }};
}

} // namespace ember::art::looks
