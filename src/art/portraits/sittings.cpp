// How each fighter sits for its portrait. Only the body from the ribs up is seen, so no pose says where its feet are.

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "art/portraits/motifs.h"

namespace ember::art {
namespace {

// Also the starting point of every customised picture and of the placeholder, so an edit here
// reaches them all; hair styles 1 and 2 and the placeholder replace its lighting. Members left out
// keep their defaults, here a `faceZoom` of 1, and those given must follow the order of
// declaration. The face tile takes only `.face`, `.lighting`, `.motif` and `.faceZoom`; the rest
// matters to the portrait alone.
constexpr Sitting challenger{.pose = {.hip = {0, 0},
                                      .lean = 5,
                                      .turn = 0.9,
                                      .nod = 3,
                                      .farHand = {-14, -16},
                                      .nearHand = {7, 2, Grip::Fist, 0.7},
                                      .face = mood::grinning,
                                      .wind = {0.7, -0.1}},
                             .lighting = {rgb(0x2a0e2c), rgb(0xc8302c), rgb(0xffd772)},
                             .motif = motifs::flames,
                             .head = {8, -10},
                             .zoom = 6};

// The motif draws its mesh in `deep` over a burst of `colour`, so the two must stay well apart in
// brightness for the wires to show.
constexpr Sitting cinder{.pose = {.hip = {0, 0},
                                  .lean = 12,
                                  .curl = 6,
                                  .turn = 0.8,
                                  .nod = 7,
                                  .farHand = {-16, -19},
                                  .nearHand = {-5, -8.5},
                                  .face = {.eyes = 0.85, .frown = 1, .mouth = 0.2, .smile = 0.9, .teeth = 1}},
                         .lighting = {rgb(0x24142a), rgb(0xb8481c), rgb(0xffc860)},
                         .motif = motifs::chainLink,
                         .head = {8, -22},
                         .zoom = 6.8,
                         .faceZoom = 0.96};

// The head sits further right than any other, and the backdrop is placed at the head, so the
// compass moves with it: its long eastern point ends at 38 + 128 = 166.
constexpr Sitting marshal{.pose = {.hip = {0, 0},
                                   .lean = -1,
                                   .curl = -5,
                                   .turn = 0.95,
                                   .nod = 1,
                                   .farHand = {-21, -15, Grip::Point},
                                   .nearHand = {6, 0, Grip::Fist, 0.6},
                                   .face = {.frown = 1, .mouth = 0.7, .smile = -0.5},
                                   .wind = {0.6, 0}},
                          .lighting = {rgb(0x101a44), rgb(0x3868c8), rgb(0xffe29a)},
                          .motif = motifs::compass,
                          .head = {38, -8},
                          .zoom = 5.7,
                          .faceZoom = 0.88};

// Has the deepest nod and the lowest head of the set, y growing downward. The crescent sinks by
// the same 6 pixels because it is centred on the head.
constexpr Sitting wisp{.pose = {.hip = {0, 0},
                                .lean = 2,
                                .curl = -6,
                                .turn = 0.9,
                                .nod = 14,
                                .farHand = {-11, -17, Grip::Blade},
                                .nearHand = {-1, -9, Grip::Blade},
                                .face = mood::calm,
                                .wind = {1.2, -0.2}},
                       .lighting = {rgb(0x2a1448), rgb(0xa8489c), rgb(0xffd0ec)},
                       .motif = motifs::crescent,
                       .head = {-10, 6},
                       .zoom = 5.9,
                       .faceZoom = 0.95};

// Has the smallest zooms of the set; on the tile the scale is 3.3 * 0.8 = 2.64. The rampart uses
// only `deep` and `rim`, so `colour` shows in the ground behind it and not in the blocks.
constexpr Sitting bastion{.pose = {.hip = {0, 0},
                                   .lean = 7,
                                   .curl = 4,
                                   .turn = 1,
                                   .nod = 5,
                                   .farHand = {-17, -14},
                                   .nearHand = {11, 2, Grip::Fist, 0.7},
                                   .face = mood::shouting},
                          .lighting = {rgb(0x2c1820), rgb(0xd8541c), rgb(0xffc070)},
                          .motif = motifs::rampart,
                          .head = {2, -20},
                          .zoom = 5.2,
                          .faceZoom = 0.8};

// The sun is drawn off its own origin by (7, -15), so with the head at (6, -6) the dark disc is
// centred on (13, -21). The disc is painted in `deep`, which makes that paint the darkest part of
// the emblem as well as the shadow.
constexpr Sitting eclipse{.pose = {.hip = {0, 0},
                                   .lean = -2,
                                   .curl = -4,
                                   .turn = 0.95,
                                   .nod = 7,
                                   .farHand = {-14, -14, Grip::Claw},
                                   .nearHand = {7, 2, Grip::Claw, 0.5},
                                   .face = {.eyes = 0.85, .frown = 1, .smile = 0.8},
                                   .wind = {0.6, 0},
                                   .orb = 1.6,
                                   .orbHand = -1},
                          .lighting = {rgb(0x140a28), rgb(0x7a34d8), rgb(0xf0d0ff)},
                          .motif = motifs::blackSun,
                          .head = {6, -6},
                          .zoom = 5.8,
                          .faceZoom = 0.92};

// Gives no `.face`, so both pictures use the default expression of `Pose`. The cut through the
// moon passes 8 below the head's middle, at (0, -10).
constexpr Sitting rogue{.pose = {.hip = {0, 0},
                                 .lean = 8,
                                 .turn = 0.8,
                                 .nod = 7,
                                 .farHand = {-14, -20, Grip::Blade},
                                 .nearHand = {7, 2, Grip::Fist, 0.6},
                                 .wind = {1.5, -0.3}},
                        .lighting = {rgb(0x0e2430), rgb(0x2a7a78), rgb(0xe4ffc0)},
                        .motif = motifs::slashedMoon,
                        .head = {0, -18},
                        .zoom = 6.2,
                        .faceZoom = 0.92};

// The honeycomb is painted in `colour` alone, at varying opacity. Changing `rim` therefore alters
// the light along the figure's edge but none of the cells.
constexpr Sitting sting{.pose = {.hip = {0, 0},
                                 .lean = 10,
                                 .turn = 0.9,
                                 .nod = 5,
                                 .farHand = {-16, -15},
                                 .nearHand = {-2, -8},
                                 .face = mood::smug},
                        .lighting = {rgb(0x2c1408), rgb(0xc8700c), rgb(0xfff0a0)},
                        .motif = motifs::honeycomb,
                        .head = {2, -16},
                        .zoom = 5.9,
                        .faceZoom = 0.92};

// The lotus uses all three paints: its longest petals mix `deep` with `colour`, the shorter ones
// move toward plain `colour`, and `rim` outlines them. A change to any of the three shows in the
// flower.
constexpr Sitting telay{.pose = {.hip = {0, 0},
                                 .lean = 2,
                                 .curl = 4,
                                 .turn = 0.9,
                                 .nod = 3,
                                 .farHand = {-14, -17, Grip::Blade},
                                 .nearHand = {7, 2, Grip::Blade, 0.6},
                                 .face = {.eyes = 0.85, .frown = 0.5, .smile = 0.8},
                                 .wind = {0.7, 0}},
                        .lighting = {rgb(0x0e3034), rgb(0x1f8f80), rgb(0xffeeb0)},
                        .motif = motifs::lotus,
                        .head = {10, -18},
                        .zoom = 6.8,
                        .faceZoom = 0.98};

// The circuit is drawn in `colour` and `rim` only, so `deep` serves the ground and the figure's
// shadow. On the tile the scale is 3.3 * 0.9 = 2.97.
constexpr Sitting white{.pose = {.hip = {0, 0},
                                 .lean = 6,
                                 .turn = 0.9,
                                 .nod = 8,
                                 .farHand = {-17, -12, Grip::Palm},
                                 .nearHand = {8, 2, Grip::Blade, 0.6},
                                 .face = mood::focused,
                                 .orb = 2,
                                 .orbHand = -1},
                        .lighting = {rgb(0x0a1c3c), rgb(0x1878b8), rgb(0x9cf4ff)},
                        .motif = motifs::circuit,
                        .head = {-2, -16},
                        .zoom = 5.9,
                        .faceZoom = 0.9};

// Has the largest zoom and the head furthest to the left. The two lightning bolts take a fixed
// colour from the effects, so new lighting recolours the swirls but not the bolts. With no
// `faceZoom`, the tile keeps its full scale of 3.3.
constexpr Sitting nembra{.pose = {.hip = {0, 0},
                                  .lean = 5,
                                  .curl = -10,
                                  .turn = 0.9,
                                  .nod = 9,
                                  .farHand = {-11, -16, Grip::Claw},
                                  .nearHand = {5, -1, Grip::Blade, 0.7},
                                  .face = mood::smug,
                                  .wind = {1, 0.1}},
                         .lighting = {rgb(0x1a1440), rgb(0x4848a8), rgb(0xa8f0ff)},
                         .motif = motifs::storm,
                         .head = {-18, -16},
                         .zoom = 7};

// The only sitting with a negative nod. Its beams are faint layers of `rim`, so a brighter `rim`
// strengthens them, the star's outline and the light on the figure together.
constexpr Sitting primo{.pose = {.hip = {0, 0},
                                 .lean = 2,
                                 .curl = -5,
                                 .turn = 1,
                                 .nod = -2,
                                 .farHand = {-16, -21},
                                 .nearHand = {15, -22, Grip::Fist, -1},
                                 .face = mood::grinning},
                        .lighting = {rgb(0x20104c), rgb(0x8a34b0), rgb(0xffe490)},
                        .motif = motifs::spotlights,
                        .head = {-6, -14},
                        .zoom = 5.4,
                        .faceZoom = 0.92};

// The bramble paints stems and thorns in `deep` over a glow of `rim`; `colour` reaches the picture
// through the ground, which must stay lighter than `deep` for the stems to stand out. The tile
// scale is 3.3 * 0.84, about 2.77.
constexpr Sitting thorn{.pose = {.hip = {0, 0},
                                 .lean = 10,
                                 .curl = 8,
                                 .turn = 0.9,
                                 .nod = 4,
                                 .farHand = {-16, -14, Grip::Claw},
                                 .nearHand = {8, 4, Grip::Claw, 0.6},
                                 .face = {.frown = 0.9, .mouth = 0.6}},
                        .lighting = {rgb(0x10241c), rgb(0x3c7a40), rgb(0xe8ffa0)},
                        .motif = motifs::bramble,
                        .head = {4, 2},
                        .zoom = 5.6,
                        .faceZoom = 0.84};

} // namespace

// Matches the whole prefix, case included: "Boss6" finds `thorn`, while "Boss3" throws. The
// reference stays valid for the whole run, and a caller that wants changes must copy the sitting
// first, as the customised portraits do.
const Sitting& sittingOf(std::string_view prefix) {
    // A constant, so that `exit` leaves it to the painters that may still read it.
    struct Seat {
        std::string_view prefix;
        // Points at a constant above instead of holding a copy; those have static storage, so
        // their addresses can go into a compile-time table.
        const Sitting* sitting;
    };
    // The size is written out, so a new fighter needs both a row and a higher count. Too many rows
    // will not compile, but too few would leave a seat whose pointer is null.
    static constexpr std::array<Seat, 13> sittings{{
        {"Base", &challenger},
        {"Boss1", &cinder},
        {"Boss2", &marshal},
        {"Boss5", &wisp},
        {"FinalBoss", &bastion},
        {"RealBoss", &eclipse},
        {"Rogue", &rogue},
        {"Sting", &sting},
        {"Telay", &telay},
        {"White", &white},
        {"Nembra", &nembra},
        {"Primo", &primo},
        {"Boss6", &thorn},
    }};
    // The projection compares prefixes only, and the first match wins, so a repeated prefix would
    // hide the later row.
    const auto found = std::ranges::find(sittings, prefix, &Seat::prefix);
    // Must come before the dereference below, since the end iterator refers to no seat.
    if (found == sittings.end()) throw std::out_of_range("no sitting for " + std::string(prefix));
    return *found->sitting;
}

} // namespace ember::art
