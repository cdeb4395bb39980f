// A sleek rose bob, cut to the jaw, with a swept fringe and a pair of clips.

#include "art/layers/hair.h"

namespace ember::art::hairstyles {
namespace {

// The clips keep to fixed points of the head and do not follow the locks beneath them. As
// trimmings they must come after the fringe, or it would cover them.
void paintClips(const Barber& barber) {
    cairo_t* cr = barber.cr;
    polyline(cr, {{1.4, -2.4}, {4, -3.7}});
    polyline(cr, {{1.7, -1.2}, {4.4, -2.1}});
    // Both clips share one path, kept for the second stroke. The narrower one leaves 0.25 of the
    // dark line showing on each side.
    strokeAndKeep(cr, barber.dye.line(), 1.05);
    stroke(cr, rgb(0x7cf0e0), 0.55);
}

} // namespace

// The front locks all spring from nearly one point, the parting. The last three form the fringe,
// and are held almost still by a looseness of at most 0.1.
HairStyle bob() {
    return {.colour = rgb(0xe8588c),
            .tips = rgb(0xffa8b4),
            .behind = {{{-2.4, -5.4}, {-4.8, 6}, 4, 65, 40, 0.3},
                       {{3, -3}, {4, 6.4}, 5, -40, -40, 0.7},
                       {{2, -5.6}, {7.4, 5.2}, 4.8, -70, -30},
                       {{-0.6, -6.6}, {3, -9.2}, 1.4, -110, -40, 0.5}},
            .over = {{{-1, -6.2}, {6.6, 5.2}, 4.2, -90, -30, 0.8},
                     {{-0.6, -6.2}, {4, 6}, 4.2, -65, -40, 0.55},
                     {{-0.8, -6.2}, {1.4, 6.2}, 3.2, -70, -45, 0.15},
                     {{-1, -6.4}, {-6, -0.6}, 3.2, 85, 20, 0.3},
                     {{-1, -6.5}, {0.5, -1.2}, 3, -35, -20, 0.05},
                     {{-1, -6.5}, {-3.9, -1.2}, 3, 55, 0, 0.1},
                     {{-1, -6.6}, {-1.9, -1.1}, 2.8, 15, 0, 0.05}},
            .trimmings = paintClips};
}

} // namespace ember::art::hairstyles
