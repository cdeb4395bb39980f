/*
 * Builds the motions of a fighter being hit, from fixed poses and not from its own stance. The
 * four flying ones each pass a pose to `thrown`, which supplies the wind, the airborne flag and
 * the timing. `flinching` and `collapsing` list their own keys. None of them loops, so each holds
 * its last key for as long as it is shown.
 */
#include "art/figure/motions/reactions.h"

#include "art/figure/motions/posing.h"

namespace ember::art {
namespace {

/// A hurt pose advances this many frames a step.
constexpr double step = 0.08;

constexpr Pose folded{.hip = {6, -1},
                      .lean = 44,
                      .curl = 24,
                      .turn = 0.3,
                      .nod = 4,
                      .farHand = {-20, -3, Grip::Claw},
                      .nearHand = {-15, 3, Grip::Claw},
                      .farFoot = {-13, 11},
                      .nearFoot = {-7, 17},
                      .face = mood::stunned};

constexpr Pose arched{.hip = {-2, 0},
                      .lean = -16,
                      .curl = -22,
                      .turn = 0.8,
                      .nod = -30,
                      .farHand = {-16, -11, Grip::Claw},
                      .nearHand = {12, 3, Grip::Claw},
                      .farFoot = {-8, 21},
                      .nearFoot = {7, 18},
                      .face = mood::howling,
                      .roll = -14};

// The roll here, as in `arched` and `limp`, is negative like the tumble it is given, so the body
// keeps turning the same way: from -32 to -54 in this case.
constexpr Pose flailing{.hip = {0, 1},
                        .lean = 0,
                        .curl = 14,
                        .turn = 0.6,
                        .nod = -6,
                        .farHand = {-17, -18, Grip::Claw},
                        .nearHand = {-12, -2, Grip::Claw},
                        .farFoot = {-13, 15},
                        .nearFoot = {1, 23},
                        .face = mood::wincing,
                        .roll = -32};

constexpr Pose limp{.hip = {-1, 3},
                    .lean = -6,
                    .curl = -12,
                    .turn = 0.7,
                    .nod = -18,
                    .farHand = {-18, -10, Grip::Blade},
                    .nearHand = {14, 1, Grip::Blade},
                    .farFoot = {-7, 21},
                    .nearFoot = {3, 25},
                    .face = mood::howling,
                    .roll = -52};

// Flat on its back through `lean` alone. `collapsing` ends on this pose and also makes its landing
// and bounce from it.
constexpr Pose lying{.hip = {-3, 17.6},
                     .lean = -88,
                     .turn = 0.55,
                     .nod = -62,
                     .farHand = {2, 14, Grip::Blade, -0.3},
                     .nearHand = {-4, 20, Grip::Blade, 0.1},
                     .farFoot = {-17},
                     .nearFoot = {-23.5, 21.9, 1, 0},
                     .face = mood::senseless,
                     .wind = {0.5, 0.5}};

/// Snaps into `pose`, overshoots, and then tumbles on by `tumble` degrees with the limbs paddling.
Motion thrown(Pose pose, double tumble) {
    // Set before the copies below are made, so that the wind and the flag reach each key. The
    // poses themselves needn't carry them.
    pose.wind = {-2.2, -0.6};
    pose.airborne = true;
    Pose struck = withFace(pose, mood::stunned);
    // The first key has half the roll, which leaves the snap something to turn through. `limp`
    // starts at -26, reaches -52 at frame 0.24 and -76 at frame 2, and then eases back towards its
    // own pose.
    struck.roll *= 0.5;

    Pose later = pose;
    later.roll += tumble;
    later.farHand.y -= 5;
    later.nearHand.y -= 4;
    later.farFoot.y -= 3;
    later.nearFoot.x += 3;
    return {.keys = {{0, struck}, {3 * step, pose, Ease::Snap}, {2, later}, {4, mix(pose, later, 0.4)}},
            .rippleFrames = 6 * step};
}

} // namespace

Motion flinching() {
    const Pose snapped{.hip = {2, 2.5},
                       .lean = -16,
                       .curl = -12,
                       .turn = 0.9,
                       .nod = -26,
                       .farHand = {-13, -10, Grip::Claw},
                       .nearHand = {9, -1, Grip::Claw},
                       .farFoot = {-11, 20, 1, -10},
                       .nearFoot = {11},
                       .face = mood::stunned,
                       .wind = {-1.6, -0.6}};
    const Pose reeling{.hip = {5, 4.5},
                       .lean = 16,
                       .curl = 22,
                       .turn = 0.5,
                       .nod = 14,
                       .farHand = {-11, -3, Grip::Claw},
                       .nearHand = {-1, 0, Grip::Claw},
                       .farFoot = {-7},
                       .nearFoot = {12},
                       .face = mood::wincing};
    // A further hit does not restart the pose, so it is jolted again at the pace of a chain's blows.
    constexpr double beat = 10 * step;
    // One ripple lasts one beat, 0.8 of a frame, so the cloth keeps time with the blows.
    Motion motion{.keys = {{0, snapped}, {2 * step, withFace(swayed(snapped, {1.5, 0}), mood::wincing), Ease::Snap}},
                  .rippleFrames = beat};
    Pose jolted = withFace(mix(reeling, snapped, 0.6), mood::howling);
    // The mix would drag the far foot towards its place in `snapped` at each blow; it stays put
    // while the body jolts.
    jolted.farFoot = reeling.farFoot;
    // Each blow falls between two keys, a step before and a step after its beat: the first pair is
    // at 0.72 and 0.88, the last at 3.92 and 4.08. The first comes after the key at 0.16, so
    // appending keeps the frames in order. After the fifth, the jolted pose is held.
    for (int blow = 1; blow <= 5; ++blow) {
        motion.keys.insert(motion.keys.end(),
                           {{blow * beat - step, reeling}, {blow * beat + step, jolted, Ease::Snap}});
    }
    return motion;
}

Motion doubledOver() {
    return thrown(folded, -16);
}

Motion archedBack() {
    return thrown(arched, -26);
}

Motion sentFlying() {
    return thrown(flailing, -22);
}

Motion laidOut() {
    return thrown(limp, -24);
}

Motion collapsing() {
    const Pose toppling{.hip = {0, 7},
                        .lean = -42,
                        .curl = -14,
                        .nod = -36,
                        .farHand = {-6, -15, Grip::Claw},
                        .nearHand = {3, 6, Grip::Claw},
                        .farFoot = {-17, 17},
                        .nearFoot = {-8},
                        .face = mood::howling,
                        .wind = {-1, -1}};
    // The body is already flat, but the hands and feet are still in the air. They come down only
    // with the last key.
    Pose landed = withFace(withHands(lying, {3, 2, Grip::Claw}, {-2, 9, Grip::Claw}), mood::wincing);
    landed.farFoot = {-17, 9};
    landed.nearFoot = {-22, 15};
    // The hip and hands spring up 3.5 while the feet stay, and the nod goes from -62 to -44.
    // `Drive` speeds up both falls, and `Snap` lets the bounce slow towards its top.
    Pose bounced = swayed(landed, {-1, -3.5});
    bounced.nod += 18;
    return {.keys = {{0, toppling}, {2, landed, Ease::Drive}, {3.6, bounced, Ease::Snap}, {6, lying, Ease::Drive}},
            .rippleFrames = 20};
}

} // namespace ember::art
