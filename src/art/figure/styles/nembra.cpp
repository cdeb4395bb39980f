// Nembra: a dancer, who fights with her legs and never wastes a turn.

#include "art/figure/styles/styles.h"

namespace ember::art::styles {
namespace {

// The near hand is raised behind the head at {9, -24} and the far one is held low in front. The
// hips, at x 2, lie closer to the near foot at 6 than to the far one at -11, so the weight is on
// the back leg.
constexpr Pose stance{.hip = {2, 2},
                      .lean = -2,
                      .curl = -9,
                      .turn = 0.9,
                      .nod = 4,
                      .farHand = {-17, -8, Grip::Blade},
                      .nearHand = {9, -24, Grip::Blade, -1},
                      .farFoot = {-11},
                      .nearFoot = {6},
                      .face = mood::smug,
                      .wind = {0.7, -0.1}};

// A split in the air: the feet are 38 apart, at x -19 and 19, and lifted to y 13 and 12. It goes
// to gliding, so the legs are posed here.
constexpr Pose leaping{.hip = {-1, 0},
                       .lean = 20,
                       .curl = -14,
                       .turn = 0.9,
                       .nod = -8,
                       .farHand = {-22, -14, Grip::Blade},
                       .nearHand = {14, -9, Grip::Blade, -0.4},
                       .farFoot = {-19, 13, 1, 70},
                       .nearFoot = {19, 12, 0.5, 70},
                       .face = mood::smug};

// The near foot, at x 1, stands almost under the hips while the far one is drawn up to y 10.
// Keeping the support this close to the centre lets the turned and unturned keys follow each other
// without the body jumping sideways.
constexpr Pose pirouette{.hip = {0, -1},
                         .curl = -6,
                         .turn = 0.6,
                         .nod = -6,
                         .farHand = {-5, -30, Grip::Blade},
                         .nearHand = {3, -30, Grip::Blade, -1},
                         .farFoot = {-1, 10, 1, 70},
                         .nearFoot = {1},
                         .face = mood::serene,
                         .wind = {1.8, -0.8}};

// Reached from the pirouette, whose far hand is already at y -30, so mostly the near arm moves,
// sweeping from {3, -30} to {19, -4}. It is also the charge pose.
constexpr Pose flourish{.hip = {-2, 0.5},
                        .lean = -14,
                        .curl = -14,
                        .turn = 1,
                        .nod = -12,
                        .farHand = {-9, -30, Grip::Blade},
                        .nearHand = {19, -4, Grip::Blade, -0.5},
                        .farFoot = {-13},
                        .nearFoot = {3},
                        .face = mood::smug,
                        .wind = {1.3, -0.4}};

} // namespace

Style nembra() {
    using namespace strikes;
    // The spin alternates pirouette with turnedAway(pirouette) every 2, from 12 to 20 in the
    // entrance and from 2 to 6 in the win. Both runs have an odd number of keys, five and three,
    // so they end unturned, as the flourish needs. Add or remove keys in pairs to keep this.
    return {
        .stance = stance,
        .breath = {.body = {1.6, 0.6}, .hands = {1.4, 1.2}},
        .dash = gliding(leaping),
        .blastGrip = Grip::Blade,
        .groundChain = {snapKick, roundhouse, axeKick, spinKick, sideKick},
        .airChain = {knee, spinKick, axeKick},
        .charge = charging(flourish, 2, 4),
        .specials = {launching(launches::arabesque, stance, 6, effects::violet),
                     launching(launches::castDown, stance, 8, effects::amber)},
        .entrance = descending({{0, withFace(stance, mood::serene)},
                                {10, swayed(stance, {0, 3})},
                                {12, pirouette},
                                {14, turnedAway(pirouette)},
                                {16, pirouette},
                                {18, turnedAway(pirouette)},
                                {20, pirouette},
                                {23, flourish, Ease::Snap},
                                {28, flourish},
                                {34, stance}}),
        .win = celebrating(
            {{0, stance}, {2, pirouette}, {4, turnedAway(pirouette)}, {6, pirouette}, {9, flourish, Ease::Snap}}),
    };
}

} // namespace ember::art::styles
