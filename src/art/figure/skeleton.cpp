/*
 * Turns a written pose into a figure, which has a frame of origin and axes for each bone, sized
 * for a build. The torso comes first, because the head and arms hang on the chest and the legs on
 * the pelvis. Hands and feet are targets, and `reach` finds where the elbow or knee goes. The
 * methods at the end answer questions about places on a limb or the torso.
 */
#include "art/figure/skeleton.h"

#include <cmath>

namespace ember::art {
namespace {

constexpr double spineLength = 15;
constexpr double shoulderHeight = 0.82;
constexpr double upperArmLength = 7.8;
constexpr double forearmLength = 6.8;
constexpr double wristToFist = 2.2;
constexpr double thighLength = 10.4;
constexpr double shinLength = 10;
constexpr double ankleHeight = 2.8;
constexpr double ankleToToes = 4.6;
/// A limb that is thrown at something beyond its reach stretches by up to this much.
constexpr double mostStretch = 1.2;

// Pairs of a place along the spine and the half-width there. The places must ascend, because
// `sizeAt` stops at the first one that is not below the place it was asked for.
constexpr auto torsoProfile =
    std::to_array<Measure>({{0, 4.5}, {0.25, 3.9}, {0.45, 4.5}, {0.68, 5.9}, {0.86, 6}, {0.97, 4.2}, {1.05, 1.9}});

Frame tipped(Vec origin, double degrees, double scale) {
    return {origin, turned({scale, 0}, degrees), turned({0, scale}, degrees)};
}

Frame pointing(Vec origin, Vec direction, double scale) {
    const Vec along = unit(direction) * scale;
    return {origin, across(along), along};
}

struct Bones {
    Vec joint;
    Vec tip;
};

/// Two bones from `root` to as near `target` as they come; a positive `bend` puts the joint behind the line.
Bones reach(Vec root, Vec target, double upper, double lower, double bend) {
    const Vec along = unit(target - root);
    // The lower limit of 2 keeps the division by `span` further down away from zero.
    const double span = std::clamp(length(target - root), 2.0, (upper + lower) * mostStretch);
    const Vec tip = root + along * span;
    if (span >= upper + lower) return {mix(root, tip, upper / (upper + lower)), tip};
    // The law of cosines gives the joint's distance along the line, and Pythagoras its distance
    // aside. For bones of 7.8 and 9 and a span of 12, `ahead` is 5.16 and `aside` about 5.85; a
    // `bend` of 0.5 halves the latter, as if the joint pointed partly at the viewer.
    const double ahead = (upper * upper - lower * lower + span * span) / (2 * span);
    const double aside = std::sqrt(std::max(0.0, upper * upper - ahead * ahead));
    return {root + along * ahead + across(along) * (aside * bend), tip};
}

/// Where a point of the standard build lies in another.
Vec scaled(Vec point, const Build& build) {
    // Heights scale from the floor, so that the soles of any build stay on it.
    return {point.x * build.height, floorY + (point.y - floorY) * build.height};
}

Torso torsoOf(const Pose& pose, const Build& build) {
    // Curl tips the two ends of the spine apart around the lean: lean 10 and curl 5 give the
    // pelvis 5 degrees and the chest 15.
    const Frame pelvis = tipped(scaled(pose.hip, build), pose.lean - pose.curl, build.height);
    const Vec shoulders = pelvis.origin + turned({0, -spineLength * shoulderHeight * build.height}, pose.lean);
    return {pelvis, tipped(shoulders, pose.lean + pose.curl, build.height), pose.turn, build};
}

Frame headOf(const Pose& pose, const Torso& torso) {
    const double tilt = pose.lean * 0.25 + pose.nod;
    const double size = torso.build.height * torso.build.head;
    return tipped(torso.chest.at({-0.2, -4.6}) + turned({-0.6 * size, -4.9 * size}, tilt), tilt, size);
}

/// With the hand below the shoulder, an elbow that would stick up like a wing turns away from the viewer instead.
Vec lowered(Vec elbow, Vec shoulder, Vec fist) {
    const Vec straight = mix(shoulder, fist, 0.47);
    // This is at full strength with the elbow 1 px above the shoulder and the fist 5 px below it;
    // the elbow then moves 45% of the way to a point just under the straight arm.
    const double wing = progress(elbow.y - shoulder.y, 4, -1) * progress(fist.y - shoulder.y, 1, 5);
    return mix(elbow, straight + Vec{0, 2}, 0.45 * wing);
}

Limb armOf(const Pose& pose, const Torso& torso, bool isNear) {
    const Build& build = torso.build;
    const Hand& hand = isNear ? pose.nearHand : pose.farHand;
    Vec target = scaled({hand.x, hand.y}, build);
    target.y = mix(target.y, hand.y, pose.aim);

    // The shoulder follows a hand that reaches far.
    Vec shoulder = torso.chest.at({(isNear ? 5.4 : -5.4) * pose.turn * build.chest, 0.7});
    shoulder = shoulder + unit(target - shoulder) * (1.4 * progress(length(target - shoulder) / build.height, 14, 20));

    // The pose places the fist, so the reach runs to there. The wrist is found afterwards by
    // stepping back along the forearm, once `lowered` has settled the elbow.
    auto [elbow, fist] =
        reach(shoulder, target, upperArmLength * build.height, (forearmLength + wristToFist) * build.height, hand.bend);
    elbow = lowered(elbow, shoulder, fist);
    const Vec wrist = fist - unit(fist - elbow) * (wristToFist * build.height);
    Frame end = pointing(wrist, fist - elbow, build.height * build.hands);
    if (hand.bend < 0 && fist.x > shoulder.x) end.x = end.x * -1;
    return {.upper = pointing(shoulder, elbow - shoulder, build.height),
            .lower = pointing(elbow, fist - elbow, build.height),
            .end = end,
            .girth = build.arms * build.height,
            .grip = hand.grip,
            .isNear = isNear};
}

Limb legOf(const Pose& pose, const Torso& torso, bool isNear) {
    const Build& build = torso.build;
    const Foot& foot = isNear ? pose.nearFoot : pose.farFoot;
    // With a waist of 1, feet 18 px apart clamp to 1 and set each hip joint 1.7 px from the
    // middle. Crossed feet make the spread negative, which swaps the joints.
    const double spread = std::clamp((pose.nearFoot.x - pose.farFoot.x) / 10, -0.6, 1.0) * 1.7 * build.waist;
    const Vec hip = torso.pelvis.at({isNear ? spread : -spread, 0});
    const double size = build.height * build.feet;
    const double forward = foot.bend < 0 ? -1 : 1;
    // A leg that props the body from behind turns its knee out toward the viewer, unless it kneels.
    const double lifted = pose.airborne ? 1 : progress(floorY - foot.y, 0, 2.5);
    const double propping = progress(foot.x - pose.hip.x, 1, 8) * progress(pose.hip.y, 12, 9) * (1 - lifted);
    const double bend = std::min(foot.bend, mix(1, 0.3, propping));
    const auto reachFor = [&](Vec ankle) {
        // `reach` puts the joint behind the line for a positive bend, but a knee goes forward,
        // hence the sign.
        return reach(hip, ankle, thighLength * build.height, shinLength * build.height, -bend);
    };
    const auto slopeOf = [](const Bones& bones) {
        return std::atan2(bones.tip.x - bones.joint.x, bones.tip.y - bones.joint.y) * 180 / pi;
    };

    // A planted foot lifts its heel once the shin slopes further than an ankle bends.
    const Vec flat = scaled({foot.x, foot.y}, build) - Vec{0, ankleHeight * size};
    // The leg is solved twice: flat-footed to measure the shin, then with the ankle raised by the
    // heel. A slope of 50 degrees tips the foot by 12, which raises the ankle by 0.21 * 4.6, about
    // 1 px.
    const double heel = std::clamp(slopeOf(reachFor(flat)) * forward - 38, 0.0, 48.0) * (1 - lifted);
    const Bones bones = reachFor(flat - Vec{0, std::sin(heel * pi / 180) * ankleToToes * size});

    Frame end = tipped(bones.tip, mix(heel * forward, slopeOf(bones) + foot.point * forward, lifted), size);
    end.x = end.x * forward;
    return {.upper = pointing(hip, bones.joint - hip, build.height),
            .lower = pointing(bones.joint, bones.tip - bones.joint, build.height),
            .end = end,
            .girth = build.legs * build.height,
            .isLeg = true,
            .isNear = isNear};
}

void roll(Figure& figure, double degrees) {
    const Vec hip = figure.torso.pelvis.origin;
    forEachFrame(figure, [&](Frame& frame) {
        frame = {hip + turned(frame.origin - hip, degrees), turned(frame.x, degrees), turned(frame.y, degrees)};
    });
}

} // namespace

// Needs a profile that is not empty. Past the last place, the last size holds.
double sizeAt(std::span<const Measure> profile, double place) {
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Measure& before = profile[i - 1];
        const Measure& after = profile[i];
        if (place <= after.place) return mix(before.size, after.size, progress(place, before.place, after.place));
    }
    return profile.back().size;
}

Vec Frame::seen(Vec direction) const {
    return {dot(direction, unit(x)), dot(direction, unit(y))};
}

// Multiplies onto the current matrix, so the caller has to save and restore the context.
void Frame::enter(cairo_t* cr) const {
    const cairo_matrix_t matrix{x.x, x.y, y.x, y.y, origin.x, origin.y};
    cairo_transform(cr, &matrix);
}

Vec Limb::at(double place) const {
    return place <= 1 ? mix(upper.origin, lower.origin, place) : mix(lower.origin, end.origin, place - 1);
}

Frame Torso::frameAt(double height) const {
    if (height <= 0) return {pelvis.at({0, -height * spineLength}), pelvis.x, pelvis.y};
    if (height >= shoulderHeight) return {chest.at({0, (shoulderHeight - height) * spineLength}), chest.x, chest.y};
    const double t = height / shoulderHeight;
    const Vec bow = pelvis.at({0, -spineLength * shoulderHeight / 2});
    // Mixing two directions shortens them, so the length is set again from the build.
    const Vec down = unit(mix(pelvis.y, chest.y, t)) * build.height;
    return {onCurve(pelvis.origin, bow, chest.origin, t), across(down), down};
}

double Torso::halfWidth(double height) const {
    const double upper = progress(height, 0.25, 0.68);
    const double sideOn = mix(0.92, 0.8, upper);
    return sizeAt(torsoProfile, height) * mix(build.waist, build.chest, upper) * mix(sideOn, 1, std::abs(turn));
}

Vec Torso::at(double across, double height) const {
    return frameAt(height).at({across * halfWidth(height), 0});
}

Vec Torso::onFront(double across, double height) const {
    // Treats the torso as a cylinder, with places across the front as angles. The middle sits at
    // -8 degrees when the chest faces the viewer and at -68 when side-on; the clamp holds points
    // that have gone round the side at the edge.
    const double degrees = across * 75 - mix(68, 8, turn);
    return at(std::sin(std::clamp(degrees, -90.0, 90.0) * pi / 180), height);
}

void forEachFrame(Figure& figure, const std::function<void(Frame&)>& change) {
    for (Frame* frame : {&figure.torso.pelvis, &figure.torso.chest, &figure.head}) change(*frame);
    for (Limb* limb : {&figure.farArm, &figure.nearArm, &figure.farLeg, &figure.nearLeg}) {
        for (Frame* frame : {&limb->upper, &limb->lower, &limb->end}) change(*frame);
    }
}

Figure posed(const Pose& pose, const Build& build) {
    const Torso torso = torsoOf(pose, build);
    Figure figure{.pose = pose,
                  .torso = torso,
                  .head = headOf(pose, torso),
                  .farArm = armOf(pose, torso, false),
                  .nearArm = armOf(pose, torso, true),
                  .farLeg = legOf(pose, torso, false),
                  .nearLeg = legOf(pose, torso, true)};
    figure.air.fill(pose.wind);
    // Rolls last, because the legs have to be solved against a level floor.
    if (pose.roll != 0) roll(figure, pose.roll);
    return figure;
}

} // namespace ember::art
