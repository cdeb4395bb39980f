/*
 * Turns a fighter's poses into keyed motions by two routes. Movement that repeats smoothly goes
 * through `cycle`, which samples a function of an angle into evenly spaced keys. The rest list
 * their key poses by hand, with frames that must rise from key to key. Here y grows downward and
 * the fighter faces negative x, so a lift is a negative y and a recoil a positive x.
 */
#include "art/figure/motions/footwork.h"

#include <cmath>

#include "art/theme.h"

namespace ember::art {
namespace {

constexpr double idleFrames = 8;
// The dashes ripple their cloth in half of this, so two whole ripples fit the loop and the cloth
// meets itself where it repeats.
constexpr double dashFrames = 4;
constexpr double leapFrames = 2;
constexpr Vec updraught{1.1, -2.1};

/// A loop of `frames`, from a pose for each angle of one turn.
Motion cycle(double frames, double rippleFrames, const std::function<Pose(double radians)>& poseAt) {
    // Both ends are sampled, giving 25 keys: the last, at `frames`, repeats the angle of the
    // first, so `poseAt` must give the same pose at 0 and 2 pi or the loop will jump. Even easing
    // keeps the body from slowing at each key.
    constexpr int keys = 24;
    Motion motion{.loopTo = frames, .rippleFrames = rippleFrames};
    for (int i = 0; i <= keys; ++i) motion.keys.push_back({frames * i / keys, poseAt(2 * pi * i / keys), Ease::Even});
    return motion;
}

Motion bobbing(const Pose& pose, double frames, double rippleFrames) {
    return cycle(frames, rippleFrames, [&](double radians) {
        // Only the hip and hands rise and sink, while the feet slide a pixel in opposite
        // directions.
        Pose bobbed = swayed(pose, {0, 0.6 * std::sin(radians)});
        bobbed.farFoot.x += std::cos(radians);
        bobbed.nearFoot.x -= std::cos(radians);
        return bobbed;
    });
}

/// Low and driving back while it bears the weight, high and folded as it comes forward again.
Foot stride(Vec hip, double radians) {
    // The foot lifts as it moves forward, through the first half turn: at pi / 2 it is 12.5 above
    // the floor. At 3 pi / 2 the sum is -3.5, and the clamp holds it on the floor while it slides
    // back. The height is taken from `floorY` and not from the hip, so a bobbing body doesn't
    // shake the planted foot.
    const double lift = std::max(0.0, std::sin(radians) * 8 + std::cos(radians) * 2.5 + 4.5);
    return {hip.x + 3.5 + 15 * std::cos(radians), floorY - lift, 1, 25};
}

/// The stance curled up around the energy that it is about to let go.
Pose drawnIn(const Pose& pose) {
    // The feet are those of `pose`, so they don't slide as the body curls up or opens again.
    return {.hip = {1, 7},
            .lean = 24,
            .curl = 18,
            .turn = 0.5,
            .nod = 22,
            .farHand = {-2, 3, Grip::Fist, -0.6},
            .nearHand = {-9, 3},
            .farFoot = pose.farFoot,
            .nearFoot = pose.nearFoot,
            .face = mood::wincing,
            .folded = true};
}

} // namespace

Motion idling(const Pose& stance, const Breath& breath) {
    return cycle(idleFrames, idleFrames, [&](double lap) {
        // `beats` is a whole number, so the loop still closes: with 2, the body rises twice while
        // it sways sideways once.
        const double radians = lap * breath.beats;
        Pose pose = swayed(stance, {breath.body.x * std::sin(lap), breath.body.y * std::sin(radians)});
        pose.curl += 2 * std::sin(radians - 0.6);
        pose.nod += 1.5 * std::sin(radians - 1.2);
        // The hands already moved with the body in `swayed`; this circle comes on top. `lag`
        // carries over from one hand to the next, 1 and then 1.9 radians, so they don't move in
        // step.
        for (double lag = 1; Hand * hand : {&pose.farHand, &pose.nearHand}) {
            hand->x += breath.hands.x * std::cos(radians - lag);
            hand->y += breath.hands.y * std::sin(radians - lag);
            lag += 0.9;
        }
        return pose;
    });
}

Motion hanging(const Pose& stance) {
    return {.keys = {{0, aloft(stance)}}, .heave = 1};
}

Motion descending(std::vector<Key> keys) {
    constexpr double descentFrames = 14;
    for (Key& key : keys) {
        Pose& pose = key.pose;
        const bool crouches = pose.hip.y > 3;
        // The feet are lifted before the shift, because `aloft` and `floating` look for feet on
        // the floor, and a pose raised first would have none. `floating` may return a pose
        // unchanged, so `airborne` is set here as well.
        pose = shifted(crouches ? aloft(pose) : floating(pose), {0, -7 * (1 - progress(key.frame, 0, descentFrames))});
        pose.airborne = true;
        pose.wind = pose.wind + Vec{0.5, -0.6};
    }
    return {.keys = std::move(keys), .heave = 1};
}

Motion celebrating(std::vector<Key> keys) {
    // Read before `keys` is moved from. There must be at least one key.
    const double heave = keys.back().pose.airborne ? 1 : 0.3;
    return {.keys = std::move(keys), .rippleFrames = 6, .heave = heave};
}

Motion sprinting(const Pose& carriage, double pump) {
    return cycle(dashFrames, dashFrames / 2, [&](double radians) {
        // The body bobs twice in a turn, once for each leg's step.
        Pose pose = swayed(carriage, {0, 1.1 * std::cos(2 * radians + 2.6)});
        const double swing = std::cos(radians);
        pose.farFoot = stride(pose.hip, radians + pi);
        pose.nearFoot = stride(pose.hip, radians);
        pose.farHand.x += pump * swing;
        pose.nearHand.x -= pump * swing;
        // The hands rise as they come forward and less as they go back: with a `pump` of 10, a
        // hand is 8.8 higher at the front of its swing and 2.2 higher at the back.
        pose.farHand.y -= pump * 0.55 * swing * (swing - 0.6);
        pose.nearHand.y -= pump * 0.55 * swing * (swing + 0.6);
        pose.turn -= pump * 0.05 * swing;
        pose.wind = {2.4, -0.4};
        return pose;
    });
}

Motion gliding(const Pose& pose) {
    return bobbing(withWind(pose, {2.4, -0.4}), dashFrames, dashFrames / 2);
}

Motion backingOff(const Pose& stance) {
    // Takes away seven tenths of the crouch: a hip at 5 ends at 5 + 0.5 - 3.5 = 2. The feet are
    // placed afresh, whatever the stance.
    Pose pose = swayed(stance, {5, 0.5 - stance.hip.y * 0.7});
    pose.curl += 10;
    pose.farFoot = {-11, 20, 1, 30};
    pose.nearFoot = {14, 16.5, 1, 20};
    pose.wind = {-2, -0.5};
    return bobbing(pose, dashFrames, dashFrames / 2);
}

Motion rising(const Pose& stance) {
    // Only the grips and the face come from the stance. The wind points down here and up in
    // `falling`, against the way the body travels.
    return bobbing({.hip = {0, -2},
                    .lean = 6,
                    .curl = -8,
                    .turn = 0.8,
                    .nod = -14,
                    .farHand = {-13, -26, stance.farHand.grip},
                    .nearHand = {13, 0, stance.nearHand.grip, 0.6},
                    .farFoot = {-5, 9},
                    .nearFoot = {6, 20.5, 1, 65},
                    .face = stance.face,
                    .wind = {0.6, 1.6},
                    .airborne = true},
                   leapFrames, 1);
}

Motion falling(const Pose& stance) {
    return bobbing({.hip = {1, 0},
                    .lean = 10,
                    .curl = 10,
                    .turn = 0.9,
                    .nod = 12,
                    .farHand = {-18, -9, stance.farHand.grip},
                    .nearHand = {17, -18, stance.nearHand.grip, 0.7},
                    .farFoot = {-8, 21.5, 1, 45},
                    .nearFoot = {4, 13},
                    .face = stance.face,
                    .wind = {1.1, -2.2},
                    .airborne = true},
                   leapFrames, 1);
}

Motion shooting(const Pose& stance, Grip grip) {
    const Pose lead{.hip = {0, 5},
                    .lean = 8,
                    .turn = 1,
                    .farHand = {-24, -5, grip},
                    .nearHand = {5, -1, Grip::Claw},
                    .farFoot = {-11},
                    .nearFoot = {13},
                    .face = mood::shouting,
                    .wind = {1.3, -0.2},
                    .orb = 2.4,
                    .orbHand = -1,
                    .aim = 1};
    Pose rear = withHands(lead, {-1, -1, Grip::Claw}, {-23, -5, grip});
    rear.lean = 14;
    rear.turn = -0.7;
    rear.orbHand = 1;
    const auto recoiled = [](Pose pose) {
        pose = withFace(swayed(pose, {1.6, -0.6}), mood::straining);
        pose.lean -= 5;
        pose.orb = 0;
        return pose;
    };
    // Opens and closes the loop, so frame 6 runs into frame 0 without a jump. The second shot's
    // keys come 3 frames after the first's, and each blast pose is given twice to hold it for 0.66
    // of a frame.
    Pose ready = withHands(recoiled(rear), {-5, -3, Grip::Claw}, {-15, -7, stance.nearHand.grip});
    ready.turn = 0;
    return {.keys = {{0, ready},
                     {1.67, lead, Ease::Drive},
                     {2.33, lead},
                     {3, recoiled(lead), Ease::Snap},
                     {4.67, rear, Ease::Drive},
                     {5.33, rear},
                     {6, ready}},
            .loopTo = 6,
            .rippleFrames = 3,
            .energy = theme::cream};
}

Motion blocking(const Pose& guard) {
    Pose eased = guard;
    eased.ward = 0.7;
    Pose braced = swayed(guard, {1, 0.5});
    braced.ward = 1;
    return {.keys = {{0, braced}, {1.5, eased, Ease::Snap}, {4, braced}}, .loopTo = 4};
}

Motion charging(const Pose& pose, double loopFrom, double loopTo) {
    Pose held = withWind(pose, updraught);
    held.shake = 0.45;
    // The loop holds a single pose, so its life comes from the shake and the cloth. A loop of 3
    // frames or fewer gets exactly one ripple.
    Motion motion{.keys = {{loopFrom, held, Ease::Snap}},
                  .loopFrom = loopFrom,
                  .loopTo = loopTo,
                  .rippleFrames = loopTo - loopFrom > 3 ? 3 : loopTo - loopFrom};
    // With `loopFrom` at 0 there is no time to draw in, and these keys would share frame 0 with
    // the held pose. With 4 they fall on frames 0 and 2, ahead of the held pose on 4.
    if (loopFrom > 0) {
        motion.keys.insert(motion.keys.begin(), {{0, mix(drawnIn(pose), pose, 0.3)}, {loopFrom * 0.5, drawnIn(pose)}});
    }
    return motion;
}

Motion transforming(const Pose& stance, double endFrame) {
    const auto flaring = [](Pose pose, double blaze, double shake) {
        pose.blaze = blaze;
        pose.shake = shake;
        pose.wind = updraught * std::min(1.0, 0.4 + blaze);
        return pose;
    };
    // The keys stay in order only if `endFrame` is above 6.6, since `burst - 1.6` must come after
    // 1.6. An `endFrame` of 20 puts the burst at 16.6, where the blaze is at its full 1 and hides
    // the change of look set by `changeFrame`.
    const double burst = endFrame - 3.4;
    const Pose curled = drawnIn(poweringUp);
    return {.keys = {{0, stance},
                     {1.6, flaring(curled, 0, 0.3), Ease::Snap},
                     {burst - 1.6, flaring(swayed(curled, {0, 1}), 0.3, 1)},
                     {burst, flaring(swayed(curled, {0, 2}), 1, 1), Ease::Drive},
                     {burst + 0.8, flaring(swayed(bursting, {0, -1}), 0.9, 0), Ease::Snap},
                     {burst + 1.8, flaring(bursting, 0.36, 0.5)},
                     {endFrame, flaring(bursting, 0.3, 0.5)},
                     {endFrame + 4, stance}},
            .rippleFrames = 2,
            .changeFrame = burst};
}

} // namespace ember::art
