// Thorn: stooped and rooted, swaying like a tree, with claws and antlers.

#include "art/figure/styles/styles.h"

namespace ember::art::styles {
namespace {

// Supplies Thorn's Style, built on a contrast between crouching low and reaching high. thorn()
// turns the poses into a dash, a charge, an entrance and a win, and puts claws on shared strikes
// with withGrip(). The entrance also borrows curledUp and bursting, which are not defined here;
// sting.cpp uses curledUp too, so changing it affects more than one fighter.
constexpr Pose stance{.hip = {3, 4.5},
                      .lean = 22,
                      .curl = 20,
                      .turn = 0.8,
                      .nod = -6,
                      .farHand = {-18, 3, Grip::Claw},
                      .nearHand = {1, 6, Grip::Claw},
                      .farFoot = {-10},
                      .nearFoot = {12}};

// The feet are left at 0 for sprinting(), while both hands hang at 7, close to each other.
constexpr Pose loping{.hip = {0, 4},
                      .lean = 44,
                      .curl = 16,
                      .turn = 0.4,
                      .nod = 4,
                      .farHand = {-13, 7, Grip::Claw},
                      .nearHand = {-7, 7, Grip::Claw},
                      .farFoot = {0},
                      .nearFoot = {0},
                      .face = mood::straining};

constexpr Pose branching{.hip = {0, 0},
                         .lean = -3,
                         .curl = -6,
                         .turn = 1,
                         .nod = -12,
                         .farHand = {-17, -25, Grip::Claw},
                         .nearHand = {16, -27, Grip::Claw, -1},
                         .farFoot = {-5},
                         .nearFoot = {5, floorY, -0.6},
                         .face = mood::serene,
                         .wind = {0.6, -0.3}};

// Both hands reach down to 18, far below the stance's 3 and 6, and the hip sinks to 9. The charge
// holds this pose and the win passes through it.
constexpr Pose rooted{.hip = {1, 9},
                      .lean = 34,
                      .curl = 14,
                      .turn = 0.9,
                      .nod = -10,
                      .farHand = {-17, 18, Grip::Claw},
                      .nearHand = {5, 18, Grip::Claw},
                      .farFoot = {-12},
                      .nearFoot = {14},
                      .face = mood::straining};

} // namespace

Style thorn() {
    using namespace strikes;
    // In the win, the hands climb from 18 in rooted to -25 and -27 in branching, 43 and 45 units
    // in seven frames, and Ease::Sweep shapes that long rise. A much shorter gap would turn the
    // growth into a jerk.
    return {
        .stance = stance,
        .breath = {.body = {1.3, 0.7}, .hands = {1.4, 0.4}},
        .dash = sprinting(loping, 7),
        .blastGrip = Grip::Claw,
        .groundChain = {withGrip(chop, Grip::Claw), rake, headbutt, withGrip(lariat, Grip::Claw),
                        withGrip(uppercut, Grip::Claw)},
        .airChain = {rake, pushKick, withGrip(hammer, Grip::Claw)},
        .charge = charging(rooted, 0, 6),
        .specials = {launching(launches::hurlDown, stance, 5, effects::amber),
                     launching(launches::uprooting, stance, 14, effects::violet)},
        .entrance = descending({{0, curledUp},
                                {10, curledUp},
                                {20, branching},
                                {23, branching},
                                {25, bursting, Ease::Snap},
                                {29, bursting},
                                {34, stance}}),
        .win = celebrating({{0, stance}, {3, rooted}, {10, branching, Ease::Sweep}}),
    };
}

} // namespace ember::art::styles
