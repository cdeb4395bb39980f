// Cinder: a street boxer who never stops bouncing, and never kicks.

#include "art/figure/styles/styles.h"

namespace ember::art::styles {
namespace {

// Both hands are up in front, the far one leading at x -16 against -8, which is why the entrance's
// jabs name the far hand as the striker and its cross the near one. The entrance also returns here
// between punches, so a change to this pose alters how far each jab travels.
constexpr Pose stance{.hip = {1, 4},
                      .lean = 14,
                      .curl = 14,
                      .turn = 0.45,
                      .nod = 6,
                      .farHand = {-16, -12},
                      .nearHand = {-8, -6.5},
                      .farFoot = {-9},
                      .nearFoot = {10}};

// Used only through sprinting, with both feet left at x 0. The hands stay up and ahead of the
// body, at x -18 and -13, where the stance has them at -16 and -8.
constexpr Pose weaving{.hip = {-1, 5},
                       .lean = 32,
                       .curl = 12,
                       .turn = 0.3,
                       .nod = -8,
                       .farHand = {-18, -9},
                       .nearHand = {-13, -6},
                       .farFoot = {0},
                       .nearFoot = {0}};

// The guard: the hands close to within 2 of each other in front, and curl, at 22, is the highest
// of the file. Against the stance the hips go 2 back and 2 down, and both feet move slightly back
// with them.
constexpr Pose shell{.hip = {3, 6},
                     .lean = 14,
                     .curl = 22,
                     .turn = 0.1,
                     .nod = 16,
                     .farHand = {-10, -14},
                     .nearHand = {-8, -13},
                     .farFoot = {-8},
                     .nearFoot = {12},
                     .face = mood::straining};

constexpr Pose slouching{.hip = {0, 0},
                         .lean = 2,
                         .curl = 10,
                         .turn = 0.7,
                         .nod = 18,
                         .farHand = {-7, 4, Grip::Fist, -0.4},
                         .nearHand = {5, 4, Grip::Fist, 0.5},
                         .farFoot = {-6},
                         .nearFoot = {6},
                         .face = mood::serene};

// The entrance first shows this pose with the hands replaced, at x -13 and 6, and reaches it as
// written one step later, at -6 and -2. The body is the same at both keys, so only the fists move
// as the gap closes from 19 to 4.
constexpr Pose knuckles{.hip = {0, 1.5},
                        .lean = 4,
                        .curl = 6,
                        .turn = 0.8,
                        .nod = 4,
                        .farHand = {-6, -7, Grip::Fist, -0.7},
                        .nearHand = {-2, -7},
                        .farFoot = {-8},
                        .nearFoot = {8},
                        .face = mood::grinning,
                        .folded = true};

// Used only for the charge. The hips are 2 lower than in the stance, and the hands hang low at y 4
// on either side of the body.
constexpr Pose stoking{.hip = {1, 6},
                       .lean = 18,
                       .curl = 20,
                       .turn = 0.9,
                       .nod = 6,
                       .farHand = {-17, 4, Grip::Fist, 0.4},
                       .nearHand = {8, 4, Grip::Fist, 0.4},
                       .farFoot = {-12},
                       .nearFoot = {12, floorY, -0.8},
                       .face = mood::straining};

// Where the win comes to rest. It is first shown shifted 6 up, then swayed 3 down, and then as
// written, so the hands are overhead through the leap, the landing and the recovery.
constexpr Pose champion{.hip = {0, -0.4},
                        .lean = -4,
                        .curl = -6,
                        .turn = 1,
                        .nod = -10,
                        .farHand = {-13, -29},
                        .nearHand = {13, -28, Grip::Fist, -1},
                        .farFoot = {-7},
                        .nearFoot = {7, floorY, -0.6},
                        .face = mood::cheering};

} // namespace

Style cinder() {
    using namespace strikes;
    // The strikes double as key poses, so editing jab, cross or uppercut changes the entrance or
    // win as well as the chains. The cross lands at 26.4 with a shouting face and is repeated at
    // 28 with its own, so the arm holds while the shout fades. The stance at 23 separates the two
    // jabs; without it the second would start from an arm already extended.
    return {
        .stance = stance,
        .breath = {.body = {1.4, 1.2}, .hands = {0.7, 0.7}, .beats = 2},
        .dash = sprinting(weaving, 1.5),
        .guard = shell,
        .blastGrip = Grip::Fist,
        .groundChain = {jab, bodyBlow, cross, overhand, uppercut},
        .airChain = {jab, elbow, cross},
        .charge = charging(stoking, 3, 5),
        .specials = {launching(launches::drivenFist, stance, 6, effects::fire),
                     launching(launches::pitch, stance, 7, effects::fire)},
        .entrance = descending({{0, slouching},
                                {11, slouching},
                                {14, withHands(knuckles, {-13, -7}, {6, -6})},
                                {15, knuckles, Ease::Drive},
                                {18, knuckles},
                                {20, stance},
                                {21, jab.hit, Ease::Drive, Striker::FarHand},
                                {23, stance},
                                {24, jab.hit, Ease::Drive, Striker::FarHand},
                                {25.4, cross.windUp},
                                {26.4, withFace(cross.hit, mood::shouting), Ease::Drive, Striker::NearHand},
                                {28, cross.hit},
                                {32, stance}}),
        .win = celebrating({{0, stance},
                            {2, uppercut.windUp},
                            {4, shifted(champion, {0, -6}), Ease::Snap},
                            {6.4, swayed(champion, {0, 3}), Ease::Drive},
                            {9, champion}}),
    };
}

} // namespace ember::art::styles
