// Bastion: a wall that walks. Every blow has his whole weight behind it.

#include "art/figure/styles/styles.h"

namespace ember::art::styles {
namespace {

// The sprite's axes apply to these numbers: -x is forward and +y is down, so the hips sit 4 low
// and the far fist leads. Both specials are built on this pose, the win opens with it and the
// entrance closes with it, so an edit here moves them all. floorY is written out for the near foot
// only because the value after it is positional.
constexpr Pose stance{.hip = {1, 4},
                      .lean = 10,
                      .curl = 10,
                      .turn = 0.95,
                      .nod = -2,
                      .farHand = {-17, -3, Grip::Fist, 0.6},
                      .nearHand = {9, 1, Grip::Fist, 0.8},
                      .farFoot = {-11},
                      .nearFoot = {12, floorY, -0.4}};

// The near fist leads here, at x -13 against -2, which reverses the stance, and turn is negative
// to match. Both feet are left at x 0, unlike in the other poses here: this one is used only
// through sprinting, not as a key.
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

// The feet match those of fistsMet, so they stay planted while the hands close. Between the keys
// at 20 and 21.2 the near fist covers 18, from x 19 to 1, and the far fist 14.5, from -19 to -4.5.
constexpr Pose fistsApart{.hip = {0, 1},
                          .lean = -4,
                          .curl = -8,
                          .turn = 1,
                          .nod = -4,
                          .farHand = {-19, -9, Grip::Fist, -0.6},
                          .nearHand = {19, -9, Grip::Fist, 0.6},
                          .farFoot = {-10},
                          .nearFoot = {10},
                          .face = mood::straining};

constexpr Pose fistsMet{.hip = {0, 2},
                        .lean = 6,
                        .curl = 10,
                        .turn = 1,
                        .nod = 6,
                        .farHand = {-4.5, -5, Grip::Fist, -0.7},
                        .nearHand = {1, -5, Grip::Fist, 0.7},
                        .farFoot = {-10},
                        .nearFoot = {10},
                        .face = mood::straining,
                        .shake = 0.6,
                        .folded = true};

constexpr Pose toweringStance{.hip = {0, 1.5},
                              .curl = -4,
                              .turn = 1,
                              .nod = 2,
                              .farHand = {-17, -1, Grip::Claw, 0.5},
                              .nearHand = {14, 1, Grip::Claw, 0.5},
                              .farFoot = {-10},
                              .nearFoot = {11, floorY, -0.6}};

// Hips at y 8 are the lowest here. The win sinks to them from the stance's 4 before it snaps up
// into bursting. The wind is mostly upward, since -y is up.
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
    // The designated fields must keep the order in which Style declares them, and a field left
    // out, such as guard, keeps Style's default. A pose given at two keys running is a hold:
    // fistsApart from 18 to 20, fistsMet from 21.2 to 26.
    return {
        .stance = stance,
        .breath = {.body = {0, 0.9}, .hands = {0.2, 0.7}},
        .dash = sprinting(barging, 1),
        .groundChain = {bodyBlow, backfist, hammer, shoulderRam, overhand},
        .airChain = {cross, headbutt, uppercut},
        .charge = charging(withFace(fistsMet, mood::shouting), 2, 4),
        .specials = {launching(launches::pitch, stance, 9, effects::fire),
                     launching(launches::lungingClaw, stance, 7, effects::fire)},
        .entrance = descending({{0, armsFolded},
                                {13, armsFolded},
                                {18, fistsApart},
                                {20, fistsApart},
                                {21.2, fistsMet, Ease::Drive, Striker::NearHand},
                                {26, fistsMet},
                                {29, bursting, Ease::Snap},
                                {33, bursting},
                                {38, stance}}),
        .win =
            celebrating({{0, stance}, {2.4, stamping}, {4.4, bursting, Ease::Snap}, {7, bursting}, {11, armsFolded}}),
    };
}

Style bastionCrowned() {
    Style style = bastion();
    // Only the stance, blast grip and charge change; the chains, specials, entrance and win stay
    // as bastion() built them.
    style.stance = toweringStance;
    style.blastGrip = Grip::Claw;
    style.charge = charging(bursting, 2, 4);
    return style;
}

} // namespace ember::art::styles
