// An aviator: a fleece-lined flying jacket, a long white scarf, goggles, breeches and tall black boots.

#include "art/layers/outfit.h"

namespace ember::art::looks::outfits {
namespace {

constexpr Paint jacket = rgb(0xb8622a);
constexpr Paint fleece = rgb(0xf8e6bc);
constexpr Paint scarf = rgb(0xf8f8ff);
constexpr Paint jersey = rgb(0x2c3c64);
constexpr Paint breeches = rgb(0x8fa27c);
constexpr Paint boots = rgb(0x463848);
constexpr Paint gloves = rgb(0x7c5648);
constexpr Paint brass = rgb(0xf0c050);
constexpr Paint glass = rgb(0x74dcf4);

void paintJacket(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    // Kept in a variable so that the jersey and the brass teeth along its edge use the same
    // outline. It stops at 0.25, inside the fleece band at the waist.
    const Knots opening = onFront(torso, mirrored({{0.4, 0.98, corner}, {0.2, 0.6}, {0.24, 0.25, corner}}));
    inlay(cr, jersey, opening);
    stitch(cr, brass, {opening});
    stitch(cr, theme::ink, {onFront(torso, {{0.5, 0.52}, {0.8, 0.42}}), onFront(torso, {{-0.5, 0.52}, {-0.8, 0.42}})});
    stud(cr, brass, torso.onFront(0, 0.14), 0.9);
}

// Builds up from the neck outwards in the chest's coordinates: the two halves of the fleece in one
// path with one inking, then the scarf between them, and the goggles over everything.
void paintCollar(cairo_t* cr, const Figure& /*figure*/) {
    constexpr double nap = 0.4;
    contour(cr, tufted({{-5, -4.4}, {-2.4, -5}, {-1.6, -2}, {-2.4, 1.4}, {-4.3, 0.2}, {-5.4, -2}}, nap));
    contour(cr, tufted({{2.6, -5.6}, {5, -6}, {6, -3.8}, {5.2, -1.6}, {3.4, 0.2}, {1, 1.6}, {0.6, -2}}, nap));
    inked(cr, fleece, 0.7);
    inlay(cr, scarf, {{-2.6, -4.4}, {-2.6, -2.2}, {-0.6, -1.1}, {2.4, -2.2}, {3.1, -4.8}, {0.2, -3.7}});
    stitch(cr, shadeOf(scarf), {{{-2.2, -3.2}, {0, -2.6}, {2.5, -3.8}}});
    // The centres are 2.7 apart, twice the radius of 1.35, so the two brass rims just meet.
    for (const Vec lens : {Vec{-2.1, -0.5}, {0.6, -0.4}}) circle(cr, lens, 1.35);
    inked(cr, brass, 0);
    // Repeats the centres above, and the two lists have to agree. A stud of 0.75 on a disc of 1.35
    // leaves a rim about 0.6 wide.
    for (const Vec lens : {Vec{-2.1, -0.5}, {0.6, -0.4}}) stud(cr, glass, lens, 0.75);
}

/// A gold wing on the sleeve.
void paintBadge(cairo_t* cr, const Figure& /*figure*/, const Limb& arm) {
    // Comes before the early return so that both sleeves get folds, and before the frame is
    // entered because the folds are placed in the figure's coordinates.
    paintFolds(cr, arm, jacket);
    if (!arm.isNear) return;
    arm.upper.enter(cr);
    inlay(cr, jersey, {{-1.6, 0.2, corner}, {1.6, 0.2, corner}, {1.4, 2.6}, {0, 3.9, corner}, {-1.4, 2.6}});
    patch(cr, brass, sharp(mirrored({{0, 1.7}, {1.2, 0.7}, {0.9, 2}, {0, 3}})));
}

void paintLegStraps(cairo_t* cr, const Figure& /*figure*/, const Limb& leg) {
    paintFolds(cr, leg, breeches);
    // The negative slant puts the strap's back end higher, at 0.32 against 0.42 in front. The
    // radius of 3.6 is for the wide breeches on the thigh; the boot straps below need only 1.9.
    cord(cr, tinted(jacket, leg), 0.8, hoopOn(leg, 0.42, 3.6, -0.1));
    stitch(cr, tinted(brass, leg), {hoopOn(leg, 1.72, 1.9), hoopOn(leg, 1.84, 1.9)});
}

// The scarf's two ends share a root on the chest and differ in length, direction and offbeat. With
// offbeats of 2 and 0 they ripple apart instead of moving as one band. A negative y in `rest`
// lifts the longer end as it trails.
Ornament scarfEnd(double length, Vec rest, double offbeat) {
    const Strand strand{
        .length = length, .rest = rest, .stiffness = 0.7, .weight = 0.6, .ripple = 1.3, .offbeat = offbeat};
    return loose(Streamer{
        .paint = scarf, .anchor = Anchor::Chest, .root = {3, -4}, .strand = strand, .widths = {2, 2.8, 3.2, 2.8}});
}

} // namespace

Attire pilot() {
    return {.torso = {{.paint = boots, .from = 0.08, .to = 0.3, .puff = 0.45},
                      {.paint = jacket, .from = 0.3, .puff = 0.6, .slack = 0.5},
                      {.paint = fleece, .from = 0.25, .to = 0.35, .puff = 0.9, .slack = 0.4}},
            .arms = {{.paint = jacket, .puff = 0.4, .slack = 0.7},
                     {.paint = fleece, .from = 1.68, .to = 1.95, .puff = 0.6, .slack = 0.8}},
            .legs = {{.paint = breeches, .to = 1.4, .puff = 0.9, .flare = -0.6, .slack = 0.6},
                     {.paint = boots, .from = 1.3, .puff = 0.4, .slack = 0.3},
                     {.paint = fleece, .from = 1.22, .to = 1.4, .puff = 0.35, .slack = 1}},
            .gloves = gloves,
            .shoes = boots,
            .soles = jacket,
            .onArms = paintBadge,
            .onLegs = paintLegStraps,
            .ornaments = {beltTails(gloves),
                          scarfEnd(14, {1, 0.1}, 2),
                          scarfEnd(21, {1, -0.35}, 0),
                          {Depth::Torso, paintJacket},
                          onChest(paintCollar, Depth::Neck)}};
}

} // namespace ember::art::looks::outfits
