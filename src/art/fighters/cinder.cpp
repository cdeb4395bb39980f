// Cinder: a lean street boxer in a sleeveless red hood, long trunks and ring boots, with his fists taped.

#include "art/fighters/cast.h"
#include "art/fighters/parts.h"
#include "art/figure/cloth.h"

namespace ember::art::looks {
namespace {

constexpr Paint skin = rgb(0xb9764a);
constexpr Paint red = rgb(0xe8352e);
constexpr Paint lining = rgb(0x4a1020);
constexpr Paint charcoal = rgb(0x3a3548);
constexpr Paint tape = rgb(0xfaf2e2);
constexpr Paint flame = rgb(0xffb52e);

// The inside of the hood, painted at neck depth so that the face comes in front of it. The dark
// patch is inset in the red, leaving a rim about 1 unit deep at the chin. The lowest point, {-1.6,
// 8.8}, is shared with paintHood(), where the two halves meet.
void paintHoodLining(cairo_t* cr, const Figure& /*figure*/) {
    solid(cr, red, {{-6, -4}, {-6.6, 1}, {-5, 6.4}, {-1.6, 8.8, corner}, {4, 6}, {3, -5}});
    patch(cr, lining, {{-5.4, -4}, {-5.8, 1}, {-4.3, 5.8}, {-1.6, 7.8, corner}, {4, 5}, {3, -4}});
}

void paintFace(cairo_t* cr, const Figure& figure) {
    // A translucent shadow that the hood casts on the brow; the hair goes over it.
    patch(cr, lining.faded(0.35),
          {{-4.9, -4, corner}, {3, -4, corner}, {3, 1, corner}, {0, -1.6}, {-4.9, -1.4, corner}});
    // Added only to the two tips of the hair, so the locks swing while their roots stay on the
    // head.
    const Vec blown = sway(figure, figure.head) * 0.3;
    solid(cr, flame,
          {{1.8, -4.6, corner},
           {0.6, -2.3, corner},
           {-0.4, -3.4, corner},
           {Vec{-2.4, -1.5} + blown, corner},
           {-2.6, -3.1, corner},
           {-4.4, -2.2},
           {Vec{-6.8, -2} + blown, corner},
           {-4.6, -4.8}});
    inlay(cr, tape, sharp({{-0.2, 2.1}, {1.6, 1.6}, {1.8, 2.4}, {0, 2.9}}));
    if (!isCloseUp(cr)) return;
    patch(cr, shadeOf(tape), sharp({{0.5, 2}, {1, 1.85}, {1.2, 2.5}, {0.7, 2.65}}));
    line(cr, skin, 0.25, {{0.9, -2}, {0.6, -1.1}});
}

// Runs over the crown to the peak and down to the chin, then returns along the inner edge, so the
// shape is a crescent that leaves the face open. It must follow paintFace(), whose hair and shadow
// it overlaps.
void paintHood(cairo_t* cr, const Figure& figure) {
    // Sways twice as far as the hair, by 0.6 against 0.3. The other points of the outline are
    // fixed.
    const Vec peak = Vec{9.4, -5.4} + sway(figure, figure.head) * 0.6;
    solid(cr, red,
          {{-7, -3.8, corner},
           {-3.4, -7.2},
           {2.6, -7.8},
           {peak, corner},
           {7.6, -1},
           {7, 4},
           {4, 7.6},
           {-1.6, 8.8, corner},
           {1.6, 5.2},
           {2.9, 0.6},
           {1.7, -3.2},
           {-2, -4.4}},
          1.7);
    // Follows the inner edge of the outline above, slightly inside the cloth, to give the opening
    // a lit hem. Move both together.
    line(cr, highlightOf(red), 0.6, {{-6, -4.3}, {-2, -5.1}, {2.2, -3.7}, {3.6, 0.6}, {2.2, 5.4}, {-0.2, 7.9}});
    patch(cr, shadeOf(red), {{7.8, -4.4, corner}, {5.2, -2.6}, {4.6, 0.4, corner}, {5.9, -2}});
    if (!isCloseUp(cr)) return;
    line(cr, shadeOf(red), 0.18, {{-5.4, -5.2}, {-1, -6.7}, {3.4, -6.7}, {8, -5.4}});
    line(cr, lining, 0.2, {{6.3, 2.6}, {5, 5}, {2.8, 6.6}});
}

void paintJersey(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    patch(cr, flame,
          onFront(torso, {{0, 0.36},
                          {-0.45, 0.46},
                          {-0.36, 0.64, corner},
                          {-0.18, 0.55, corner},
                          {0.05, 0.76, corner},
                          {0.22, 0.57, corner},
                          {0.4, 0.65, corner},
                          {0.45, 0.46}}));
    // A smaller flame inside the first, which must stay beneath it to show as a border.
    patch(cr, red, onFront(torso, {{0, 0.39}, {-0.18, 0.45}, {0.02, 0.56, corner}, {0.18, 0.45}}));
}

void paintTape(cairo_t* cr, const Figure& /*figure*/, const Limb& arm) {
    const Within forearm(cr, arm.lower);
    // Each turn drops 0.8 from one side to the other, so that the tape looks wound and not
    // striped.
    for (const double y : {3.4, 4.7}) polyline(cr, {{-1.8, y}, {1.8, y + 0.8}});
    crease(cr, shadeOf(shadeOf(tape)));
    line(cr, red, 0.8, {{-1.5, 6.3}, {1.5, 6.3}});
}

void paintKit(cairo_t* cr, const Figure& /*figure*/, const Limb& leg) {
    {
        const Within thigh(cr, leg.upper);
        // The stripe widens from 1.2 to 1.4 on the way down, along with the flare of the trunks.
        patch(cr, tinted(flame, leg), sharp({{0.6, 0}, {1.8, 0}, {2.2, 8.4}, {0.8, 8.4}}));
    }
    const Within shin(cr, leg.lower);
    for (const double y : {6.4, 7.8, 9.2}) polyline(cr, {{-1.6, y}, {-0.3, y}});
    stroke(cr, tape, 0.5);
}

// `offbeat` shifts the swing of the cord; the two cords get 0 and 2 so that they do not move in
// step.
Ornament drawstring(double x, double offbeat) {
    return loose(Streamer{.paint = tape,
                          .anchor = Anchor::Head,
                          .root = {x, 7.8},
                          .strand = {.length = 4.5, .offbeat = offbeat},
                          .widths = {0.4, 0.4, 0.4, 0.7},
                          .depth = Depth::Head});
}

} // namespace

// The trunks end at 0.9 and the boots begin at 1.52, so the knee stays bare between them. The ear
// is left out because the hood covers it. Among the ornaments, the lining goes to neck depth, and
// the face is listed before the hood that frames it.
Look cinder() {
    return {.build = {.height = 0.98, .arms = 0.92, .legs = 0.84, .chest = 0.96, .waist = 0.85, .hands = 1.15},
            .skin = skin,
            .face = {.iris = rgb(0xe08a1a), .eyeHeight = 0.88, .jaw = 0.9, .hasEar = false},
            .energy = theme::ember,
            .attire = {
                .torso = {{.paint = red, .puff = 0.35}, {.paint = tape, .from = 0.1, .to = 0.26, .puff = 0.4}},
                .arms = {{.paint = tape, .from = 1.35, .puff = 0.2}},
                .legs = {{.paint = red, .from = 1.52, .puff = 0.3},
                         {.paint = charcoal, .to = 0.9, .puff = 0.3, .flare = 0.8, .slack = 1}},
                .gloves = tape,
                .shoes = red,
                .soles = tape,
                .onArms = paintTape,
                .onLegs = paintKit,
                .ornaments = {{Depth::Torso, paintJersey},
                              onHead(paintHoodLining, Depth::Neck),
                              onHead(paintFace),
                              onHead(paintHood),
                              drawstring(-3.2, 0),
                              drawstring(0.8, 2)},
            }};
}

} // namespace ember::art::looks
