// A festival dancer: an open vest, a collar of gold, coins at the hips, billowing silk and a ribbon on each wrist.

#include "art/fighters/cast.h"

#include "art/layers/outfit.h"

namespace ember::art::looks::outfits {
namespace {

constexpr Paint silk = rgb(0x8e3cd0);
constexpr Paint sheen = rgb(0xb874f0);
constexpr Paint vest = rgb(0xe0348c);
constexpr Paint ribbon = rgb(0x48e4d4);
constexpr Paint gilt = theme::gold;

// Bares the chest by painting skin over the vest, then edges the gap with a gold cord on each
// side. Points are given as a place across the front and a height that rises from the belt towards
// the neck, so the drawing turns with the torso.
void paintChest(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    // Taken from the base look, so the bared chest and the midriff band in dancer() match the body
    // underneath.
    const Paint skin = lookOf("Base").skin;
    patch(cr, skin, onFront(torso, mirrored({{0.5, 1.02, corner}, {0.36, 0.7}, {0.62, 0.44, corner}})));
    stitch(cr, shadeOf(skin),
           {onFront(torso, mirrored({{-0.34, 0.62}, {-0.14, 0.6}, {0, 0.66, corner}})),
            onFront(torso, {{0, 0.55}, {0, 0.36}})});
    // The sign flips only the place across, giving two cords of the same shape. Each ends at 1.7,
    // well past the edge of the front, so that it seems to run on round the side.
    for (const double side : {-1.0, 1.0}) {
        cord(cr, gilt, 0.65,
             onFront(torso, {{side * 0.55, 1}, {side * 0.4, 0.7}, {side * 0.62, 0.5}, {side * 1.7, 0.48}}));
    }
}

void paintCoins(cairo_t* cr, const Figure& figure) {
    // One sway is shared by the five coins, so the row swings as a whole and its spacing holds.
    // The stud on the sash leaves it out and stays still.
    const Vec jingle = sway(figure, {}) * 0.3;
    for (const double across : {-0.9, -0.45, 0.0, 0.45, 0.9}) {
        // The square term lifts the ends of the row: the middle coin sits at 0.01 and the outer
        // ones, at 0.9 across, at about 0.042. That keeps them below the sash, which begins at
        // 0.07.
        stud(cr, gilt, figure.torso.at(across, 0.01 + 0.04 * across * across) + jingle, 0.75);
    }
    stud(cr, vest, figure.torso.onFront(0, 0.18), 1.1);
}

void paintCollar(cairo_t* cr, const Figure& /*figure*/) {
    inlay(cr, gilt,
          {{-2.5, -4, corner},
           {-0.2, -2.8},
           {2.6, -4.4, corner},
           {4, -3, corner},
           {2.2, -0.8},
           {-0.6, 0.1},
           {-2.8, -1.2},
           {-3.7, -2.8, corner}});
    stitch(cr, vest, {{{-2.9, -3}, {-0.4, -1.5}, {3.1, -3.3}}});
    stud(cr, ribbon, {-0.6, -0.2}, 0.8);
}

// The ribbon goes first because it is rooted at 1.65, where the bangle is then drawn over its end.
// The offbeat of 2 on the far arm keeps the two ribbons from rippling in step. The upper bangle,
// at 0.5, is for the near arm alone.
void paintRibbonAndBangles(cairo_t* cr, const Figure& figure, const Limb& arm) {
    const Strand strand{.length = 16,
                        .rest = {0.2, 1},
                        .stiffness = 0.6,
                        .weight = 0.8,
                        .ripple = 1.8,
                        .offbeat = arm.isNear ? 0 : 2.0};
    paintRibbon(cr, pathOf(strand, figure, arm.at(1.65)), std::array{0.8, 1.3, 2.0, 1.7, 0.2}, tinted(ribbon, arm));
    line(cr, tinted(gilt, arm), 0.9, hoopOn(arm, 1.65, 1.8));
    if (arm.isNear) cord(cr, gilt, 0.7, hoopOn(arm, 0.5, 2.3));
}

/// The silk's long pleats, and the curled toe of a slipper.
void paintPleats(cairo_t* cr, const Figure& /*figure*/, const Limb& leg) {
    // Adds one leaf-shaped outline to the current path and paints nothing itself. The sharp ends
    // lie on the bone's axis offset, and the two middle knots, 0.6 of the way down, stand 0.6
    // apart to give it a belly. For `aside` 0.2 it starts at 0.12, swells between -0.3 and 0.3,
    // and ends at 0.2.
    const auto pleat = [&](const Frame& bone, double from, double to, double aside) {
        contour(cr, {{leg.at(from) + bone.x * (aside * 0.6), corner},
                     leg.at(mix(from, to, 0.6)) + bone.x * (aside - 0.5),
                     {leg.at(to) + bone.x * aside, corner},
                     leg.at(mix(from, to, 0.6)) + bone.x * (aside + 0.1)});
    };
    // Four pleats share one path and one fill. Those on the thigh stop at 0.98 and those on the
    // shin start at 1.1, since each is offset along the axes of a single bone and would not bend
    // with the knee.
    for (const double aside : {-2.0, 0.2}) {
        pleat(leg.upper, 0.3, 0.98, aside);
        pleat(leg.lower, 1.1, 1.6, aside);
    }
    fill(cr, tinted(sheen, leg));
    // From here on points are in the foot's coordinates, so whatever is placed with leg.at has to
    // be drawn before this.
    leg.end.enter(cr);
    solid(cr, tinted(gilt, leg),
          {{-4.4, 0.9, corner}, {-5.9, 0.5}, {-6.2, -0.9, corner}, {-7, 0.9}, {-5.4, 2.5, corner}});
}

} // namespace

// Neighbouring bands overlap so that no gap opens as the body bends: skin runs up to 0.6 and the
// vest starts at 0.48, and the two silk bands share 1.5 to 1.62. The sash spans 0.07 to 0.29,
// which puts the stud from paintCoins, at 0.18, in its middle.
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
            .onArms = paintRibbonAndBangles,
            .onLegs = paintPleats,
            .ornaments = {beltTails(ribbon),
                          {Depth::Torso, paintChest},
                          {Depth::Torso, paintCoins},
                          onChest(paintCollar, Depth::Neck)}};
}

} // namespace ember::art::looks::outfits
