/*
 * Turns a motion's keys into what is to be painted at one moment. `momentOf` finds the pose
 * between the keys around a frame, shakes and heaves it, poses the figure, and adds the recent air
 * and the smears of blows. Air and smears are worked out from the keys on every call, so nothing
 * is remembered and frames can be asked for in any order. Poses and smears go by the frame folded
 * into the loop, but shaking, breathing and ripples by the frame as given.
 */
#include "art/figure/motion.h"

#include <cmath>

namespace ember::art {
namespace {

/// Frames between one moment of `Figure::air` and the next.
constexpr double airLag = 0.4;
/// The wind that a body makes by moving one pixel a frame.
constexpr double drag = 0.13;
/// Frames for which a smear outlasts its blow.
constexpr double smearLife = 0.8;

double eased(Ease ease, double t) {
    switch (ease) {
        case Ease::Even: return t;
        case Ease::Snap: return easedOut(t);
        case Ease::Drive:
        // Starts slowly and is fastest on arrival: halfway through the time it has covered 0.45 of
        // the way.
        case Ease::Swing: return std::pow(t, 1.15);
        case Ease::Smooth:
        case Ease::Sweep: break;
    }
    return smoothed(t);
}

Hand blend(const Hand& a, const Hand& b, double t) {
    // A grip cannot be mixed, so it switches at 0.4, together with the flags in `mix`.
    return {mix(a.x, b.x, t), mix(a.y, b.y, t), t < 0.4 ? a.grip : b.grip, mix(a.bend, b.bend, t)};
}

Foot blend(const Foot& a, const Foot& b, double t) {
    // Larger y is lower. The cap keeps a foot from sinking below both poses and the floor, which
    // can only matter if `t` leaves the range 0 to 1.
    return {mix(a.x, b.x, t), std::min(mix(a.y, b.y, t), std::max({a.y, b.y, floorY})), mix(a.bend, b.bend, t),
            mix(a.point, b.point, t)};
}

Expression blend(const Expression& a, const Expression& b, double t) {
    return {mix(a.eyes, b.eyes, t), mix(a.frown, b.frown, t), mix(a.mouth, b.mouth, t), mix(a.smile, b.smile, t),
            mix(a.teeth, b.teeth, t)};
}

Vec shouldersOf(const Pose& pose) {
    return pose.hip + turned({0, -12}, pose.lean);
}

/// Moves `end` onto the arc about a pivot that itself travels. A wide arc passes in front of the body.
template <typename End>
void swing(End& end, const End& from, const End& to, Vec pivotFrom, Vec pivotTo, double t) {
    const Vec a = Vec{from.x, from.y} - pivotFrom;
    const Vec b = Vec{to.x, to.y} - pivotTo;
    // Both vectors are negated so that angle 0 points forward and the jump of `atan2` lies behind
    // the body. A plain difference therefore goes round the front: from -0.6 pi to 0.6 pi it
    // sweeps 1.2 pi. Past 1.3 pi the shorter way behind is taken, so 1.4 pi becomes -0.6 pi.
    double sweep = std::atan2(-b.y, -b.x) - std::atan2(-a.y, -a.x);
    if (std::abs(sweep) > 1.3 * pi) sweep = std::remainder(sweep, 2 * pi);
    const Vec point =
        mix(pivotFrom, pivotTo, t) - polar(mix(length(a), length(b), t), std::atan2(-a.y, -a.x) + sweep * t);
    end.x = point.x;
    end.y = point.y;
}

double withinLoop(const Motion& motion, double frame) {
    const double span = motion.loopTo - motion.loopFrom;
    // Without a span there is no loop, and the way in plays unchanged. With a loop from 4 to 12,
    // frame 12 becomes 4 and frame 21 becomes 5.
    if (span <= 0 || frame < motion.loopTo) return frame;
    return frame - span * std::floor((frame - motion.loopFrom) / span);
}

Vec airAt(const Motion& motion, double frame) {
    const Pose pose = motion.poseAt(frame);
    const Vec moved = shouldersOf(pose) - shouldersOf(motion.poseAt(frame - airLag));
    // Air streams against the movement, hence the minus. Shoulders that move 2 pixels a frame
    // cover 0.8 in one lag, which makes a wind of 0.26.
    return pose.wind - moved * (drag / airLag);
}

void tremble(Pose& pose, double frame) {
    // Three pictures a frame, so that each lands on a different side.
    const Vec jolt = polar(pose.shake, frame * 2 * pi);
    pose.hip = pose.hip + Vec{jolt.x, jolt.y * 0.5};
    // The hands are placed on their own and not carried by the hip, so they need the jolt too. The
    // feet stay planted.
    pose.farHand.y += jolt.y;
    pose.nearHand.y += jolt.y;
}

void heave(Pose& pose, double pixels, double frame) {
    constexpr double framesPerBreath = 16;
    const double sink = pixels * std::sin(2 * pi * frame / framesPerBreath);
    for (double* y : {&pose.hip.y, &pose.farHand.y, &pose.nearHand.y}) *y += sink;
    // Feet on the ground hold still while the body sinks and rises over them; in the air they must
    // go along, or the legs would stretch and fold.
    if (!pose.airborne) return;
    pose.farFoot.y += sink;
    pose.nearFoot.y += sink;
}

Vec tipOf(const Figure& figure, Striker striker) {
    const Vec farFist = figure.farArm.end.at({0, 3});
    const Vec nearFist = figure.nearArm.end.at({0, 3});
    switch (striker) {
        case Striker::FarHand: return farFist;
        case Striker::NearHand: return nearFist;
        case Striker::FarFoot: return figure.farLeg.end.at({-2.5, 1.5});
        case Striker::NearFoot: return figure.nearLeg.end.at({-2.5, 1.5});
        case Striker::FarElbow: return figure.farArm.at(1);
        case Striker::NearKnee: return figure.nearLeg.at(1);
        case Striker::Head: return figure.head.at({-2, -2});
        case Striker::BothHands:
        case Striker::None: break;
    }
    return mix(farFist, nearFist, 0.5);
}

/// The smear grows with the blow, and then its tail catches up with it.
std::optional<Smear> smearAt(const Key& from, const Key& to, const Build& build, double frame) {
    // The smear outlives its key by `smearLife`, so it can overlap the start of the next blow.
    if (to.smear == Striker::None || frame <= from.frame + 0.01 || frame >= to.frame + smearLife) return {};
    const double head = eased(to.ease, progress(frame, from.frame, to.frame));
    const double spent = progress(frame, to.frame, to.frame + smearLife);
    Smear smear{.width = mix(8.5, 2, spent) * build.height};
    for (std::size_t i = 0; i < smear.path.size(); ++i) {
        // Runs from the tail to the striking tip. The tail waits at the start until the blow
        // lands, then moves up to 0.7 of the way as the smear is spent; each point comes from a
        // whole pose, so the path follows the real arc of the limb.
        const double t = mix(spent * 0.7, head, static_cast<double>(i) / (smear.path.size() - 1));
        smear.path[i] = tipOf(posed(between(from, to, t), build), to.smear);
    }
    return smear;
}

} // namespace

Pose mix(const Pose& from, const Pose& to, double t) {
    const Pose& nearer = t < 0.4 ? from : to;
    // The face changes between 0.15 and 0.7 of the way. If only one pose has an orb, its `orbHand`
    // is used throughout, so an orb that appears or fades does not slide between the hands.
    return {.hip = mix(from.hip, to.hip, t),
            .lean = mix(from.lean, to.lean, t),
            .curl = mix(from.curl, to.curl, t),
            .turn = mix(from.turn, to.turn, t),
            .nod = mix(from.nod, to.nod, t),
            .farHand = blend(from.farHand, to.farHand, t),
            .nearHand = blend(from.nearHand, to.nearHand, t),
            .farFoot = blend(from.farFoot, to.farFoot, t),
            .nearFoot = blend(from.nearFoot, to.nearFoot, t),
            .face = blend(from.face, to.face, smoothed(progress(t, 0.15, 0.7))),
            .wind = mix(from.wind, to.wind, t),
            .roll = mix(from.roll, to.roll, t),
            .shake = mix(from.shake, to.shake, t),
            .orb = mix(from.orb, to.orb, t),
            .orbHand = mix(from.orb > 0 ? from.orbHand : to.orbHand, to.orb > 0 ? to.orbHand : from.orbHand, t),
            .flame = mix(from.flame, to.flame, t),
            .ward = mix(from.ward, to.ward, t),
            .blaze = mix(from.blaze, to.blaze, t),
            .aim = mix(from.aim, to.aim, t),
            .airborne = nearer.airborne,
            .folded = nearer.folded,
            .away = nearer.away};
}

Pose between(const Key& from, const Key& to, double t) {
    const Pose& a = from.pose;
    const Pose& b = to.pose;
    Pose pose = mix(a, b, t);
    // For these two eases the hands travel on arcs about the shoulders. A foot does so about the
    // hip only when it is the striker, since a standing foot must not leave its straight line.
    if (to.ease != Ease::Swing && to.ease != Ease::Sweep) return pose;
    swing(pose.farHand, a.farHand, b.farHand, shouldersOf(a), shouldersOf(b), t);
    swing(pose.nearHand, a.nearHand, b.nearHand, shouldersOf(a), shouldersOf(b), t);
    if (to.smear == Striker::FarFoot) swing(pose.farFoot, a.farFoot, b.farFoot, a.hip, b.hip, t);
    if (to.smear == Striker::NearFoot) swing(pose.nearFoot, a.nearFoot, b.nearFoot, a.hip, b.hip, t);
    return pose;
}

Pose Motion::poseAt(double frame) const {
    frame = withinLoop(*this, frame);
    // Needs at least one key, in order of frame. The search finds the first key strictly later, so
    // a frame exactly on a key shows that key, and of two keys on one frame the later one wins.
    // Outside the keys the nearest pose holds.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return keys.front().pose;
    if (next == keys.end()) return keys.back().pose;
    const Key& last = *std::prev(next);
    return between(last, *next, eased(next->ease, progress(frame, last.frame, next->frame)));
}

Moment momentOf(const Motion& motion, const Build& build, double frame) {
    Pose pose = motion.poseAt(frame);
    // Both must alter the pose before `posed` turns it into a figure, so that the limbs are fitted
    // to the moved hands and hips.
    tremble(pose, frame);
    heave(pose, motion.heave, frame);
    Moment moment{.figure = posed(pose, build), .energy = motion.energy};
    moment.figure.phase = 2 * pi * frame / motion.rippleFrames;
    // Within a loop the cloth remembers the lap before, not the way in, or it would jump as the loop closes.
    const double lap = frame >= motion.loopFrom ? motion.loopTo - motion.loopFrom : 0;
    double earlier = frame + lap;
    // In a loop from 4 to 12, frame 4 starts from 12, which folds back to 4, and then looks at
    // 11.6 and 11.2 instead of 3.6 and 3.2.
    for (Vec& air : moment.figure.air) {
        air = airAt(motion, earlier);
        earlier -= airLag;
    }
    for (std::size_t i = 1; i < motion.keys.size(); ++i) {
        // The folded frame makes a blow inside the loop smear again on each lap.
        const auto smear = smearAt(motion.keys[i - 1], motion.keys[i], build, withinLoop(motion, frame));
        if (smear) moment.smears.push_back(*smear);
    }
    return moment;
}

} // namespace ember::art
