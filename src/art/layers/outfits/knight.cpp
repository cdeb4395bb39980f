// A knight: bright plate edged with gold, a blue surcoat with a flame on it, and a scarlet cape.

#include "art/layers/outfit.h"

namespace ember::art::outfits {
namespace {

constexpr Paint steel = rgb(0xc8d6ea);
constexpr Paint shine = rgb(0xffffff);
constexpr Paint mail = rgb(0x4a5270);
constexpr Paint surcoat = rgb(0x2a56c8);
constexpr Paint cape = rgb(0xd02c3c);
constexpr Paint gilt = theme::gold;
constexpr Paint belt = rgb(0x6a3c28);

void paintSurcoat(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    onShirt(cr, torso,
            {{-0.68, 0.95, corner},
             {0.62, 0.95, corner},
             {0.6, 0.62},
             {0.5, 0.29, corner},
             {-0.5, 0.29, corner},
             {-0.64, 0.62}});
    use(cr, surcoat);
    cairo_fill_preserve(cr);
    strap(cr, gilt, 0.5);
    onShirt(cr, torso,
            {{0, 0.42},
             {-0.26, 0.51},
             {-0.22, 0.66, corner},
             {-0.1, 0.6, corner},
             {0.03, 0.8, corner},
             {0.12, 0.64, corner},
             {0.22, 0.7, corner},
             {0.26, 0.51}});
    fill(cr, gilt);
    onShirt(cr, torso, {{0, 0.45}, {-0.1, 0.5}, {0.01, 0.6, corner}, {0.11, 0.5}});
    fill(cr, theme::ember);
    stud(cr, torso.onFront(0, 0.17), 1.2, gilt);
}

void paintGorget(cairo_t* cr, const Figure& /*figure*/) {
    contour(cr, {{-2.9, -4.6, corner},
                 {0, -3.7},
                 {3.2, -5.2, corner},
                 {4.2, -2.6, corner},
                 {-0.7, -0.7},
                 {-3.8, -2.4, corner}});
    inked(cr, steel, 0.8);
    curve(cr, {{-3.5, -2.5}, {-0.7, -1.1}, {3.9, -2.7}});
    stroke(cr, gilt, 0.6);
}

void paintShine(cairo_t* cr, const Limb& limb, double from, double to) {
    polyline(cr, {limb.at(from) - limb.lower.x * 1.1, limb.at(to) - limb.lower.x * 0.8});
    stroke(cr, shine, 0.5);
}

void paintPauldron(cairo_t* cr, const Figure& /*figure*/, const Limb& arm) {
    paintShine(cr, arm, 1.35, 1.75);
    arm.upper.enter(cr);
    contour(cr, {{-3.2, 1, corner}, {3.2, 1, corner}, {3.3, 3.8, corner}, {0, 4.8}, {-3.3, 3.8, corner}});
    inked(cr, tinted(mix(steel, mail, 0.25), arm), 0);
    contour(cr, {{0, -3.6}, {3.2, -2}, {4.2, 1.8, corner}, {0, 2.8}, {-4.2, 1.8, corner}, {-3.2, -2}});
    inked(cr, tinted(steel, arm), 1.2);
    curve(cr, {{-3.7, 1.5}, {0, 2.35}, {3.7, 1.5}});
    stroke(cr, tinted(gilt, arm), 0.85);
    ellipse(cr, {-1.2, -1.5}, {1.3, 0.55}, -0.6);
    fill(cr, shine);
}

void paintKneeCop(cairo_t* cr, const Figure& /*figure*/, const Limb& leg) {
    paintShine(cr, leg, 1.4, 1.8);
    leg.lower.enter(cr);
    contour(cr, {{-0.6, -3, corner}, {2, -0.4}, {-0.5, 3, corner}, {-3.1, -0.2}});
    inked(cr, tinted(gilt, leg), 0.8);
}

} // namespace

Attire knight() {
    return {
        .torso = {{.paint = steel, .puff = 0.55}, {.paint = belt, .from = 0.09, .to = 0.28, .puff = 0.65}},
        .arms = {{.paint = mail, .to = 1.3, .puff = 0.2}, {.paint = steel, .from = 1.15, .puff = 0.85, .flare = -0.5}},
        .legs = {{.paint = mail, .to = 1.2, .puff = 0.3, .slack = 0.4},
                 {.paint = steel, .from = 0.3, .to = 0.9, .puff = 0.5, .slack = 0.3},
                 {.paint = steel, .from = 1.08, .puff = 0.5, .slack = 0.3}},
        .gloves = steel,
        .shoes = steel,
        .soles = mail,
        .onArms = paintPauldron,
        .onLegs = paintKneeCop,
        .ornaments = {loose(Cape{.paint = cape, .hem = gilt, .length = 27}),
                      beltTails(surcoat),
                      loose(Apron{.paint = surcoat, .border = gilt, .length = 12, .width = 5.6}),
                      {Depth::Torso, paintSurcoat},
                      onChest(paintGorget, Depth::Neck)}};
}

} // namespace ember::art::outfits
