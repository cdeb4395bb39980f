/*
 * Derives one pose from another: each function takes its pose by value and returns the altered
 * copy, so calls can be nested and shared constants stay as they are. Hands and feet have
 * positions of their own and don't follow the hip, so `swayed` and `shifted` carry them along
 * explicitly.
 */
#include "art/figure/motions/posing.h"

namespace ember::art {
namespace {

bool isPlanted(const Foot& foot) {
    return foot.y >= floorY;
}

// Forward is negative x: the foot is over 15 ahead of the hip and less than 12 above it.
bool kicksLevel(const Foot& foot, Vec hip) {
    return foot.x < hip.x - 15 && foot.y > hip.y - 12;
}

template <typename End>
void move(End& end, Vec by) {
    end.x += by.x;
    end.y += by.y;
}

} // namespace

Pose swayed(Pose pose, Vec by) {
    pose.hip = pose.hip + by;
    move(pose.farHand, by);
    move(pose.nearHand, by);
    return pose;
}

Pose shifted(Pose pose, Vec by) {
    move(pose.farFoot, by);
    move(pose.nearFoot, by);
    return swayed(pose, by);
}

Pose aloft(Pose pose) {
    const bool stood = isPlanted(pose.farFoot) && isPlanted(pose.nearFoot);
    // Straightens a crouch before the legs are placed from the hip: a hip at 5 rises to 2.
    if (stood) pose = swayed(pose, {0, -pose.hip.y * 0.6});
    pose.airborne = true;
    const Vec hip = pose.hip;
    const Foot tucked{hip.x + (stood ? -4 : 5), hip.y + 12.5, 1, 55};
    // A trailing leg carries on the line of the back.
    const Vec trail = hip + Vec{1.5, 2.8} + turned({0, 18.6}, 18 + std::max(0.0, pose.lean) * 0.9);
    // Kept just above the floor, so that `isPlanted` won't take the trailing foot for a standing
    // one.
    const Foot trailing{trail.x, std::min(trail.y, floorY - 0.1), 1, 55};
    if (stood) {
        pose.farFoot = tucked;
        pose.nearFoot = trailing;
    } else if (isPlanted(pose.farFoot)) {
        pose.farFoot = kicksLevel(pose.nearFoot, hip) ? tucked : trailing;
    } else if (isPlanted(pose.nearFoot)) {
        pose.nearFoot = kicksLevel(pose.farFoot, hip) ? tucked : trailing;
    }
    return pose;
}

Pose floating(Pose pose) {
    const bool farStood = isPlanted(pose.farFoot);
    const bool nearStood = isPlanted(pose.nearFoot);
    if (!farStood && !nearStood) return pose;
    // A hip at 5 rises by 6 with no `aim`, but by 2.4 with an `aim` of 1. The hands then get that
    // rise back, so an aimed blow stays at its height.
    const double rise = (3.5 + std::max(0.0, pose.hip.y) * 0.5) * (1 - 0.6 * pose.aim);
    const Pose grounded = pose;
    pose.airborne = true;
    pose = shifted(pose, {0, -rise});
    pose.farHand.y += rise * pose.aim;
    pose.nearHand.y += rise * pose.aim;
    const Vec hip = pose.hip;
    if (farStood) pose.farFoot = {mix(hip.x + 2, grounded.farFoot.x, 0.3), std::min(hip.y + 18, 15.5), 1, 65};
    if (nearStood) pose.nearFoot = {mix(hip.x + 2, grounded.nearFoot.x, 0.55), std::min(hip.y + 22.4, 18.5), 1, 65};
    return pose;
}

// Adds to the roll already there, whereas the `with` functions replace what they set.
Pose rolled(Pose pose, double degrees) {
    pose.roll += degrees;
    return pose;
}

Pose turnedAway(Pose pose) {
    pose.away = true;
    return pose;
}

Pose withFace(Pose pose, const Expression& face) {
    pose.face = face;
    return pose;
}

Pose withWind(Pose pose, Vec wind) {
    pose.wind = wind;
    return pose;
}

Pose withHands(Pose pose, const Hand& farHand, const Hand& nearHand) {
    pose.farHand = farHand;
    pose.nearHand = nearHand;
    return pose;
}

} // namespace ember::art
