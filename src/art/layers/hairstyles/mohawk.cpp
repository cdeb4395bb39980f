// A tall green crest from the brow to the nape, over shaved sides with a bolt cut into them.

#include "art/layers/hair.h"

namespace ember::art::hairstyles {
namespace {

constexpr Paint stubble = rgb(0xa88272);

void paintBoltAndRing(const Barber& barber) {
    cairo_t* cr = barber.cr;
    polygon(cr, {{0.9, -3.7}, {3, -3.6}, {2.9, -2.8}, {4.9, -1.6}, {2, -2.3}, {2.1, -3.1}});
    fill(cr, barber.form.dye ? barber.dye.tip : rgb(0xf8cfa6));
    circle(cr, {3.6, 2.9}, 0.8);
    use(cr, theme::ink);
    cairo_set_line_width(cr, 0.75);
    cairo_stroke_preserve(cr);
    stroke(cr, theme::gold, 0.38);
}

} // namespace

HairStyle mohawk() {
    return {.colour = rgb(0x4cc040),
            .shaved = stubble,
            .behind = {{{4, 0}, {8, 5.6}, 2.8, -40, 70}, {{4.4, -1.4}, {10.4, 1.4}, 3.4, -40, 30, 0.7}},
            .over = {{{4.8, -2.8}, {11.6, -3}, 3.6, -45, 0, 0.6},
                     {{3.5, -4.4}, {10.8, -7.6}, 3.8, -45, 0, 0.6},
                     {{1.6, -5.1}, {7.6, -11}, 4, -45, 0, 0.6},
                     {{-0.4, -5}, {3.2, -12.6}, 4, -45, 0, 0.6},
                     {{-2, -4.3}, {-1.6, -12.4}, 3.8, -50, 0, 0.6},
                     {{-2.9, -2.8}, {-5.8, -10.2}, 3.4, -55, 0, 0.5}},
            .trimmings = paintBoltAndRing};
}

} // namespace ember::art::hairstyles
