// Eclipse: too proud to take a stance, until the ring breaks.

#include "art/figure/styles/styles.h"

namespace ember::art::styles {
namespace {

// The hips are slightly raised, at y -0.6, and the feet are only 11 apart. The win's second key is
// this pose with new hands, so the body of that key follows any edit here.
constexpr Pose stance{.hip = {0, -0.6},
                      .lean = -3,
                      .curl = -6,
                      .turn = 0.85,
                      .nod = 3,
                      .farHand = {-14, -6, Grip::Claw},
                      .nearHand = {8, 2, Grip::Claw, 0.5},
                      .farFoot = {-5},
                      .nearFoot = {6},
                      .face = mood::smug,
                      .wind = {0.5, 0}};

// Takes over from the stance in eclipseShattered(). The hips drop from y -0.6 to 5, the feet
// spread from 11 apart to 25, and the lean turns from -3 to 20.
constexpr Pose feralStance{.hip = {1, 5},
                           .lean = 20,
                           .curl = 10,
                           .turn = 0.9,
                           .nod = -8,
                           .farHand = {-19, -3, Grip::Claw},
                           .nearHand = {13, -4, Grip::Claw},
                           .farFoot = {-12},
                           .nearFoot = {13},
                           .face = mood::grinning,
                           .wind = {0.7, -0.6}};

// Given to gliding, so unlike a pose for sprinting it places both feet itself. They trail behind
// the hips, at x 4 and 11.
constexpr Pose sweeping{.hip = {0, -2},
                        .lean = 16,
                        .curl = -8,
                        .turn = 0.8,
                        .nod = -2,
                        .farHand = {-4, 1, Grip::Claw},
                        .nearHand = {10, -1, Grip::Claw},
                        .farFoot = {4, 19.5, 1, 70},
                        .nearFoot = {11, 19, 1, 70},
                        .face = mood::smug};

// The hips retreat 5 while the open far hand stays out in front at x -16, and the near foot goes
// back to 14 to stay behind them.
constexpr Pose warding{.hip = {5, 2.5},
                       .lean = -6,
                       .curl = -2,
                       .turn = 1,
                       .nod = 8,
                       .farHand = {-16, -10, Grip::Palm},
                       .nearHand = {16, -3, Grip::Claw},
                       .farFoot = {-7},
                       .nearFoot = {14}};

// The hands mirror each other at x -18 and 18. The feet have heights of their own, 19 and 18, so
// the near one hangs 1 above the far one, and the hips rise to y -3. It serves both the charge and
// the entrance.
constexpr Pose ascendant{.hip = {0, -3},
                         .lean = -4,
                         .curl = -8,
                         .turn = 1,
                         .nod = -8,
                         .farHand = {-18, -5, Grip::Claw, 0.4},
                         .nearHand = {18, -5, Grip::Claw, -0.4},
                         .farFoot = {-1, 19, 1, 70},
                         .nearFoot = {3, 18, 1, 70},
                         .face = mood::serene,
                         .wind = {0.5, -1}};

// The one pose here that carries an orb. Its near hand, {6, -2}, is the one the win already sets
// at its second key, so from there only the far hand has to climb, from y -10 to -25.
constexpr Pose grasping{.hip = {0, -0.6},
                        .lean = -5,
                        .curl = -8,
                        .turn = 1,
                        .nod = -12,
                        .farHand = {-14, -25, Grip::Claw},
                        .nearHand = {6, -2},
                        .farFoot = {-6},
                        .nearFoot = {6},
                        .face = mood::grinning,
                        .wind = {1, -0.4},
                        .orb = 3.4,
                        .orbHand = -1};

} // namespace

Style eclipse() {
    using namespace strikes;
    // The entrance's first two keys are both armsFolded, the first with a serene face, so from 0
    // to 14 the body is still and only the expression changes. withGrip alters a strike for this
    // chain alone; the shared strike keeps its own hands for other styles.
    return {
        .stance = stance,
        .breath = {.body = {0, 0.3}, .hands = {0.6, 0.9}},
        .dash = gliding(sweeping),
        .guard = warding,
        .blastGrip = Grip::Point,
        .groundChain = {withGrip(backfist, Grip::Blade), knee, axeKick, withGrip(cross, Grip::Palm), spinKick},
        .airChain = {chop, roundhouse, rake},
        .charge = charging(ascendant, 0, 6),
        .specials = {launching(launches::pointing, stance, 8, effects::violet),
                     launching(launches::eclipsing, stance, 10, effects::violet)},
        .entrance = descending({{0, withFace(armsFolded, mood::serene)},
                                {14, armsFolded},
                                {20, ascendant, Ease::Sweep},
                                {23, ascendant},
                                {27, grasping},
                                {33, grasping},
                                {38, stance}}),
        .win = celebrating({{0, stance}, {3, withHands(stance, {-9, -10, Grip::Claw}, {6, -2})}, {8, grasping}}),
    };
}

Style eclipseShattered() {
    using namespace strikes;
    Style style = eclipse();
    style.stance = feralStance;
    // This replaces the whole breath, so beats falls back to its default along with anything else
    // not named.
    style.breath = {.body = {0.6, 1}, .hands = {0.8, 1}};
    style.blastGrip = Grip::Claw;
    style.groundChain = {withGrip(chop, Grip::Claw), rake, withGrip(overhand, Grip::Claw), knee, spinKick};
    style.charge = charging(bursting, 0, 6);
    // A special is built on the stance passed to it, not on style.stance, so the new stance must
    // be handed over again here.
    style.specials = {launching(launches::lungingClaw, feralStance, 8, effects::scarlet),
                      launching(launches::sunrise, feralStance, 10, effects::scarlet)};
    // Swaps just the pose of the opening key, keeping its time and easing, so that the win starts
    // from the stance he now fights in. front() needs at least one key; eclipse() supplies three.
    style.win.keys.front().pose = feralStance;
    return style;
}

} // namespace ember::art::styles
