// A chestnut mane, swept back from the brow and down to the shoulders.

#include "art/fighters/parts.h"
#include "art/layers/hair.h"

namespace ember::art::hairstyles {

namespace {

/// A thin lock by the cheek is threaded with beads.
void paintBeads(const Barber& barber) {
    looks::stud(barber.cr, rgb(0x30c8c0), {2.4, 3}, 0.7);
    looks::stud(barber.cr, theme::gold, {2.3, 4.3}, 0.6);
}

} // namespace

HairStyle mane() {
    return {.colour = rgb(0x9c4622),
            .tips = rgb(0xe08c3c),
            .behind = {{{-3.4, -5}, {-6.4, 7}, 3.8, 95, -170, 0.14},
                       {{3.6, -1}, {6.4, 7.2}, 4.2, -70, 130},
                       {{3.4, -3}, {11.6, 7.4}, 5.2, -110, 210},
                       {{2, -5}, {14, 3.6}, 5.6, -135, 250},
                       {{-0.5, -6}, {14, -2.4}, 5.4, -150, 260}},
            .over = {{{-4.2, -3.4}, {5, -10.6}, 3.8, -135, 150, 0.7},
                     {{-2.8, -3.4}, {11, -7}, 4.6, -160, 240},
                     {{-0.8, -3.4}, {10.4, 1}, 4, -170, 250, 0.8},
                     {{0.8, -4.2}, {2.4, 7}, 1.8, -70, 70, 0.03},
                     {{-2.2, -4.4}, {-7.6, -0.4}, 2.8, 200, -230, 0.14}},
            .trimmings = paintBeads};
}

} // namespace ember::art::hairstyles
