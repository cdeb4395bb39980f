// A mountain monk: a maroon robe thrown over one shoulder, great beads, a rope belt and wide white trousers.

#include "art/layers/outfit.h"

namespace ember::art::outfits {
namespace {

constexpr Paint robe = rgb(0xa8243c);
constexpr Paint linen = rgb(0xf6ead2);
constexpr Paint binding = rgb(0x342a40);
constexpr Paint rope = rgb(0xf2bc48);
constexpr Paint beads = rgb(0x2fae86);

void paintRobe(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    onShirt(cr, torso,
            {{-1.2, 0.9, corner},
             {-0.7, 1.03, corner},
             {0.1, 0.72},
             {1.5, 0.5, corner},
             {1.5, 0.28, corner},
             {-1.2, 0.28, corner},
             {-1.2, 0.66}});
    inked(cr, robe, 1.2);
    alongShirt(cr, torso, {{-0.65, 1.01}, {0.1, 0.71}, {1.4, 0.5}});
    strap(cr, rope, 0.8);
    alongShirt(cr, torso, {{-0.6, 0.74}, {-0.1, 0.52}, {0.7, 0.38}});
    alongShirt(cr, torso, {{-0.7, 0.54}, {-0.4, 0.42}, {0, 0.35}});
    crease(cr, shadeOf(shadeOf(robe)));
}

void paintRope(cairo_t* cr, const Figure& figure) {
    constexpr int twists = 5;
    for (int twist = twists - 1; twist >= 0; --twist) {
        const Saved saved(cr);
        figure.torso.frameAt(0.2).enter(cr);
        const double x = mix(-3.6, 3.6, twist / (twists - 1.0));
        ellipse(cr, {x, 0.5 - x * x * 0.04}, {1.85, 1.05}, -0.95);
        inked(cr, twist == twists - 1 ? shadeOf(rope) : rope, 0);
    }
}

void paintBeads(cairo_t* cr, const Figure& figure) {
    for (const Vec place : {Vec{-0.85, 1.02}, {1.1, 1.03}, {-0.62, 0.89}, {0.72, 0.92}, {-0.36, 0.78}, {0.4, 0.81}}) {
        stud(cr, figure.torso.onFront(place.x, place.y), 1.1, beads);
    }
    stud(cr, figure.torso.onFront(0, 0.73), 1.35, rope);
}

void paintArmRings(cairo_t* cr, const Figure& /*figure*/, const Limb& arm) {
    for (const double place : {1.5, 1.72}) aroundLimb(cr, arm, place, 2.2);
    strap(cr, tinted(rope, arm), 0.8);
}

void paintBindings(cairo_t* cr, const Figure& /*figure*/, const Limb& leg) {
    paintFolds(cr, leg, linen);
    aroundLimb(cr, leg, 1.62, 1.9, 0.14);
    aroundLimb(cr, leg, 1.76, 1.9, -0.14);
    aroundLimb(cr, leg, 1.8, 1.8, 0.12);
    aroundLimb(cr, leg, 1.92, 1.8, -0.12);
    crease(cr, tinted(linen, leg));
}

} // namespace

Attire monk() {
    return {.torso = {{.paint = linen, .puff = 0.4}, {.paint = robe, .to = 0.34, .puff = 0.5}},
            .neckline = Neckline{.width = 0.35, .bottom = 0.8},
            .arms = {{.paint = binding, .from = 1.32, .puff = 0.3},
                     {.paint = robe, .from = 0.6, .to = 0.88, .puff = 0.8, .flare = 0.3, .slack = 1},
                     {.paint = linen, .to = 0.72, .puff = 0.3, .flare = 0.8, .slack = 1}},
            .legs = {{.paint = binding, .from = 1.3, .puff = 0.3},
                     {.paint = linen, .to = 1.5, .puff = 0.4, .flare = 1.1, .slack = 1}},
            .shoes = binding,
            .soles = rope,
            .onArms = paintArmRings,
            .onLegs = paintBindings,
            .ornaments = {beltTails(rope),
                          loose(Skirt{.paint = robe, .hem = rope, .length = 11, .opening = 0.62}),
                          loose(Apron{.paint = robe, .border = rope, .length = 14}),
                          {Depth::Torso, paintRobe},
                          {Depth::Torso, paintRope},
                          {Depth::Neck, paintBeads}}};
}

} // namespace ember::art::outfits
