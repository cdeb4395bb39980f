// What a transformation makes of the cropped head: a circlet, and a ring of flames that stand on it.

#include "art/layers/hair.h"

namespace ember::art::hairstyles {
namespace {

constexpr auto nearFlames = std::to_array<Lock>({
    {{4.9, -3}, {7.2, -8.2}, 2.6, 30, 0, 0.7},
    {{-4.6, -4}, {-6.6, -9}, 2.4, -40, 0, 0.6},
    {{2.8, -3.4}, {4, -9.2}, 2.9, 20, 0, 0.7},
    {{0.3, -3.8}, {0.7, -9.6}, 2.9, 0, 0, 0.7},
    {{-2.4, -4}, {-3.4, -12}, 3.4, -20, 0, 0.6},
});

void paintCirclet(const Barber& barber) {
    cairo_t* cr = barber.cr;
    barber.paintBunch(nearFlames);
    contour(cr, {{-5.1, -4.6, corner},
                 {-2.4, -4.4},
                 {2, -4.1},
                 {5.7, -3.5, corner},
                 {5.9, -2.4, corner},
                 {2, -3},
                 {-2.4, -3.2},
                 {-5.3, -3.5, corner}});
    inked(cr, barber.dye.tip, 0.35);
    polygon(cr, {{-2.5, -5.4}, {-1.5, -3.9}, {-2.5, -2.6}, {-3.4, -3.9}});
    inked(cr, barber.dye.iris, 0.4);
}

} // namespace

HairStyle flameCrown() {
    return {.behind = {{{-2.5, -4}, {-4.6, -11.5}, 3.4, -20, 0, 0.8},
                       {{3.5, -4}, {5.6, -11}, 3.6, 20, 0, 0.8},
                       {{0.5, -4}, {1, -13.5}, 4.4}},
            .trimmings = paintCirclet};
}

} // namespace ember::art::hairstyles
