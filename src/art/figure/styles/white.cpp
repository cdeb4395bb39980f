// White: an automaton that hovers, and moves in straight lines from one exact pose to the next.

#include "art/figure/styles/styles.h"

namespace ember::art::styles {
namespace {

// Makes White's Style out of few poses, long holds and sudden changes. white() uses `stance` for
// fighting and for both launches, but the keys of its entrance and win run through dormant,
// calibrating and radiant instead. It also sets `hovers`, which is false unless a style asks for
// it.
constexpr Pose stance{.hip = {0, 0},
                      .lean = 4,
                      .curl = -2,
                      .turn = 0.8,
                      .farHand = {-14, -4, Grip::Blade},
                      .nearHand = {8, 1, Grip::Blade, 0.6},
                      .farFoot = {-5},
                      .nearFoot = {6},
                      .face = mood::calm};

// Both hands lie back at 3 and 7, on the same side as the trailing feet, so nothing reaches ahead
// of the body.
constexpr Pose jetting{.hip = {0, 0},
                       .lean = 46,
                       .curl = -6,
                       .turn = 0.3,
                       .nod = -16,
                       .farHand = {3, 0, Grip::Blade, 0.2},
                       .nearHand = {7, -2, Grip::Blade, 0.2},
                       .farFoot = {15, 17, 1, 70},
                       .nearFoot = {19, 14, 1, 70},
                       .face = mood::calm};

// A nod of 34 hangs the head; calibrating gives no nod, so waking lifts the head and the arms in
// one move.
constexpr Pose dormant{.hip = {0, 0},
                       .lean = 12,
                       .curl = 20,
                       .turn = 0.5,
                       .nod = 34,
                       .farHand = {-7, 6, Grip::Blade, 0.2},
                       .nearHand = {-1, 6, Grip::Blade, 0.2},
                       .farFoot = {-2},
                       .nearFoot = {2},
                       .face = mood::serene};

// Hands and feet mirror each other, at -13 and 13 and at -2 and 2. radiant keeps the same feet, so
// only the upper body changes between the two.
constexpr Pose calibrating{.hip = {0, -1},
                           .curl = -2,
                           .turn = 1,
                           .farHand = {-13, -21, Grip::Blade},
                           .nearHand = {13, -21, Grip::Blade, -1},
                           .farFoot = {-2},
                           .nearFoot = {2},
                           .face = mood::calm};

constexpr Pose radiant{.hip = {0, -1},
                       .curl = -6,
                       .turn = 1,
                       .nod = -6,
                       .farHand = {-19, -3, Grip::Palm, 0.2},
                       .nearHand = {19, -3, Grip::Palm, -0.2},
                       .farFoot = {-2},
                       .nearFoot = {2},
                       .face = mood::calm,
                       .wind = {0.4, -0.8}};

} // namespace

Style white() {
    using namespace strikes;
    // Each breath pair begins with 0, which leaves only the second number to move the body and the
    // hands. The entrance waits 14 frames, then snaps to each new pose in two, from 14 to 16 and
    // from 22 to 24. The holds between make the moves look mechanical, so keep the repeated keys.
    return {
        .stance = stance,
        .breath = {.body = {0, 1.3}, .hands = {0, 0.5}},
        .dash = gliding(jetting),
        .groundChain = {withGrip(jab, Grip::Blade), withGrip(cross, Grip::Blade), doublePalm, risingKick, hammer},
        .airChain = {snapKick, backfist, dropKick},
        .charge = charging(radiant, 0, 6),
        .specials = {launching(launches::bracedPalm, stance, 8, effects::fire),
                     launching(launches::twinPalms, stance, 8, effects::frost)},
        .entrance = descending(
            {{0, dormant}, {14, dormant}, {16, calibrating, Ease::Snap}, {22, calibrating}, {24, radiant, Ease::Snap}}),
        .win = celebrating(
            {{0, dormant}, {2, dormant}, {3.2, calibrating, Ease::Snap}, {5.2, calibrating}, {7, radiant, Ease::Snap}}),
        .hovers = true,
    };
}

} // namespace ember::art::styles
