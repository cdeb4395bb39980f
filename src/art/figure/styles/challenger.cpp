// The Challenger: a schooled all-rounder, light on the feet.

#include "art/figure/styles/styles.h"

namespace ember::art::styles {
namespace {

// The nine specials that name a stance or a hold are mostly built on this pose; it also opens the
// win, closes the entrance and is what the transformation starts from. The far hand leads by 15,
// at x -17 against -2.
constexpr Pose stance{.hip = {0.5, 3.5},
                      .lean = 9,
                      .curl = 5,
                      .turn = 0.75,
                      .nod = 2,
                      .farHand = {-17, -11},
                      .nearHand = {-2, -4},
                      .farFoot = {-10},
                      .nearFoot = {11}};

// The steepest lean of the file, 38. The feet stay at x 0 because the pose goes only to sprinting;
// as a key it would put both feet in one place.
constexpr Pose running{.hip = {0, 3},
                       .lean = 38,
                       .turn = 0.4,
                       .nod = -6,
                       .farHand = {-10, 3},
                       .nearHand = {-5, 3},
                       .farFoot = {0},
                       .nearFoot = {0}};

// Opens the entrance and is held from 0 to 9. The feet are 10 apart here and 8 apart in the salute
// that follows, so they barely shift between the two.
constexpr Pose standing{.hip = {0, -0.6},
                        .curl = -3,
                        .turn = 0.8,
                        .farHand = {-8, 3, Grip::Fist, -0.4},
                        .nearHand = {7, 3, Grip::Fist, 0.5},
                        .farFoot = {-5},
                        .nearFoot = {5},
                        .face = mood::calm};

// The open far hand and the near hand are a pair: the near one is 3 behind and 1 below the far
// one. Bowing keeps that same offset, so change the hands of both poses together or they will
// drift apart during the bow.
constexpr Pose saluting{.hip = {0, -0.4},
                        .lean = 3,
                        .turn = 0.5,
                        .nod = 2,
                        .farHand = {-11, -10, Grip::Blade},
                        .nearHand = {-8, -9},
                        .farFoot = {-4},
                        .nearFoot = {4},
                        .face = mood::calm};

// From the salute both hands go 4 forward and 5 down: the far one from {-11, -10} to {-15, -5},
// the near one from {-8, -9} to {-12, -4}. The feet do not move, and the hips go back by 2 to
// balance a lean that grows from 3 to 26.
constexpr Pose bowing{.hip = {2, 0},
                      .lean = 26,
                      .curl = 10,
                      .turn = 0.4,
                      .nod = 20,
                      .farHand = {-15, -5, Grip::Blade},
                      .nearHand = {-12, -4},
                      .farFoot = {-4},
                      .nearFoot = {4},
                      .face = mood::serene};

// The far foot's y of 12 lifts it off the floor while the near foot carries the weight. The next
// key is built on the stance, whose far foot is at x -10, so the step comes down further forward.
constexpr Pose stepping{.hip = {2, 0},
                        .lean = -4,
                        .turn = 0.9,
                        .farHand = {-9, -19, Grip::Blade},
                        .nearHand = {5, -3},
                        .farFoot = {-5, 12},
                        .nearFoot = {5},
                        .face = mood::straining};

// Hips at y 7 are the lowest of the file. The win sinks here from the stance's 3.5, so that the
// snap up to triumphant, at 4, has a distance to travel.
constexpr Pose coiled{.hip = {0, 7},
                      .lean = 18,
                      .curl = 12,
                      .turn = 0.5,
                      .nod = 10,
                      .farHand = {-9, 0},
                      .nearHand = {2, 1},
                      .farFoot = {-9},
                      .nearFoot = {9},
                      .face = mood::grinning};

// Held in the win from 4.6 to 14, and returned to at 37 as its last pose. With +x behind the
// fighter, the wind of 1.2 blows cloth backwards.
constexpr Pose triumphant{.hip = {0, 4},
                          .lean = 3,
                          .curl = -8,
                          .turn = 1,
                          .farHand = {-16, -14},
                          .nearHand = {7, 1, Grip::Fist, 0.9},
                          .farFoot = {-14},
                          .nearFoot = {14, floorY, -0.25},
                          .face = mood::grinning,
                          .wind = {1.2, -0.3},
                          .flame = 1};

// The far hand reaches y -30, the highest in the file, and the hips rise to 0. The key before it
// sways triumphant down by 2, which lengthens the upward move.
constexpr Pose punchingTheSky{.hip = {0, 0},
                              .lean = -3,
                              .curl = -7,
                              .turn = 1,
                              .nod = -14,
                              .farHand = {-12, -30},
                              .nearHand = {8, 0},
                              .farFoot = {-11},
                              .nearFoot = {11, floorY, -0.25},
                              .face = mood::cheering,
                              .flame = 1.2};

} // namespace

Style challenger() {
    using namespace strikes;
    using namespace launches;
    // Fields follow Style's order of declaration, as designated initializers require. The first
    // two specials must keep the same launch, stance and number, here wheel, stance and 10, or
    // they can no longer share sprites. The specials made by launchingFromHold are given no
    // stance. In the entrance the salute appears on both sides of the bow, at 14 and at 23, so he
    // goes down and comes up by the same path.
    return {
        .stance = stance,
        .breath = {.body = {0.5, 0.8}, .beats = 2},
        .dash = sprinting(running, 9),
        .groundChain = {jab, cross, sideKick, hammer, risingKick},
        .airChain = {cross, knee, roundhouse},
        .charge = charging(poweringUp, 2, 4),
        // The first two share their hair and outfit sprites, so they differ only in colour.
        .specials = {launching(wheel, stance, 10, effects::azure), launching(wheel, stance, 10, effects::scarlet),
                     launching(drivenFist, stance, 7, effects::amber), launching(sunrise, stance, 6, effects::violet),
                     launchingFromHold(bracedPalm, 8, effects::azure), launchingFromHold(twinPalms, 7, effects::volt),
                     launching(hurlDown, stance, 10, effects::amber), launching(lungingClaw, stance, 8, effects::jade),
                     launching(thunderclap, stance, 11, effects::volt)},
        .entrance = descending({{0, standing},
                                {9, standing},
                                {12, saluting, Ease::Snap},
                                {14, saluting},
                                {17, bowing},
                                {20, bowing},
                                {23, saluting},
                                {26, stepping},
                                {28, withFace(swayed(stance, {-1, 3}), mood::shouting), Ease::Drive},
                                {33, stance}}),
        // The main menu shows frame 5, and has room for 36 px above the origin.
        .win = celebrating({{0, stance},
                            {1.6, coiled},
                            {4.6, triumphant, Ease::Snap},
                            {14, triumphant},
                            {16, swayed(triumphant, {0, 2})},
                            {18, punchingTheSky, Ease::Snap},
                            {32, punchingTheSky},
                            {37, triumphant}}),
        .transformation = transforming(stance, 12),
    };
}

} // namespace ember::art::styles
