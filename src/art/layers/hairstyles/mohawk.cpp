// A tall sea-green crest from the brow to the nape, over shaved sides with a bolt cut into them.

#include "art/layers/hair.h"

namespace ember::art::hairstyles {
namespace {

// Given to the style as the colour of the scalp, so that the sides do not take on the crest's
// green.
constexpr Paint stubble = rgb(0x94726c);

void paintBoltAndRing(const Barber& barber) {
    cairo_t* cr = barber.cr;
    polygon(cr, {{0.4, -3.7}, {3, -3.8}, {2.9, -2.9}, {4.9, -1.4}, {1.9, -2.3}, {2, -3.1}});
    // The bolt lights up with the tips when a form brings its own dye. It is filled before the
    // ring is begun, as a fill clears the path.
    fill(cr, barber.form.dye ? barber.dye.tip : rgb(0xf8cfa6));
    circle(cr, {3.6, 2.9}, 0.8);
    strokeAndKeep(cr, theme::ink, 0.75);
    stroke(cr, theme::gold, 0.38);
}

} // namespace

// The front crest is listed from back to brow, so each lock overlaps the one behind it. The last
// lock has no looseness and stays put while the others bend.
HairStyle mohawk() {
    return {.colour = rgb(0x109c98),
            .tips = rgb(0x98ffd8),
            .shaved = stubble,
            .behind = {{{4.2, -0.5}, {7.6, 6.6}, 2.6, -60, 130, 0.8},
                       {{4.6, -2.4}, {10.6, 1.8}, 3, -55, 40, 0.8},
                       {{3.6, -4.6}, {12, -3.4}, 3.4, -55, 0, 0.8}},
            .over = {{{2.2, -5.7}, {11.4, -8}, 3.2, -55, 0, 0.8},
                     {{0.4, -5.8}, {8.4, -11.2}, 3.4, -55, 0, 0.8},
                     {{-1.2, -5.2}, {4.4, -12.8}, 3.5, -55, 0, 0.8},
                     {{-2.3, -4.2}, {0, -13}, 3.4, -55, 0, 0.7},
                     {{-2.9, -2.7}, {-4.2, -11.8}, 3, -60, 0, 0.6},
                     {{-3, -2.9}, {6.2, -2.6}, 1.9, -135, 0, 0}},
            .trimmings = paintBoltAndRing};
}

} // namespace ember::art::hairstyles
