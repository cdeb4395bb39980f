// Marshal: a duellist with one hand on his hip, until the coat comes off.

#include "art/figure/styles/styles.h"

namespace ember::art::styles {
namespace {

// The near hand rests close to the body at {7, -3} while the open far hand reaches out to x -18.
// Both of marshal()'s specials, its entrance and its win use this pose.
constexpr Pose stance{.hip = {1, 1},
                      .lean = -1,
                      .curl = -5,
                      .turn = 0.95,
                      .farHand = {-18, -11, Grip::Blade},
                      .nearHand = {7, -3, Grip::Fist, 0.7},
                      .farFoot = {-8},
                      .nearFoot = {9}};

// Against the stance the hips sink from y 1 to 5 and the feet spread from 17 apart to 25.
// marshalUnbound() passes it on to its specials and its win.
constexpr Pose unboundStance{.hip = {0, 5},
                             .lean = 10,
                             .curl = 2,
                             .turn = 0.9,
                             .farHand = {-20, -8},
                             .nearHand = {5, 0},
                             .farFoot = {-12},
                             .nearFoot = {13}};

// For gliding, so the feet are placed here: the far one ahead at x -14, the near one behind at 17.
// The far hand stays extended, as in the stance.
constexpr Pose advancing{.hip = {-2, 2},
                         .lean = 24,
                         .curl = -6,
                         .turn = 0.9,
                         .nod = -6,
                         .farHand = {-20, -10, Grip::Blade},
                         .nearHand = {3, -1},
                         .farFoot = {-14, 18, 1, 10},
                         .nearFoot = {17, 17}};

// For sprinting, so the feet are left at x 0. It cannot trade places with advancing without giving
// the feet positions.
constexpr Pose storming{.hip = {-1, 3},
                        .lean = 34,
                        .curl = 4,
                        .turn = 0.5,
                        .nod = -8,
                        .farHand = {-10, 2},
                        .nearHand = {-4, 2},
                        .farFoot = {0},
                        .nearFoot = {0},
                        .face = mood::straining};

// The arms swap roles: the near hand comes forward and up to {-11, -15} while the far one goes
// behind to x 10. The negative turn goes with this, where the other poses here have a positive
// one.
constexpr Pose parrying{.hip = {4, 5},
                        .lean = 6,
                        .curl = 10,
                        .turn = -0.3,
                        .nod = 12,
                        .farHand = {10, -2},
                        .nearHand = {-11, -15},
                        .farFoot = {-8},
                        .nearFoot = {14},
                        .face = mood::straining};

// Held at the start of the entrance, from 0 to 12, and again in the win from 3 to 5. Its feet are
// 8 apart and the salute's 6, so the move between them is nearly all in the arms.
constexpr Pose atEase{.hip = {0, -0.8},
                      .lean = -2,
                      .curl = -6,
                      .turn = 0.8,
                      .nod = -4,
                      .farHand = {0, -1, Grip::Fist, -0.6},
                      .nearHand = {4, -1},
                      .farFoot = {-4},
                      .nearFoot = {4},
                      .face = mood::calm,
                      .wind = {0.8, 0}};

// The far hand rises from y -1 in atEase to -24, a climb of 23 that the entrance fits between 12
// and 14. No face is named, so the pose has the default one, and the win adds its smug look with
// withFace.
constexpr Pose saluting{.hip = {0, -0.8},
                        .lean = -2,
                        .curl = -7,
                        .turn = 0.9,
                        .nod = -4,
                        .farHand = {-8, -24, Grip::Blade},
                        .nearHand = {5, 3, Grip::Fist, 0.3},
                        .farFoot = {-3},
                        .nearFoot = {3},
                        .wind = {1, 0}};

constexpr Pose resolute{.hip = {0, 0.5},
                        .lean = -4,
                        .curl = -8,
                        .turn = 1,
                        .nod = 4,
                        .farHand = {-13, -16},
                        .nearHand = {10, 2, Grip::Fist, 0.4},
                        .farFoot = {-9},
                        .nearFoot = {9, floorY, -0.6},
                        .face = mood::straining};

// The far hand's x of -24 is the longest reach forward in the file. The hips go 1 forward with it,
// and a wind of 1.5 blows the cloth back, away from the pointing hand.
constexpr Pose commanding{.hip = {-1, 1},
                          .lean = 5,
                          .curl = -6,
                          .turn = 1,
                          .nod = -2,
                          .farHand = {-24, -15, Grip::Point},
                          .nearHand = {5, -2},
                          .farFoot = {-9},
                          .nearFoot = {8},
                          .face = mood::shouting,
                          .wind = {1.5, -0.3}};

} // namespace

Style marshal() {
    using namespace strikes;
    // Each of the entrance's first three poses is given at two keys, which holds it: atEase until
    // 12, saluting from 14 to 20, commanding from 22 to 28. Removing the second key of a pair
    // would turn the hold into a slow drift towards the next pose.
    return {
        .stance = stance,
        .breath = {.body = {0.3, 0.4}},
        .dash = gliding(advancing),
        .guard = parrying,
        .blastGrip = Grip::Point,
        .groundChain = {backfist, withGrip(cross, Grip::Blade), pushKick, chop, risingKick},
        .airChain = {backfist, snapKick, sideKick},
        .charge = charging(resolute, 2, 4),
        .specials = {launching(launches::pointing, stance, 6, effects::volt),
                     launching(launches::drivenFist, stance, 8, effects::jade)},
        .entrance = descending({{0, atEase},
                                {12, atEase},
                                {14, saluting, Ease::Sweep},
                                {20, saluting},
                                {22, commanding, Ease::Snap},
                                {28, commanding},
                                {33, stance}}),
        .win = celebrating({{0, stance}, {3, atEase}, {5, atEase}, {7, withFace(saluting, mood::smug), Ease::Sweep}}),
    };
}

Style marshalUnbound() {
    using namespace strikes;
    // Starts from a complete marshal() and overwrites what differs. The air chain and the entrance
    // are not assigned below, so edits to those in marshal() carry through to this style too.
    Style style = marshal();
    style.stance = unboundStance;
    // Empty braces restore the default breath; without this line marshal()'s body movement of
    // {0.3, 0.4} would remain.
    style.breath = {};
    style.guard = crossedGuard;
    style.dash = sprinting(storming, 8);
    style.charge = charging(poweringUp, 2, 4);
    style.blastGrip = Grip::Fist;
    style.groundChain = {jab, elbow, cross, hammer, uppercut};
    // The specials and the win are rebuilt because marshal() made them from its own stance, and
    // assigning style.stance does not reach into them.
    style.specials = {launching(launches::thunderclap, unboundStance, 6, effects::volt),
                      launching(launches::drivenFist, unboundStance, 8, effects::jade)};
    style.win = celebrating({{0, unboundStance}, {3, bursting, Ease::Snap}, {6, bursting}, {10, armsFolded}});
    return style;
}

} // namespace ember::art::styles
