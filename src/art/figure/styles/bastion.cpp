// Bastion: a wall that walks. Every blow has his whole weight behind it.

#include "art/figure/styles/styles.h"

namespace ember::art::styles {
namespace {

constexpr Pose stance{.hip = {1, 4},
                      .lean = 10,
                      .curl = 10,
                      .turn = 0.95,
                      .nod = -2,
                      .farHand = {-17, -3, Grip::Fist, 0.6},
                      .nearHand = {9, 1, Grip::Fist, 0.8},
                      .farFoot = {-11},
                      .nearFoot = {12, floorY, -0.4}};

constexpr Pose barging{.hip = {-1, 4},
                       .lean = 30,
                       .curl = 12,
                       .turn = -0.6,
                       .nod = -4,
                       .farHand = {-2, -1},
                       .nearHand = {-13, 0},
                       .farFoot = {0},
                       .nearFoot = {0},
                       .face = mood::straining};

constexpr Pose raised{.hip = {1, 0.5},
                      .lean = -8,
                      .curl = -10,
                      .turn = 1,
                      .nod = -10,
                      .farHand = {-12, -27},
                      .nearHand = {13, -26, Grip::Fist, -1},
                      .farFoot = {-10, 14, 1, 0},
                      .nearFoot = {8},
                      .face = mood::shouting};

constexpr Pose stamping{.hip = {0, 8},
                        .lean = 18,
                        .curl = 12,
                        .turn = 1,
                        .nod = -6,
                        .farHand = {-15, 6, Grip::Fist, -0.6},
                        .nearHand = {11, 6, Grip::Fist, 0.6},
                        .farFoot = {-14},
                        .nearFoot = {13, floorY, -0.9},
                        .face = mood::shouting,
                        .wind = {0.5, -1.5},
                        .shake = 1};

} // namespace

Style bastion() {
    using namespace strikes;
    return {
        .stance = stance,
        .breath = {.body = {0, 0.9}, .hands = {0.2, 0.7}},
        .dash = sprinting(barging, 1),
        .groundChain = {bodyBlow, backfist, hammer, shoulderRam, overhand},
        .airChain = {cross, headbutt, uppercut},
        .charge = charging(poweringUp, 2, 4),
        .specials = {launching(launches::pitch, stance, 9, charges::amber),
                     launching(launches::lungingClaw, stance, 7, charges::amber)},
        .entrance = {{{0, kneeling},
                      {7, kneeling},
                      {14, raised},
                      {16, swayed(raised, {0, -1})},
                      {17.2, stamping, Ease::Drive},
                      {21, stamping},
                      {27, stance}}},
        .win = {{{0, stance}, {2.4, stamping}, {4.4, bursting, Ease::Snap}, {7, bursting}, {11, armsFolded}}},
    };
}

} // namespace ember::art::styles
