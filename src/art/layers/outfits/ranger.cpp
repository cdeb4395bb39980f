// A forest ranger: a leaf-cut cloak with its hood down, a laced jerkin, tall boots and a quiver.

#include "art/layers/outfit.h"

namespace ember::art::looks::outfits {
namespace {

constexpr Paint cloak = rgb(0x2c8552);
constexpr Paint shirt = rgb(0xd9d2a4);
constexpr Paint jerkin = rgb(0x9a5c30);
constexpr Paint leather = rgb(0x5c3626);
constexpr Paint breeches = rgb(0x35484a);
constexpr Paint brass = rgb(0xf0c050);
constexpr Paint fletching = rgb(0xe8443c);

void paintQuiver(cairo_t* cr, const Figure& /*figure*/) {
    // One list places both the shafts and their feathers, so each arrow stays in one piece when a
    // nock is moved.
    constexpr std::array<Vec, 3> nocks{{{-1.9, -8.4}, {2.1, -8}, {0.1, -9.6}}};
    // The shift comes before the turn, so the quiver leans about its own middle behind the
    // shoulder. The angle is in radians, about 36 degrees, and turns clockwise on screen because y
    // runs downwards.
    cairo_translate(cr, 6.4, -1);
    cairo_rotate(cr, 0.62);
    // Halving x at the lower end fans the arrows out: the nock at -1.9 has its shaft start at
    // -0.95. They start at -3, below the quiver's mouth at -4.4, and the leather painted later
    // hides those ends.
    for (const Vec nock : nocks) polyline(cr, {{nock.x * 0.5, -3}, nock});
    stroke(cr, theme::ink, 0.8);
    for (const Vec nock : nocks) {
        polygon(cr, {nock + Vec{0, 0.5}, nock + Vec{0.7, -0.2}, nock + Vec{0.6, 2}, nock + Vec{0, 2.9},
                     nock + Vec{-0.6, 2}, nock + Vec{-0.7, -0.2}});
    }
    inked(cr, fletching, 0);
    solid(cr, leather, sharp({{-2, -4.4}, {2, -4.4}, {1.6, 8}, {-1.6, 8}}));
    rectangle(cr, {-2, -4.4, 2, -3.2});
    fill(cr, brass);
}

// Laces and strap are placed on the torso's front, and pouch and buckle in the belt's frame, so
// the first group has to be finished before the frame is entered.
void paintJerkin(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    stitch(cr, theme::ink, {onFront(torso, {{0, 0.85}, {0, 0.55}, {0, 0.3}})});
    stitch(cr, shirt, {onFront(torso, sharp({{-0.16, 0.52}, {0.16, 0.46}, {-0.16, 0.41}, {0.16, 0.35}}))});
    // The strap crosses the middle between 0.6 and 0.69, over the jerkin's seam, which is why it
    // follows the stitching. It also clears the lacing, which reaches only to 0.52. The stud at
    // 0.65 sits within its width.
    inlay(cr, leather,
          onFront(
              torso,
              {{0.8, 0.98, corner}, {1, 0.88, corner}, {0.1, 0.6}, {-1, 0.37, corner}, {-1, 0.48, corner}, {0, 0.69}}));
    stud(cr, brass, torso.onFront(0.05, 0.65), 0.6);

    torso.frameAt(0.2).enter(cr);
    inlay(cr, jerkin, {{1.6, -0.6, corner}, {4.6, -0.6, corner}, {4.4, 2.6}, {1.8, 2.6}});
    stitch(cr, theme::ink, {{{1.6, 0.6}, {3.1, 1.4}, {4.6, 0.6}}});
    // Slides the buckle with the turn of the body: its centre is at -2.6 when the turn is 0 and at
    // -0.8 when it is 1.
    rectangle(cr, Box::around({-2.6 + 1.8 * torso.turn, 0.3}, {2, 2}));
    stroke(cr, brass, 0.6);
}

void paintHood(cairo_t* cr, const Figure& /*figure*/) {
    // The empty hood goes down first in a darker green, so that the cowl laid over it covers the
    // edge nearest the neck. The clasp follows because it sits on the cowl.
    solid(cr, shadeOf(cloak), {{2, -5.6}, {5.4, -6.4}, {8.6, -2.6, corner}, {5, -1.6}, {2, -2}});
    paintCowl(cr, cloak);
    inlay(cr, brass, {{-2.4, 1, corner}, {-2.2, -0.9}, {-0.2, -1.6, corner}, {-0.4, 0.3}});
    stitch(cr, leather, {{{-2.2, 0.8}, {-0.8, -0.9}}});
}

/// A mantle of three leaves on the shoulder, and the bracer's laces.
void paintLeaves(cairo_t* cr, const Figure& figure, const Limb& arm) {
    // The laces are measured along the arm, so they are drawn before the shoulder's frame takes
    // over. Both lie on the bracer, which starts at 1.28.
    stitch(cr, brass, {hoopOn(arm, 1.5, 1.9), hoopOn(arm, 1.72, 1.9)});
    shoulderOf(figure, arm).enter(cr);
    // Nudges the far mantle along the shoulder's own axis, which is why it comes after the frame
    // is entered.
    if (!arm.isNear) cairo_translate(cr, 0.4, 0);
    solid(cr, tinted(cloak, arm),
          {{0, -3.1},
           {3, -1.8},
           {5.2, 2, corner},
           {2.4, 1.4, corner},
           {1.6, 4.2, corner},
           {-0.6, 1.8, corner},
           {-2.6, 3, corner},
           {-2.7, -1.5}});
    // Shares the corners {5.2, 2}, {2.4, 1.4} and {1.6, 4.2} with the mantle's outline, so the
    // shadow ends exactly at the leaf tips. Change them in both places.
    patch(cr, shadeOf(cloak), sharp({{1.4, -1.2}, {5.2, 2}, {2.4, 1.4}, {1.6, 4.2}, {0.6, -0.2}, {2, 0.6}}));
    stitch(cr, highlightOf(cloak), {{{-1.9, 1.6}, {-1.6, -0.8}, {0, -2.2}}});
}

} // namespace

// The jerkin-coloured band on the leg, from 1.12 to 1.38, is the boot's turned-down top and hides
// both the boot's edge at 1.2 and the end of the breeches at 1.3. The bracer starts at 1.28 and
// the sleeve runs on to 1.4 beneath it. The quiver is given Depth::Behind, while the hood is drawn
// at the neck.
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

} // namespace ember::art::looks::outfits
