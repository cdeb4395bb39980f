// Telay: an old monk who sits deep in his stance and lets his palms do the work.

#include "art/figure/styles/styles.h"

namespace ember::art::styles {
namespace {

// Gives Telay a Style that moves between floating and standing. telay() hands the poses to helpers
// for the glide, the charge, the entrance and the win, and swaps the grip of several shared
// strikes for an open palm. `meditating` opens the entrance and, raised higher, closes the win,
// with `praying` as the step between air and ground both times.
constexpr Pose stance{.hip = {3, 6},
                      .curl = 4,
                      .turn = 0.8,
                      .nod = 2,
                      .farHand = {-18, -6, Grip::Palm},
                      .nearHand = {0, 0, Grip::Blade},
                      .farFoot = {-11},
                      .nearFoot = {12},
                      .face = mood::calm};

constexpr Pose skimming{.hip = {-1, 3},
                        .lean = 20,
                        .turn = 0.5,
                        .nod = -4,
                        .farHand = {-15, -9, Grip::Blade},
                        .nearHand = {-12, -8, Grip::Blade},
                        .farFoot = {-14, 18, 1, 10},
                        .nearFoot = {16, 18},
                        .face = mood::calm};

// The hands are one unit apart on each axis, at (-9, -11) and (-8, -10), so they read as pressed
// together. Move them as a pair.
constexpr Pose praying{.hip = {0, 0},
                       .lean = 3,
                       .curl = 6,
                       .turn = 0.4,
                       .nod = 10,
                       .farHand = {-9, -11, Grip::Blade},
                       .nearHand = {-8, -10, Grip::Blade},
                       .farFoot = {-3},
                       .nearFoot = {3},
                       .face = mood::serene};

// The feet are crossed: the far one is at 1 and the near one at -1, the reverse of the standing
// poses. `airborne` is set because neither foot carries the body here.
constexpr Pose meditating{.hip = {0, 5},
                          .turn = 0.9,
                          .nod = 6,
                          .farHand = {-12, 3, Grip::Palm, 0.5},
                          .nearHand = {10, 3, Grip::Palm, -0.5},
                          .farFoot = {1, 14, 1, 80},
                          .nearFoot = {-1, 15, -1, 80},
                          .face = mood::serene,
                          .wind = {0.3, -0.8},
                          .airborne = true};

// The near foot's height is written out because the values are positional, and the third cannot be
// given without the second.
constexpr Pose rooted{.hip = {0, 7},
                      .curl = -2,
                      .turn = 0.9,
                      .nod = 4,
                      .farHand = {-6, -6, Grip::Blade, -0.8},
                      .nearHand = {-3, -6, Grip::Blade},
                      .farFoot = {-12},
                      .nearFoot = {12, floorY, -0.9},
                      .face = mood::serene,
                      .folded = true};

// Only the far foot has a height of its own, so the body balances on the near one.
constexpr Pose crane{.hip = {0, -0.5},
                     .curl = -4,
                     .turn = 1,
                     .nod = -2,
                     .farHand = {-18, -21, Grip::Blade},
                     .nearHand = {17, -20, Grip::Blade, -1},
                     .farFoot = {-3, 10, 1, 70},
                     .nearFoot = {2},
                     .face = mood::calm};

} // namespace

Style telay() {
    using namespace strikes;
    // The entrance floats before it lands: meditating rises 2 units by frame 11, sinks back by 16,
    // and gives way to praying on 20. The win leaves praying on frame 5 and takes six frames to
    // end 5 units up, with no key that brings the body down again.
    return {
        .stance = stance,
        .breath = {.body = {1.2, 0.4}, .hands = {1.8, 1.6}},
        .dash = gliding(skimming),
        .groundChain = {withGrip(jab, Grip::Palm), elbow, doublePalm, chop, withGrip(uppercut, Grip::Palm)},
        .airChain = {withGrip(cross, Grip::Palm), snapKick, pushKick},
        .charge = charging(rooted, 2, 4),
        .specials = {launching(launches::prayer, stance, 6, effects::amber),
                     launching(launches::wheel, stance, 9, effects::azure)},
        .entrance = descending({{0, meditating},
                                {11, shifted(meditating, {0, -2})},
                                {16, meditating},
                                {20, praying},
                                {23, praying},
                                {27, crane, Ease::Sweep},
                                {29, crane},
                                {34, stance}}),
        .win = celebrating({{0, stance}, {3, praying}, {5, praying}, {11, shifted(meditating, {0, -5})}}),
    };
}

} // namespace ember::art::styles
