// A forest ranger: a leaf-cut cloak with its hood down, a laced jerkin, tall boots and a quiver.

#include "art/layers/outfit.h"

namespace ember::art::outfits {
namespace {

constexpr Paint cloak = rgb(0x2c8552);
constexpr Paint shirt = rgb(0xd9d2a4);
constexpr Paint jerkin = rgb(0x9a5c30);
constexpr Paint leather = rgb(0x5c3626);
constexpr Paint breeches = rgb(0x35484a);
constexpr Paint brass = rgb(0xf0c050);
constexpr Paint fletching = rgb(0xe8443c);

void paintQuiver(cairo_t* cr, const Figure& /*figure*/) {
    cairo_translate(cr, 6.4, -1);
    cairo_rotate(cr, 0.62);
    for (const Vec nock : {Vec{-1.5, -8.4}, {1.7, -8}, {0.1, -9.4}}) {
        polyline(cr, {{nock.x * 0.5, -3}, nock});
        strap(cr, shirt, 0.35);
        polygon(cr, {nock + Vec{0, 0.5}, nock + Vec{0.8, -0.2}, nock + Vec{0.7, 2}, nock + Vec{0, 2.9},
                     nock + Vec{-0.7, 2}, nock + Vec{-0.8, -0.2}});
        inked(cr, fletching, 0);
    }
    rectangle(cr, {-1.8, -4, 1.8, 8}, 0.8);
    inked(cr, leather, 0);
    rectangle(cr, {-2.1, -4.4, 2.1, -3}, 0.4);
    inked(cr, brass, 0);
}

void paintJerkin(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    alongShirt(cr, torso, {{0, 0.85}, {0, 0.55}, {0, 0.3}});
    crease(cr);
    alongShirt(cr, torso, {{-0.16, 0.52, corner}, {0.16, 0.46, corner}, {-0.16, 0.41, corner}, {0.16, 0.35}});
    crease(cr, shirt);
    alongShirt(cr, torso, {{0.9, 0.94}, {0.1, 0.66}, {-1, 0.42}});
    strap(cr, leather, 1.4);
    stud(cr, torso.onFront(0.1, 0.66), 0.6, brass);

    torso.frameAt(0.2).enter(cr);
    rectangle(cr, {1.6, -0.6, 4.6, 3}, 0.8);
    inked(cr, jerkin, 0);
    curve(cr, {{1.6, 0.6}, {3.1, 1.4}, {4.6, 0.6}});
    crease(cr);
    rectangle(cr, Box::around({-2.6 + 1.8 * torso.turn, 0.3}, {2, 2}), 0.4);
    strap(cr, brass, 0.5);
}

void paintHood(cairo_t* cr, const Figure& /*figure*/) {
    contour(cr, {{2, -5.6}, {5.4, -6.4}, {8.6, -2.6, corner}, {5, -1.6}, {2, -2}});
    inked(cr, shadeOf(cloak), 0);
    paintCowl(cr, cloak);
    contour(cr, {{-2.4, 1, corner}, {-2.2, -0.9}, {-0.2, -1.6, corner}, {-0.4, 0.3}});
    inked(cr, brass, 0);
}

/// A mantle of three leaves on the shoulder, and the bracer's laces.
void paintLeaves(cairo_t* cr, const Figure& /*figure*/, const Limb& arm) {
    for (const double place : {1.5, 1.72}) aroundLimb(cr, arm, place, 1.9);
    crease(cr, brass);
    arm.upper.enter(cr);
    contour(cr, {{0, -3.1},
                 {2.9, -1.5},
                 {3.7, 3.4, corner},
                 {1.5, 2, corner},
                 {0, 4.4, corner},
                 {-1.5, 2, corner},
                 {-3.7, 3.4, corner},
                 {-2.9, -1.5}});
    inked(cr, tinted(cloak, arm), 0.9);
    polyline(cr, {{0, 2.8}, {0, -0.6}});
    crease(cr, highlightOf(cloak));
}

} // namespace

Attire ranger() {
    return {.torso = {{.paint = jerkin, .puff = 0.4}, {.paint = leather, .from = 0.09, .to = 0.28, .puff = 0.6}},
            .arms = {{.paint = shirt, .to = 1.4, .puff = 0.2, .slack = 0.7},
                     {.paint = leather, .from = 1.28, .puff = 0.6, .flare = -0.3}},
            .legs = {{.paint = breeches, .to = 1.3, .puff = 0.3, .slack = 0.4},
                     {.paint = leather, .from = 1.2, .puff = 0.4, .slack = 0.3},
                     {.paint = jerkin, .from = 1.12, .to = 1.38, .puff = 0.3, .flare = 0.4, .slack = 1}},
            .shoes = leather,
            .soles = shadeOf(shadeOf(leather)),
            .onArms = paintLeaves,
            .ornaments = {loose(Cape{.paint = shadeOf(cloak), .hem = cloak, .length = 23, .tatter = 3}),
                          beltTails(leather),
                          onChest(paintQuiver, Depth::Behind),
                          loose(Skirt{.paint = cloak, .length = 8.5, .tatter = 2.2}),
                          {Depth::Torso, paintJerkin},
                          onChest(paintHood, Depth::Neck)}};
}

} // namespace ember::art::outfits
