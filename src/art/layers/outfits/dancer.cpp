// A festival dancer: an open vest, a collar of gold, coins at the hips, billowing silk and a ribbon on each wrist.

#include "art/fighters/cast.h"

#include "art/layers/outfit.h"

namespace ember::art::outfits {
namespace {

constexpr Paint silk = rgb(0x8e3cd0);
constexpr Paint vest = rgb(0xe0348c);
constexpr Paint ribbon = rgb(0x48e4d4);
constexpr Paint gilt = theme::gold;

void paintChest(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    const Paint skin = lookOf("Base").skin;
    onShirt(cr, torso,
            {{-0.5, 1.02, corner},
             {0.5, 1.02, corner},
             {0.36, 0.7},
             {0.62, 0.44, corner},
             {-0.62, 0.44, corner},
             {-0.36, 0.7}});
    fill(cr, skin);
    alongShirt(cr, torso, {{-0.34, 0.62}, {-0.14, 0.6}, {0, 0.66, corner}, {0.14, 0.6}, {0.34, 0.62}});
    alongShirt(cr, torso, {{0, 0.55}, {0, 0.36}});
    alongShirt(cr, torso, {{-0.2, 0.45}, {0, 0.47}, {0.2, 0.45}});
    crease(cr, shadeOf(skin));
    for (const double side : {-1.0, 1.0}) {
        alongShirt(cr, torso, {{side * 0.55, 1}, {side * 0.4, 0.7}, {side * 0.62, 0.5}, {side * 1.7, 0.48}});
    }
    strap(cr, gilt, 0.65);
}

void paintCoins(cairo_t* cr, const Figure& figure) {
    const Vec jingle = sway(figure, {}) * 0.3;
    for (const double across : {-0.9, -0.45, 0.0, 0.45, 0.9}) {
        circle(cr, figure.torso.at(across, 0.01 + 0.04 * across * across) + jingle, 0.7);
    }
    inked(cr, gilt, 0);
    stud(cr, figure.torso.onFront(0, 0.18), 1.1, vest);
}

void paintCollar(cairo_t* cr, const Figure& /*figure*/) {
    contour(cr, {{-2.5, -4, corner},
                 {-0.2, -2.8},
                 {2.6, -4.4, corner},
                 {4, -3, corner},
                 {2.2, -0.8},
                 {-0.6, 0.1},
                 {-2.8, -1.2},
                 {-3.7, -2.8, corner}});
    inked(cr, gilt, 0.5);
    curve(cr, {{-2.9, -3}, {-0.4, -1.4}, {3.1, -3.3}});
    stroke(cr, ribbon, 0.6);
    stud(cr, {-0.6, -0.2}, 0.7, ribbon);
}

void paintRibbonAndBangle(cairo_t* cr, const Figure& figure, const Limb& arm) {
    const Strand strand{.length = 16,
                        .rest = {0.4, 1},
                        .stiffness = 0.3,
                        .weight = 0.7,
                        .ripple = 1.7,
                        .offbeat = arm.isNear ? 0 : 2.0};
    paintRibbon(cr, pathOf(strand, figure, arm.at(1.65)), std::array{0.8, 1.5, 2.2, 1.8, 0.2}, tinted(ribbon, arm));
    aroundLimb(cr, arm, 0.5, 2.3);
    aroundLimb(cr, arm, 1.65, 2);
    strap(cr, tinted(gilt, arm), 0.7);
}

/// The silk's long pleats, and the curled toe of a slipper.
void paintPleats(cairo_t* cr, const Figure& /*figure*/, const Limb& leg) {
    for (const double aside : {-1.9, 0.2}) {
        curve(cr, {leg.at(0.35) + leg.upper.x * (aside * 0.6), leg.at(0.7) + leg.upper.x * aside,
                   leg.at(0.95) + leg.upper.x * aside});
        curve(cr, {leg.at(1.15) + leg.lower.x * aside, leg.at(1.4) + leg.lower.x * (aside * 1.2),
                   leg.at(1.62) + leg.lower.x * aside});
    }
    crease(cr, highlightOf(silk));
    leg.end.enter(cr);
    contour(cr, {{-4.4, 0.9, corner}, {-5.9, 0.5}, {-6.2, -0.9, corner}, {-7, 0.9}, {-5.4, 2.5, corner}});
    inked(cr, tinted(gilt, leg), 0);
}

} // namespace

Attire dancer() {
    return {.torso = {{.paint = lookOf("Base").skin, .to = 0.6, .puff = 0.15},
                      {.paint = vest, .from = 0.48, .puff = 0.4},
                      {.paint = ribbon, .from = 0.07, .to = 0.29, .puff = 0.7, .flare = -0.3}},
            .arms = {{.paint = vest, .from = 1.36, .puff = 0.25}},
            .legs = {{.paint = gilt, .from = 1.6, .puff = 0.3},
                     {.paint = silk, .from = 1.5, .to = 1.85, .puff = 1.7, .flare = -2.2, .slack = 1},
                     {.paint = silk, .to = 1.62, .puff = 0.4, .flare = 1.2, .slack = 1}},
            .shoes = vest,
            .soles = gilt,
            .onArms = paintRibbonAndBangle,
            .onLegs = paintPleats,
            .ornaments = {beltTails(ribbon),
                          {Depth::Torso, paintChest},
                          {Depth::Torso, paintCoins},
                          onChest(paintCollar, Depth::Neck)}};
}

} // namespace ember::art::outfits
