// A desert nomad: a woven poncho over a long, ragged indigo coat, with a rust-red scarf and a water gourd.

#include "art/layers/outfit.h"

namespace ember::art::looks::outfits {
namespace {

constexpr Paint coat = rgb(0x34428e);
constexpr Paint sand = rgb(0xecc98c);
constexpr Paint rust = rgb(0xcc4a2c);
constexpr Paint turquoise = rgb(0x22a8a4);
constexpr Paint trousers = rgb(0x4a3a44);
constexpr Paint hide = rgb(0x8c5c3a);

void paintGourd(cairo_t* cr, const Figure& figure) {
    figure.torso.frameAt(0.15).enter(cr);
    cairo_translate(cr, 2.6, 0);
    cairo_rotate(cr, -0.2 * sway(figure, figure.torso.pelvis).x);
    circle(cr, {0, 1.9}, 1.1);
    circle(cr, {0, 4.2}, 1.8);
    inked(cr, rgb(0xf0a83c), isCloseUp(cr) ? 0.7 : 0);
    polyline(cr, {{-0.9, 2.7}, {0.9, 2.7}});
    stroke(cr, rust, 0.55);
}

void paintPoncho(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    const Vec flutter = sway(figure, {}) * 0.35;
    const Vec front = torso.at(-1.3, 0.62) + flutter;
    const Vec point = torso.onFront(0, 0.26) + flutter;
    const Vec back = torso.at(1.35, 0.6) + flutter;
    const Vec up = torso.chest.y * -1;

    constexpr int tassels = 5;
    for (const Vec side : {front, back}) {
        for (int i = 0; i < tassels; ++i) {
            const Vec root = mix(point, side, static_cast<double>(i) / tassels + 0.05);
            polyline(cr, {root, root - up * 1.5 + flutter});
        }
    }
    stroke(cr, theme::cream, 0.55);
    contour(cr, {{torso.at(-1.2, 1.04), corner},
                 torso.at(-1.15, 0.88),
                 {front, corner},
                 {point, corner},
                 {back, corner},
                 torso.at(1.15, 0.88),
                 {torso.at(1.2, 1.05), corner}});
    inked(cr, sand, 1.4);

    const auto stripe = [&](double rise, Paint paint, double width) {
        polyline(cr, {mix(front, point, 0.1) + up * rise, point + up * rise, mix(back, point, 0.1) + up * rise});
        stroke(cr, paint, width);
    };
    stripe(1.2, rust, 0.7);
    stripe(3, turquoise, 1.4);
    for (const Vec side : {front, back}) {
        for (const double t : {0.0, 0.25, 0.5, 0.75}) {
            const Vec at = mix(point, side, t) + up * 3;
            polygon(cr, {at + up * 0.7, at + across(up) * 0.55, at - up * 0.7, at - across(up) * 0.55});
        }
    }
    fill(cr, theme::cream);
}

void paintWrapping(cairo_t* cr, const Figure& /*figure*/, const Limb& limb) {
    stitch(cr, hide, {around(limb, 1.52, 1.9, 0.1), around(limb, 1.66, 1.9, 0.1), around(limb, 1.8, 1.9, 0.1)});
}

} // namespace

Attire nomad() {
    return {
        .torso = {{.paint = coat, .puff = 0.3}, {.paint = rust, .from = 0.09, .to = 0.3, .puff = 0.55}},
        .arms = {{.paint = sand, .from = 1.2, .puff = 0.25},
                 {.paint = coat, .to = 1.35, .puff = 0.2, .flare = 0.6, .slack = 1},
                 {.paint = rust, .from = 0.4, .to = 0.62, .puff = 1.1, .flare = 0.3, .slack = 1},
                 {.paint = sand, .to = 0.5, .puff = 0.4, .flare = 0.9, .slack = 1}},
        .legs = {{.paint = sand, .from = 1.3, .puff = 0.3}, {.paint = trousers, .to = 1.45, .puff = 0.3, .slack = 0.8}},
        .shoes = hide,
        .soles = trousers,
        .onArms = paintWrapping,
        .onLegs = paintWrapping,
        .ornaments = {loose(Cape{.paint = sand, .hem = turquoise, .length = 21, .tatter = 1.2}),
                      beltTails(rust),
                      loose(Skirt{.paint = coat, .hem = rust, .length = 17, .tatter = 2, .opening = 0.3}),
                      {Depth::Torso, paintGourd},
                      {Depth::Torso, paintPoncho},
                      onChest([](cairo_t* cr, const Figure& /*figure*/) { paintCowl(cr, rust); }, Depth::Neck)}};
}

} // namespace ember::art::looks::outfits
