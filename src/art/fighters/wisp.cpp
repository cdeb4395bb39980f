// Wisp: a slight spirit in a pale robe and a porcelain mask, with hair like the smoke of a snuffed candle. When the
// mask splits, the candle is lit again.

#include <cmath>

#include "art/fighters/cast.h"
#include "art/fighters/parts.h"
#include "art/figure/cloth.h"

namespace ember::art::looks {
namespace {

// These tints are shared by both looks below, so changing one recolours the masked and the
// unmasked figure alike where they both use it.
constexpr Paint robe = rgb(0xe9e2fb);
constexpr Paint lilac = rgb(0xa996e6);
constexpr Paint smoke = rgb(0xa8e6e4);
constexpr Paint porcelain = rgb(0xfffcf4);
// Taken from the fire palette, so that studs, tears and trim match the flames painted with
// `effects::rose`.
constexpr Paint rose = effects::rose.body;
constexpr Paint shadow = rgb(0x4b2a66);
constexpr Paint scorched = rgb(0x8e2a78);

constexpr Build slight{
    .height = 0.96, .arms = 0.7, .legs = 0.7, .chest = 0.76, .waist = 0.74, .hands = 0.8, .feet = 0.75};

void paintSmoke(cairo_t* cr, const Figure& figure) {
    // Measured in the head's frame, because the knots below are head coordinates with y growing
    // downward.
    const Vec blown = sway(figure, figure.head) * 0.8;
    // The shift grows with height above y = 0, so the hair stays fixed at the skull and its tips
    // trail. At y = -7 a knot moves by half of `blown`, at -14 by all of it. A positive y would
    // move against the wind, which is why the low wisp at (11, 3.6) adds `blown` directly.
    const auto drift = [&](double x, double y) { return Vec{x, y} + blown * (-y / 14); };
    solid(cr, smoke,
          {{-1.6, 4, corner},
           {-4.6, 6.6},
           {-7.6, 5.6, corner},
           {-6.2, 2.6},
           {-6.2, -3.4},
           {-2.4, -7.6},
           drift(3.4, -8.8),
           drift(7, -11),
           {drift(5.4, -13), corner},
           {drift(3, -12), corner},
           drift(4.6, -15.6),
           drift(9.6, -14.6),
           drift(11, -9),
           drift(8, -3),
           {7.2, 2},
           {Vec{11, 3.6} + blown, corner},
           {7.4, 6.8},
           {3, 6}},
          1.5);
    line(cr, shadeOf(smoke), inkWidth(cr) * 0.7, {{3.6, -1}, {5.2, -5}, drift(8.4, -9), drift(8.6, -12.6)});
    line(cr, shadeOf(smoke), inkWidth(cr) * 0.7, {{3.8, 0.6}, {4.6, 3.8}, {7, 5.2}});
    line(cr, porcelain, 0.5, {{-4.6, -4.4}, {-2, -6.5}, {1.6, -7.2}});
    if (isCloseUp(cr)) {
        // The four strands collect into one path, which the single `crease` after them draws in
        // the darker smoke.
        curve(cr, {{-1, -5.4}, {2.6, -6.6}, drift(6, -8.6), drift(7.8, -11.6)});
        curve(cr, {{5.2, -1}, {6, 3}, {8.6, 4.6}});
        curve(cr, {{-5.4, 0}, {-5.2, 3.6}, {-6.2, 5.4}});
        curve(cr, {{2.6, 2.6}, {3, 4.6}, {4.4, 6}});
        crease(cr, shadeOf(smoke));
    }
    stud(cr, rose, {3, -2}, 1);
}

/// The painted eyes are shut, and only tilt with the mood.
void paintMaskEye(cairo_t* cr, const Expression& expression, double inner, double outer) {
    // A full frown sinks the inner corner from 0.2 to 0.55 and lifts the outer one from -0.2 to
    // -0.9, which slants the shut eye into a scowl. `inner` and `outer` are x positions, and
    // either may be the larger.
    const double tilt = 0.7 * expression.frown;
    const double middle = (inner + outer) / 2;
    patch(cr, shadow,
          {{inner, 0.2 + tilt * 0.5, corner},
           {middle, 0.35},
           {outer, -0.2 - tilt, corner},
           {middle, 1.1 + 0.5 * expression.mouth}});
    // The tear hangs from the middle of the eye, which is x = -3.7 for corners at -2.8 and -4.6.
    // It ignores the expression, as paint on porcelain would.
    patch(cr, rose, {{middle, 1.5, corner}, {middle + 0.35, 2.6}, {middle, 3.3}, {middle - 0.35, 2.6}});
}

// Must come after `paintSmoke` in the ornaments, since the mask lies over the front of the hair.
void paintMask(cairo_t* cr, const Figure& figure) {
    solid(cr, porcelain, {{-1.6, -5.2}, {-4.9, -2.2}, {-4.6, 2.6}, {-2.2, 6.1}, {1.6, 3.4}, {2.5, -1.8}}, 0.7);
    paintMaskEye(cr, figure.pose.face, -2.8, -4.6);
    paintMaskEye(cr, figure.pose.face, -1.2, 1.5);
    patch(cr, rose, {{-1.8, -4.4, corner}, {-1.1, -2.6}, {-2, -1.7}, {-2.8, -2.6}});
    // The lips and the fine lines are left out at normal size, so anything that must show there
    // belongs above this return.
    if (!isCloseUp(cr)) return;
    patch(cr, rose, {{-2.9, 4.3, corner}, {-2.2, 4.1}, {-1.3, 4.2, corner}, {-2.1, 4.75}});
    line(cr, shadeOf(porcelain), 0.16, {{-2.2, 0.9}, {-2.7, 2.6}, {-2.1, 2.9}});
    line(cr, shadeOf(porcelain), 0.1, sharp({{0.6, -4.3}, {0.1, -3.3}, {0.6, -2.6}, {0, -1.6}}));
}

void paintShawl(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    // Half of the outline is listed, starting on the centre line at x = 0, and `mirrored` supplies
    // the other half. `onFront` then places it by height on the torso.
    inlay(cr, shadeOf(lilac),
          onFront(torso, mirrored({{0, 0.5, corner}, {0.5, 0.74}, {1.5, 0.88, corner}, {1.2, 1.03, corner}})));
    line(cr, porcelain, 0.35, onFront(torso, {{-1, 0.87}, {-0.4, 0.77}, {0, 0.6, corner}, {0.4, 0.77}, {1.2, 0.91}}));
    stud(cr, rose, torso.onFront(0, 0.8), 0.9);
}

void paintSleeve(cairo_t* cr, const Figure& figure, const Limb& arm) {
    // The far arm's ribbon runs 2 radians apart from the near one, so the pair does not wave in
    // step.
    const Strand ribbon{
        .length = 15, .stiffness = 0.1, .weight = 0.7, .ripple = 1.8, .offbeat = arm.isNear ? 0.0 : 2.0};
    // The root at 1.6 lies within the robe sleeve, which ends at 1.7, so the ribbon seems to come
    // out of the cuff. The widths taper from 4 to 0.1 at the tip.
    paintRibbon(cr, pathOf(ribbon, figure, arm.at(1.6)), std::array{4.0, 3.6, 2.2, 0.1}, tinted(lilac, arm));
}

/// A small flame that keeps her company.
void paintLantern(cairo_t* cr, const Figure& figure) {
    // The sine makes the flame bob one unit up and down about its place, 15 behind the chest and 6
    // above it.
    const Frame frame = uprightAt(figure, figure.torso.chest.origin + Vec{15, -6 + std::sin(figure.phase)});
    const Within beside(cr, frame);
    paintFire(cr, figure, frame, effects::rose,
              {{{}, {0, -7}, 4.2}, {{0.8, 0}, {3, -3.6}, 2.2}, {{-0.8, 0}, {-2.4, -3}, 2}});
}

void paintFlameHair(cairo_t* cr, const Figure& figure) {
    // No `Within` is opened here, unlike in the other two fires, because `onHead` ornaments
    // already paint in head coordinates.
    paintFire(cr, figure, figure.head, effects::rose,
              {{{-3, -3}, {-6, -14}, 6}, {{0, -4}, {1, -21}, 12}, {{3, -3}, {9, -17}, 10}, {{4, 0}, {14, -9}, 9}});
}

void paintSplitMask(cairo_t* cr, const Figure& figure) {
    // The layers count from here on: the glow of the broken side first, then the eyes and mouth,
    // then the half mask, which hides whatever of them lies beneath it.
    patch(cr, effects::rose.light,
          sharp({{-2, -6.6},
                 {3.6, -6},
                 {6.2, -2},
                 {5.6, 2.6},
                 {3.6, 0.6},
                 {3.8, -1.6},
                 {2, -1.4},
                 {1.8, -3.6},
                 {-0.4, -2.6}}));
    paintGlowingEyes(cr, figure.pose.face, effects::whiteHot);
    // The open mouth drops more at the front than at the back: with `mouth` at 1 the lower corners
    // fall from 4.4 to 5.8 and from 4.1 to 4.94.
    const double gape = figure.pose.face.mouth * 1.4;
    patch(cr, rose, sharp({{-2, 3.6}, {0.8, 2.7}, {-0.2, 4.1 + gape * 0.6}, {-2, 4.4 + gape}}));
    // The jagged break runs from chin to brow with sharp knots. The knots added next come back
    // down the outer cheek and stay smooth, so the order has to be kept for the outline to close
    // without crossing itself.
    Knots half = sharp({{-2.6, 6.1}, {-1.4, 3.4}, {-2.6, 1.8}, {-1.5, -0.6}, {-2.2, -2.2}, {-0.4, -5.4}});
    half.insert(half.end(), {{-3.6, -4.6}, {-5.3, -1.6}, {-4.9, 2.8}});
    solid(cr, porcelain, half);
    paintMaskEye(cr, figure.pose.face, -2.8, -4.8);
}

void paintWristFire(cairo_t* cr, const Figure& figure, const Limb& arm) {
    // The upright frame lets the flames rise whichever way the arm points.
    const Frame frame = uprightAt(figure, arm.at(1.9));
    const Within wrist(cr, frame);
    paintFire(cr, figure, frame, effects::rose, {{{0, 1}, {0.6, -9}, 6}, {{1.6, 1}, {4.6, -4}, 3.6}});
}

} // namespace

Look wisp() {
    // With no head painted, the smoke and the mask stand in for it. The lilac cuff follows the
    // robe in `.arms` and spans 1.65 to 1.85, so it covers the robe's edge at 1.7.
    Look look{.build = slight,
              .skin = porcelain,
              .hasHead = false,
              .energy = rose,
              .attire = {
                  .torso = {{robe}, {.paint = rose, .from = 0.24, .to = 0.36, .puff = 0.25}},
                  .arms = {{.paint = robe, .to = 1.7, .flare = 1.1, .slack = 1},
                           {.paint = lilac, .from = 1.65, .to = 1.85, .puff = 1.2, .flare = 0.2, .slack = 1}},
                  .legs = {{.paint = lilac, .from = 1.3}, {.paint = robe, .to = 1.5, .slack = 0.6}},
                  .shoes = lilac,
                  .ornaments = {{Depth::Behind, paintLantern},
                                loose(Skirt{.paint = robe, .hem = lilac, .length = 22, .tatter = 1.5}),
                                {Depth::Torso, paintShawl},
                                onHead(paintSmoke),
                                onHead(paintMask)},
              }};
    addUnderArms(look.attire, paintSleeve);
    return look;
}

Look wispUnmasked() {
    // The face's own eyes and mouth are switched off because `paintSplitMask` paints them. The
    // rose skirt behind is 25 long against 20 for the scorched one, so its tatters show below the
    // other's hem.
    Look look{.build = slight,
              .skin = rgb(0x7a44a0),
              .face = {.jaw = 0.7, .hasEyes = false, .hasMouth = false, .hasEar = false},
              .energy = rose,
              .attire = {
                  .torso = {{scorched}, {.paint = porcelain, .from = 0.24, .to = 0.36, .puff = 0.25}},
                  .neckline = Neckline{.width = 0.5, .bottom = 0.45, .trim = robe, .inside = rose},
                  .arms = {{.paint = effects::rose.light, .from = 1.4}},
                  .gloves = effects::rose.light,
                  .ornaments = {onHead(paintFlameHair, Depth::Behind),
                                loose(Skirt{.paint = rose, .length = 25, .tatter = 7, .depth = Depth::Behind}),
                                loose(Skirt{.paint = scorched, .hem = robe, .length = 20, .tatter = 5, .opening = 0.3}),
                                onHead(paintSplitMask)},
              }};
    addUnderArms(look.attire, paintWristFire);
    return look;
}

} // namespace ember::art::looks
