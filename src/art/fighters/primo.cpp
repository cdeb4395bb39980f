// Primo: a barrel-chested wrestler in a crested green mask, a champion's belt and a high-collared cape.

#include "art/fighters/cast.h"
#include "art/fighters/parts.h"
#include "art/figure/anatomy.h"
#include "art/figure/cloth.h"

namespace ember::art::looks {
namespace {

// Builds a wrestler's Look from proportions, clothing layers and painter callbacks that add the
// details. The painters take the cairo context and the posed figure, keep no state between calls
// and share the colours below. Inside a painter the order of calls is the stacking order, since
// later paint covers earlier.
constexpr Paint skin = rgb(0xd98f5c);
constexpr Paint green = rgb(0x14b062);
constexpr Paint bottle = rgb(0x0e7050);
constexpr Paint gold = theme::gold;
constexpr Paint ivory = theme::cream;
constexpr Paint ruby = theme::crimson;
// paintMask() draws the eyes with this Face because primo() turns them off in the ordinary one,
// where the mask would cover them. Mouth and brows are off here, or they would be painted on top
// of the mask.
constexpr Face eyesAlone{.browWeight = 0, .eyeHeight = 0.85, .hasMouth = false};

void paintCrest(cairo_t* cr, const Figure& figure) {
    // Added to the outer ends of the feathers alone, so the roots stay put on the head while the
    // tips trail.
    const Vec blown = sway(figure, figure.head) * 0.4;
    const auto addFeathers = [&](double from, double to, double width) {
        for (const double radians : {-0.35, -0.8, -1.25, -1.7}) {
            effects::sliver(cr, Vec{0, -2} + polar(from, radians), Vec{1.4, -2} + polar(to, radians) + blown, width);
        }
    };
    // Two passes over the same four angles leave a ruby border: ruby feathers reach 11.4 and are
    // 3.8 wide, the gold ones on top 8 and 2.6. Swapped, the ruby would hide the gold.
    addFeathers(1, 11.4, 3.8);
    inked(cr, ruby, 0);
    addFeathers(1, 8, 2.6);
    fill(cr, gold);
}

void paintMask(cairo_t* cr, const Figure& figure) {
    paintCrest(cr, figure);
    solid(cr, green,
          {{-5, 2.6, corner},
           {-5.2, -1.6},
           {-3.8, -4.8},
           {0.2, -6},
           {3.9, -4.9},
           {5.5, -1.6},
           {4.9, 2},
           {3.2, 4.8},
           {1.2, 5.8, corner},
           {1, 3.4},
           {-0.6, 2.3},
           {-2.6, 2.5}},
          1.3);
    inlay(cr, gold,
          {{-2.1, -0.4, corner},
           {-0.4, -2.2},
           {3.8, -4, corner},
           {2.8, -1.8, corner},
           {4.2, -1.4, corner},
           {2, 1.4},
           {-0.6, 1.9},
           {-2.1, 1.2, corner},
           {-3.6, 1.9},
           {-5.1, 1},
           {-5.3, -3, corner},
           {-3.5, -1.9}});
    // The eye holes go over the gold inlay and under paintFeatures(), which sets the eyes into
    // them.
    patch(cr, theme::ink, {{-1.6, 0, corner}, {2.1, -1.3, corner}, {1.2, 1.2}, {-1.4, 1.4, corner}});
    patch(cr, theme::ink, {{-2.6, 0, corner}, {-4.8, -1.2, corner}, {-4.3, 1.2}, {-2.7, 1.4, corner}});
    paintFeatures(cr, skin, eyesAlone, figure.pose.face);
    inlay(cr, ruby, sharp({{-2, -4.8}, {-1, -3.4}, {-2.1, -1.9}, {-3, -3.4}}));
    if (!isCloseUp(cr)) return;
    for (const double y : {0.0, 1.0, 2.0}) polyline(cr, {{4.9 - y * 0.4, y}, {4 - y * 0.4, y + 0.6}});
    stroke(cr, ivory, 0.2);
    line(cr, highlightOf(green), 0.35, {{-0.4, -5.1}, {1, -5.1}, {2.2, -4.6}});
}

void paintCollar(cairo_t* cr, const Figure& /*figure*/) {
    solid(cr, gold, {{-6, 0, corner}, {-9.6, -7.4, corner}, {0, -6}, {11, -8.4, corner}, {7, 0, corner}});
    patch(cr, bottle, {{-5, 0, corner}, {-8, -6.2, corner}, {0, -5}, {9.2, -7, corner}, {6, 0, corner}});
}

void paintMuscles(cairo_t* cr, const Torso& torso) {
    const Paint furrow = mix(shadeOf(skin), theme::ink, 0.45);
    // Multiplying x by side mirrors the muscles about the centre line at 0. The curves of one side
    // gather into a path that crease() then draws; the middle line follows after the loop so that
    // it is drawn once.
    for (const double side : {-1.0, 1.0}) {
        patch(
            cr, shadeOf(skin),
            onFront(torso, {{0, 0.66, corner}, {side * 0.3, 0.59}, {side * 0.85, 0.66, corner}, {side * 0.35, 0.53}}));
        curve(cr, onFront(torso, {{0, 0.84}, {side * 0.05, 0.64}, {side * 0.4, 0.59}, {side * 0.85, 0.66}}));
        curve(cr, onFront(torso, {{0, 0.45}, {side * 0.2, 0.43}, {side * 0.4, 0.45}}));
        if (isCloseUp(cr)) curve(cr, onFront(torso, {{side * 0.14, 0.91}, {side * 0.4, 0.94}, {side * 0.8, 0.94}}));
        crease(cr, furrow);
    }
    curve(cr, onFront(torso, {{0, 0.58}, {0, 0.3}}));
    crease(cr, furrow);
}

void paintTrunk(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    paintMuscles(cr, torso);
    cord(cr, gold, 0.55, onFront(torso, {{-0.9, 0.96}, {0, 0.84}, {1, 0.97}}));
    // Moves the origin onto the belt, at 0.2 between the 0.08 and 0.3 of the ivory band in
    // primo(), and borrows the pelvis axes so the buckle tilts with the hips.
    const Within buckle(cr, {torso.onFront(0, 0.2), torso.pelvis.x, torso.pelvis.y});
    ellipse(cr, {}, {3.4, 2.8});
    inked(cr, gold, 0.8);
    effects::star(cr, {.points = 5, .inner = 0.9, .outer = 2.1, .radians = -pi / 2});
    fill(cr, ruby);
}

void paintTights(cairo_t* cr, const Figure& /*figure*/, const Limb& leg) {
    {
        // The inner braces end this frame before the shin's begins, or the shin would be placed
        // relative to the thigh.
        const Within thigh(cr, leg.upper);
        patch(cr, tinted(ivory, leg), sharp({{-2.6, 3}, {0, 5}, {2.6, 3}, {2.4, 5}, {0, 7.4}, {-2.6, 5}}));
    }
    const Within shin(cr, leg.lower);
    for (const double y : {4.4, 6.0, 7.6}) polyline(cr, {{-1.8, y}, {-0.4, y}});
    stroke(cr, bottle, 0.5);
}

} // namespace

// Limb ranges run past 1 into the lower half of the limb. Neighbouring layers overlap to leave no
// bare seam: the green tights end at 1.3 and the gold boots start at 1.22.
Look primo() {
    return {
        .build = {.height = 1.07, .arms = 1.4, .legs = 1.1, .chest = 1.45, .waist = 1.2, .head = 0.94, .hands = 1.15},
        .skin = skin,
        .face = {.jaw = 1.5, .hasEyes = false, .hasEar = false},
        .energy = rgb(0x5cf09a),
        .attire = {
            .torso = {{.paint = ivory, .from = 0.08, .to = 0.3, .puff = 0.45}},
            .arms = {{.paint = green, .from = 1.5, .puff = 0.3},
                     {.paint = gold, .from = 1.42, .to = 1.58, .puff = 0.45}},
            .legs = {{.paint = green, .to = 1.3}, {.paint = gold, .from = 1.22, .puff = 0.45}},
            .shoes = gold,
            .soles = bottle,
            .onLegs = paintTights,
            .ornaments = {loose(Cape{.paint = bottle, .hem = gold, .length = 27}),
                          onChest(paintCollar, Depth::Behind),
                          {Depth::Torso, paintTrunk},
                          onHead(paintMask)},
        }};
}

} // namespace ember::art::looks
