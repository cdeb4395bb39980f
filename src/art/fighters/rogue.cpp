// Rogue: a wanderer under a wide, notched straw hat, scarfed to the eyes, in a travel-worn split coat.

#include "art/fighters/cast.h"
#include "art/fighters/parts.h"
#include "art/figure/cloth.h"

namespace ember::art::looks {
namespace {

// Builds a wanderer's Look whose scarf, hat, strap and gourd are drawn by painters, while cloth
// that swings is described as data in Streamer and Skirt. rogue() joins the two and lists the
// scarf before the hat, so the brim lies over the hair and the shadowed face. One wrap painter
// serves arms and legs alike.
constexpr Paint straw = rgb(0xe8c070);
constexpr Paint coat = rgb(0x35607a);
constexpr Paint scarf = rgb(0xb4e04a);
constexpr Paint soot = rgb(0x2e2c40);
constexpr Paint wraps = rgb(0xcfc6b4);
constexpr Paint leather = rgb(0x8a5434);
constexpr Paint lacquer = rgb(0xd8482e);

void paintScarf(cairo_t* cr, const Figure& /*figure*/) {
    patch(cr, soot, sharp({{1.9, -3}, {5.4, -3}, {6.4, 2.4}, {4.8, 1}, {4.4, 2.6}, {3.2, 0.4}, {2.4, 2}}));
    // A faded band over the upper face, reaching up to where the brim will lie, reads as the hat's
    // shadow.
    patch(cr, soot.faded(0.45), sharp({{-4.9, -3}, {3, -3}, {3, -0.2}, {-4.9, -0.6}}));
    // Covers the lower ends of the hair and the place of the mouth, which rogue() switches off for
    // that reason.
    solid(cr, scarf,
          {{-5.3, 2, corner},
           {-2.8, 1.5},
           {1, 2.3},
           {5, 1.6, corner},
           {5.8, 5.4},
           {3, 8},
           {-2.6, 9.6, corner},
           {-4.8, 5.6}},
          1.3);
    patch(cr, shadeOf(scarf), {{-3.6, 3.8, corner}, {0.4, 4.6}, {4.8, 3, corner}, {0.6, 5.5}});
    patch(cr, shadeOf(scarf), {{-3.2, 6.6, corner}, {0.6, 6.8}, {4.6, 5, corner}, {0.6, 7.6}});
    if (isCloseUp(cr)) line(cr, rgb(0x9c4a48), 0.2, {{0.9, -1.4}, {0.6, -0.7}});
}

void paintHat(cairo_t* cr, const Figure& figure) {
    // Shared by the outline, the shaded half and the reeds, so moving the crown keeps all three
    // together.
    constexpr Vec apex{0.2, -9.4};
    // The thread ends at this same point, so the charm stays attached however far it swings.
    const Vec charm = Vec{10.4, 2.6} + sway(figure, figure.head) * 0.7;
    line(cr, theme::ink, 0.3, {{10, -2}, charm});
    stud(cr, lacquer, charm, 0.85);
    // The three corners near x -7 cut the notch: the edge rises from -1.7 to -3.6 and comes back
    // down at x -8.6.
    solid(cr, straw,
          {{apex, corner},
           {6, -5.8},
           {13.4, -2.6, corner},
           {6, -1.6},
           {-1, -1.5},
           {-7, -1.7, corner},
           {-6.6, -3.6, corner},
           {-8.6, -1.9, corner},
           {-13.4, -2.6, corner},
           {-6, -5.8}});
    patch(cr, shadeOf(straw), {{apex, corner}, {6, -5.8}, {13.4, -2.6, corner}, {9, -1.9}, {4.4, -1.5, corner}});
    const int reeds = isCloseUp(cr) ? 15 : 5;
    for (int i = 0; i < reeds; ++i) {
        // The half step centres the reeds in equal slots and keeps them off the brim's ends. Five
        // reeds land at x -8.8, -4.4, 0, 4.4 and 8.8.
        const double x = mix(-11, 11, (i + 0.5) / reeds);
        // Starting 40 percent of the way down from the apex keeps the lines from crowding into a
        // blot at the crown. The reed at x -8.8 starts near (-3.4, -6.4).
        polyline(cr, {mix(apex, {x, -2}, 0.4), {x, -2.1}});
    }
    stroke(cr, leather.faded(0.7), inkWidth(cr) * 0.45);
    line(cr, lacquer, 0.9, {{-4.2, -6.4}, {0, -5.8}, {4.4, -6.4}});
    if (isCloseUp(cr)) line(cr, leather, 0.14, {{-6.4, -3.9}, {0, -3.4}, {9.4, -3.9}});
}

void paintKit(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    cord(cr, leather, 1.5, onFront(torso, {{-0.9, 0.94}, {0, 0.6}, {1.2, 0.32}}));
    // The second loop sits 0.3 further along and 0.09 lower, following the strap as it slopes down
    // to the hip.
    for (const double along : {0.0, 0.3}) {
        cord(cr, wraps, 0.55, onFront(torso, {{along - 0.2, 0.57 - along * 0.3}, {along, 0.7 - along * 0.3}}));
    }
    const Within hip(cr, torso.pelvis);
    // The two circles overlap slightly, with centres about 3.1 apart and radii adding up to 3.4,
    // and share one inked() call, so they read as a single gourd. The straw cord then covers the
    // neck between them.
    circle(cr, {4.6, -1}, 1.3);
    circle(cr, {5.4, 2}, 2.1);
    inked(cr, lacquer, 0.8);
    line(cr, straw, 0.6, {{3.8, 0.3}, {6, -0.2}});
}

void paintWraps(cairo_t* cr, const Figure& /*figure*/, const Limb& limb) {
    const Within lower(cr, limb.lower);
    // The zigzag is 3.4 long, so it spans 5.4 to 8.8 on a shin and 3 to 6.4 on a forearm.
    const double top = limb.isLeg ? 5.4 : 3;
    polyline(cr, {{-1.6, top}, {1.6, top + 1.2}, {-1.4, top + 2.4}, {1.4, top + 3.4}});
    crease(cr, soot);
}

// Both ends hang from the same root on the head, inside the painted scarf. Different offbeat
// values keep them from rippling in step.
Ornament scarfEnd(double size, double offbeat) {
    return loose(
        Streamer{.paint = scarf,
                 .anchor = Anchor::Head,
                 .root = {4, 5},
                 .strand = {.length = size, .rest = {1, -0.2}, .weight = 0.45, .ripple = 1.4, .offbeat = offbeat},
                 .widths = {2.2, 3, 3, 0.4}});
}

} // namespace

// The leg wraps start at 1.3 under trousers that end at 1.42, so no skin shows between them as the
// leg bends.
Look rogue() {
    return {.build = {.arms = 0.88, .legs = 0.9, .chest = 0.95, .waist = 0.92, .hands = 0.92},
            .skin = rgb(0xe2aa7c),
            .face = {.iris = rgb(0x6aa82a), .eyeHeight = 0.72, .hasMouth = false, .hasEar = false},
            .energy = scarf,
            .attire = {
                .torso = {{.paint = coat, .puff = 0.3}, {.paint = wraps, .from = 0.1, .to = 0.28, .puff = 0.4}},
                .neckline = Neckline{.bottom = 0.45, .trim = highlightOf(coat), .inside = soot},
                .arms = {{.paint = wraps, .from = 1.1}, {.paint = coat, .to = 1.05, .flare = 0.9, .slack = 1}},
                .legs = {{.paint = wraps, .from = 1.3}, {.paint = soot, .to = 1.42, .puff = 0.3, .slack = 0.8}},
                .shoes = soot,
                .soles = straw,
                .onArms = paintWraps,
                .onLegs = paintWraps,
                .ornaments = {scarfEnd(20, 0),
                              scarfEnd(13, 2),
                              loose(Streamer{.paint = shadeOf(coat),
                                             .root = {2, -3},
                                             .strand = {.length = 19, .rest = {1, 0.4}, .offbeat = 1},
                                             .widths = {4, 5.4, 5, 0.3}}),
                              loose(Skirt{.paint = coat, .length = 16, .tatter = 3, .opening = 0.6}),
                              {Depth::Torso, paintKit},
                              onHead(paintScarf),
                              onHead(paintHat)},
            }};
}

} // namespace ember::art::looks
