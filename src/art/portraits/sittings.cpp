#include "art/portraits/motifs.h"

namespace ember::art {

const Sitting& sittingOf(std::string_view /*prefix*/) {
    static const Sitting challenger{.pose = {.hip = {0, 0},
                                             .lean = 5,
                                             .turn = 0.9,
                                             .nod = 3,
                                             .farHand = {-13, -16},
                                             .nearHand = {7, 2, Grip::Fist, 0.7},
                                             .face = mood::grinning,
                                             .wind = {0.7, -0.1}},
                                    .lighting = {rgb(0x4a1424), rgb(0xf0602a), rgb(0xffd772)},
                                    .motif = motifs::sunburst,
                                    .head = {8, -8},
                                    .zoom = 6.2};
    return challenger;
}

} // namespace ember::art
