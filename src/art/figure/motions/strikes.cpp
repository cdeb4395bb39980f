/*
 * Expands a blow written as two poses into timed keys. A whole motion starts from and returns to
 * the rest pose, while a blow of a flurry only appends its keys to a motion that the caller builds
 * up; both share the landing key.
 */
#include "art/figure/motions/strikes.h"

namespace ember::art {
namespace {

Key landing(const Strike& strike, double frame) {
    return {frame, withWind(withFace(strike.hit, mood::shouting), {1.2, -0.5}), strike.path, strike.with};
}

} // namespace

Strike aloft(Strike strike) {
    strike.windUp = aloft(strike.windUp);
    strike.hit = aloft(strike.hit);
    return strike;
}

Strike withGrip(Strike strike, Grip grip) {
    for (Pose* pose : {&strike.windUp, &strike.hit}) pose->farHand.grip = pose->nearHand.grip = grip;
    return strike;
}

Motion striking(const Strike& strike, const Pose& rest) {
    const Key windUp{0.34, withFace(strike.windUp, mood::straining)};
    const Key hit = landing(strike, 1);
    // A weight above 1 carries the body on past the hit, further for an arc than for a straight
    // blow.
    const Pose through = between(windUp, hit, strike.path == Ease::Swing ? 1.13 : 1.04);
    return {.keys = {{0, mix(rest, windUp.pose, 0.7)},
                     windUp,
                     hit,
                     {1.67, through, Ease::Snap},
                     {2.1, withFace(mix(through, rest, 0.06), mood::straining)},
                     {3.2, rest}},
            .rippleFrames = 3};
}

// The keys go on the end unsorted, so the order of the calls is the order of the blows.
void addBlow(Motion& motion, const Strike& strike, double frame) {
    const Key hit = landing(strike, frame);
    motion.keys.insert(motion.keys.end(),
                       {{frame - 0.34, withFace(strike.windUp, mood::straining)}, hit, {frame + 0.34, hit.pose}});
}

} // namespace ember::art
