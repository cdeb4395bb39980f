// A knight: bright plate edged with gold, a blue surcoat with a flame on it, and a scarlet cape.

#include "art/layers/outfit.h"

namespace ember::art::looks::outfits {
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
    // The same knots serve for the cloth and for its gold edge, which keeps the two aligned. The
    // panel ends at 0.29, just above the belt's top at 0.28; below the belt the apron in knight()
    // carries on in the same blue.
    const Knots panel = onFront(torso, mirrored({{0.64, 0.95, corner}, {0.62, 0.62}, {0.5, 0.29, corner}}));
    patch(cr, surcoat, panel);
    cord(cr, gilt, 0.5, panel);
    patch(cr, gilt,
          onFront(torso, {{0, 0.42},
                          {-0.26, 0.51},
                          {-0.22, 0.66, corner},
                          {-0.1, 0.6, corner},
                          {0.03, 0.8, corner},
                          {0.12, 0.64, corner},
                          {0.22, 0.7, corner},
                          {0.26, 0.51}}));
    // The inner flame, from 0.45 to 0.6, lies inside the gold one, from 0.42 to 0.8, and has to
    // follow it or be covered.
    patch(cr, theme::ember, onFront(torso, {{0, 0.45}, {-0.1, 0.5}, {0.01, 0.6, corner}, {0.11, 0.5}}));
    stud(cr, gilt, torso.onFront(0, 0.17), 1.2);
}

// Drawn in the chest's coordinates, which onChest sets up in knight(). The shadow reuses the
// plate's two right-hand corners, {3.2, -5.2} and {4.2, -2.6}, so a change to either has to be
// made in both.
void paintGorget(cairo_t* cr, const Figure& /*figure*/) {
    solid(cr, steel,
          {{-2.9, -4.6, corner},
           {0, -3.7},
           {3.2, -5.2, corner},
           {4.2, -2.6, corner},
           {-0.7, -0.7},
           {-3.8, -2.4, corner}});
    patch(cr, shadeOf(steel), sharp({{1.4, -4.2}, {3.2, -5.2}, {4.2, -2.6}, {1.8, -1.5}}));
    line(cr, gilt, 0.6, {{-3.5, -2.5}, {-0.7, -1.1}, {3.9, -2.7}});
}

/// A streak of light down the front of a greave or a vambrace.
void paintShine(cairo_t* cr, const Limb& limb) {
    // The lower bone's axis is right for both places used, 1.35 and 1.88. Callers run this before
    // they enter another frame, since limb.at gives points in the figure's own coordinates.
    const Vec side = limb.lower.x;
    patch(cr, shine, sharp({limb.at(1.35) - side * 1.6, limb.at(1.35) - side * 0.7, limb.at(1.88) - side * 0.9}));
}

// Two plates are laid like tiles. The lower one reaches down to about 3.9 and is painted first, so
// the upper one, which ends near 2, overlaps its top edge. Shade, gold rim and highlight then go
// over the upper plate.
void paintPauldron(cairo_t* cr, const Figure& figure, const Limb& arm) {
    paintShine(cr, arm);
    shoulderOf(figure, arm).enter(cr);
    solid(cr, tinted(mix(steel, mail, 0.3), arm),
          {{-2, 1, corner}, {4.2, 0, corner}, {4.6, 2.8, corner}, {1.4, 3.9}, {-2, 3.4, corner}});
    solid(cr, tinted(steel, arm),
          {{-0.4, -3.5}, {3, -2.6}, {5.8, 0.2, corner}, {1.6, 2}, {-3, 1.8, corner}, {-2.9, -1.5}});
    // Follows the upper plate's edge through {5.8, 0.2} and {1.6, 2}, so reshaping that plate
    // means reshaping this patch.
    patch(cr, shadeOf(steel),
          {{2, -3, corner}, {3.4, -2.2}, {5.8, 0.2, corner}, {1.6, 2}, {-1, 1.9, corner}, {2.2, -0.4}});
    // Runs a little inside the plate's lower edge, so the gold reads as a rim rather than as an
    // outline.
    line(cr, tinted(gilt, arm), 0.85, {{-2.6, 1.4}, {1.5, 1.6}, {5, 0.1}});
    patch(cr, shine, {{-2, -0.6, corner}, {-1.4, -2.2}, {0.6, -2.7, corner}, {-0.8, -1.6}});
}

void paintKneeCop(cairo_t* cr, const Figure& /*figure*/, const Limb& leg) {
    paintShine(cr, leg);
    // Moves to the lower bone's frame, whose origin is the knee, so the cop is drawn round {0, 0}
    // and turns with the shin.
    leg.lower.enter(cr);
    // The gold wing starts at 0 across and the steel cop reaches to 1, so painting the cop second
    // hides the wing's inner edge.
    inlay(cr, tinted(gilt, leg), sharp({{0, -1.6}, {3.2, -2}, {2.2, 0}, {3, 1.8}, {0, 1.6}}));
    solid(cr, tinted(steel, leg), {{-1, -2.8, corner}, {1, -0.2}, {-1, 2.8, corner}, {-3, -0.2}});
    patch(cr, shadeOf(steel), {{-1, -2.8, corner}, {1, -0.2}, {-1, 2.8, corner}, {-0.6, 0}});
}

} // namespace

// Mail fills the places that plate leaves open. On the leg the thigh plate stops at 0.9 and the
// greave starts at 1.08, and the mail, which runs to 1.2, shows between them behind the knee cop.
// On the arm, mail to 1.3 and steel from 1.15 overlap by 0.15.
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
                      hanging(Apron{.paint = surcoat, .border = gilt, .length = 12, .width = 5.6}),
                      {Depth::Torso, paintSurcoat},
                      onChest(paintGorget, Depth::Neck)}};
}

} // namespace ember::art::looks::outfits
