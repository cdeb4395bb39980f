// The Challenger: cropped hair, wraps and plain training clothes, all close enough for any hair and outfit to cover.

#include "art/fighters/cast.h"
#include "art/fighters/parts.h"

namespace ember::art::looks {
namespace {

constexpr Paint hair = rgb(0x3a2428);
constexpr Paint vest = rgb(0x1fa8a0);
constexpr Paint trousers = rgb(0x38427c);
constexpr Paint wraps = rgb(0xf6ecd8);
constexpr Paint sash = theme::ember;
constexpr Paint shoes = rgb(0x4a3038);

// One closed outline: over the crown from the back, then back along the hairline, where the
// corners cut the sideburn and the fringe.
void paintHair(cairo_t* cr, const Figure& /*figure*/) {
    inlay(cr, hair,
          {{-4.7, -2.9, corner},
           {-3.7, -4.9},
           {0.2, -6},
           {3.9, -4.9},
           {5.3, -2},
           {4.8, 0.9, corner},
           {4, -0.9},
           {2.7, -0.4, corner},
           {2.5, 0.9, corner},
           {1.9, 0.9, corner},
           {1.7, -1.8, corner},
           {0.8, -3.4, corner},
           {-2.4, -3, corner},
           {-3.6, -3.4, corner}});
    patch(cr, mix(hair, highlightOf(hair), 0.6), {{-3.2, -4.3, corner}, {-1, -5.3}, {2.2, -5, corner}, {-0.6, -4.5}});
}

/// The turns of the bandage on a forearm or a shin.
void paintWrapping(cairo_t* cr, const Figure& /*figure*/, const Limb& limb) {
    // Half the width of a turn, across the lower part of the limb. Adding it at one end and
    // subtracting it at the other, 0.08 further along, makes each turn slant.
    const Vec side = unit(limb.lower.x) * 1.7;
    // Both turns lie between 1.6 and 1.84 along the limb. That is inside the wraps of the arms,
    // from 1.45, and of the legs, from 1.4, so one painter serves both.
    for (const double place : {1.6, 1.76}) polyline(cr, {limb.at(place) - side, limb.at(place + 0.08) + side});
    crease(cr, shadeOf(shadeOf(wraps)));
}

} // namespace

Look challenger() {
    return {.face = {.brows = hair},
            .energy = theme::gold,
            .attire = {
                .torso = {{vest}, {.paint = sash, .from = 0.1, .to = 0.28, .puff = 0.25}},
                .neckline = Neckline{.trim = wraps},
                .arms = {{.paint = wraps, .from = 1.45}},
                .legs = {{.paint = wraps, .from = 1.4}, {.paint = trousers, .to = 1.48, .slack = 0.35}},
                .shoes = shoes,
                .soles = wraps,
                .onArms = paintWrapping,
                .onLegs = paintWrapping,
                .ornaments = {beltTails(sash), onHead(paintHair)},
            }};
}

} // namespace ember::art::looks
