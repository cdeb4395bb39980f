// An aviator: a fleece-lined flying jacket, a long white scarf, goggles, breeches and tall black boots.

#include "art/layers/outfit.h"

namespace ember::art::outfits {
namespace {

constexpr Paint jacket = rgb(0xb8622a);
constexpr Paint fleece = rgb(0xf8e6bc);
constexpr Paint scarf = rgb(0xf8f8ff);
constexpr Paint jersey = rgb(0x2c3c64);
constexpr Paint breeches = rgb(0x8fa27c);
constexpr Paint boots = rgb(0x3a2e3a);
constexpr Paint brass = rgb(0xf0c050);
constexpr Paint glass = rgb(0x74dcf4);

void paintJacket(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    onShirt(cr, torso,
            {{-0.4, 0.98, corner},
             {0.4, 0.98, corner},
             {0.2, 0.6},
             {0.24, 0.27, corner},
             {-0.24, 0.27, corner},
             {-0.2, 0.6}});
    use(cr, jersey);
    cairo_fill_preserve(cr);
    strap(cr, brass, 0.3);
    alongShirt(cr, torso, {{0.5, 0.5}, {0.8, 0.41}});
    alongShirt(cr, torso, {{-0.5, 0.5}, {-0.8, 0.41}});
    crease(cr);
    rectangle(cr, Box::around(torso.onFront(0, 0.15), {2.2, 1.6}), 0.4);
    inked(cr, brass, 0);
}

void paintCollar(cairo_t* cr, const Figure& /*figure*/) {
    contour(cr,
            {{-2.4, -5}, {-5.2, -4.4}, {-5.8, -2}, {-4.6, -0.9, corner}, {-4.4, 0.8}, {-2.4, 1.8, corner}, {-1.6, -2}});
    contour(cr, {{0.6, -2},
                 {0.9, 2, corner},
                 {3.2, 1},
                 {3.8, -0.8, corner},
                 {5.8, -1.8},
                 {6.2, -4.4},
                 {4.6, -6.4},
                 {2.6, -5.6}});
    inked(cr, fleece, 0.7);
    contour(cr, {{-2.6, -4.4}, {-2.6, -2.2}, {-0.6, -1.1}, {2.4, -2.2}, {3.1, -4.8}, {0.2, -3.7}});
    inked(cr, scarf, 0.6);
    for (const Vec lens : {Vec{-2.1, -0.5}, {0.6, -0.4}}) {
        circle(cr, lens, 1.35);
        inked(cr, brass, 0);
        stud(cr, lens, 0.75, glass);
    }
}

/// A squadron's roundel on the shoulder.
void paintRoundel(cairo_t* cr, const Figure& /*figure*/, const Limb& arm) {
    paintFolds(cr, arm, jacket);
    if (!arm.isNear) return;
    circle(cr, arm.at(0.2), 1.6);
    fill(cr, jersey);
    circle(cr, arm.at(0.2), 1.1);
    fill(cr, scarf);
    circle(cr, arm.at(0.2), 0.6);
    fill(cr, theme::crimson);
}

void paintLegStraps(cairo_t* cr, const Figure& /*figure*/, const Limb& leg) {
    paintFolds(cr, leg, breeches);
    aroundLimb(cr, leg, 0.42, 3.6, -0.1);
    strap(cr, tinted(jacket, leg), 0.8);
    aroundLimb(cr, leg, 1.8, 2);
    stroke(cr, tinted(brass, leg), 0.45);
}

Ornament scarfEnd(double length, Vec rest, double offbeat) {
    return loose(Streamer{
        .paint = scarf,
        .anchor = Anchor::Chest,
        .root = {3, -4},
        .strand = {.length = length, .rest = rest, .stiffness = 0.8, .weight = 0.45, .ripple = 1.3, .offbeat = offbeat},
        .widths = {2, 2.8, 3.2, 2.8}});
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
            .gloves = boots,
            .shoes = boots,
            .soles = jacket,
            .onArms = paintRoundel,
            .onLegs = paintLegStraps,
            .ornaments = {beltTails(boots),
                          scarfEnd(14, {1, 0.1}, 2),
                          scarfEnd(21, {1, -0.35}, 0),
                          {Depth::Torso, paintJacket},
                          onChest(paintCollar, Depth::Neck)}};
}

} // namespace ember::art::outfits
