// Blue-black hair, combed up into a bound knot that fans out above a long pin.

#include "art/layers/hair.h"

namespace ember::art::hairstyles {
namespace {

constexpr Paint cord = theme::crimson;
// Four locks in `behind` are rooted at this point, so moving it shifts the fan as a whole. The
// pin, the binding and the tassel have their own literal points and have to be moved to match.
constexpr Vec knot{3.3, -8.6};

void paintPin(cairo_t* cr) {
    polygon(cr, {{-2.6, -9.5}, {8.2, -5.8}, {8, -5.2}});
    inked(cr, theme::gold, 0);
    circle(cr, {8.3, -5.4}, 0.85);
    inked(cr, rgb(0x4fd8a8), 0.4);
}

// Works from back to front. The tassel starts at {8.3, -5.4}, the centre of the bead that paintPin
// draws next, so the bead hides its root. The binding goes on last and covers the pin where it
// passes through the hair, leaving the two ends in view.
void paintKnot(const Barber& barber) {
    cairo_t* cr = barber.cr;
    const StrandPath tassel = barber.trailing({.length = 7, .stiffness = 0.2}, {8.3, -5.4});
    paintRibbon(cr, tassel, std::array{0.4, 0.4, 0.5, 1.3, 1.5}, cord);
    paintPin(cr);
    contour(cr, {{0.9, -6.4, corner}, {1.7, -9.1, corner}, {4.6, -8.2, corner}, {4, -5.4, corner}, {2.4, -5.7}});
    inked(cr, cord, 0.7);
    // Both curves are gathered into one path, which the single crease then draws as the folds of
    // the binding.
    curve(cr, {{1.25, -7.4}, {2.7, -6.7}, {4.15, -6.4}});
    curve(cr, {{1.5, -8.3}, {2.9, -7.6}, {4.35, -7.3}});
    crease(cr, theme::gold);
}

} // namespace

HairStyle topknot() {
    return {.colour = rgb(0x343456),
            .tips = rgb(0x6868a0),
            .behind = {{{-3.8, -3.6}, {-5.8, 4.6}, 1.9, 30, -30, 0.15},
                       {knot, {12, 2.4}, 3.6, -190, 170},
                       {knot, {14.4, -3}, 3.8, -190, 170},

                       {knot, {13, -9.6}, 3.2, -160, 140},
                       {knot, {6.4, -13}, 2.6, -90}},
            .over = {{{-4.7, -2.8}, {2.6, -6.6}, 2.8, -70, 0, 0},
                     {{5.1, 0.4}, {3.2, -6.8}, 2, 55, 0, 0},
                     {{-2.4, -2.8}, {2.8, -6.8}, 3, -30, 0, 0},
                     {{1.9, -0.8}, {3, -6.8}, 2.6, 15, 0, 0},
                     {{0.6, -3.8}, {1.7, 5.2}, 1.7, -35, 20, 0.2},
                     {{-2.5, -3.6}, {-6.6, -0.6}, 1.3, 130, -30, 0.2}},
            .trimmings = paintKnot};
}

} // namespace ember::art::hairstyles
