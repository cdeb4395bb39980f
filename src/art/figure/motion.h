#pragma once

#include <optional>
#include <vector>

#include "art/figure/skeleton.h"

namespace ember::art {

/// How the body travels to a key from the one before.
enum class Ease : std::uint8_t {
    Smooth, ///< slow away, slow in
    Even,
    Snap,  ///< fast away, and settles
    Drive, ///< gathers speed all the way
    Swing, ///< as `Drive`, with the hands and a striking foot on arcs
    Sweep, ///< as `Smooth`, on the same arcs
};

enum class Striker : std::uint8_t { None, FarHand, NearHand, BothHands, FarElbow, Head, FarFoot, NearFoot, NearKnee };

struct Key {
    double frame = 0;
    Pose pose;
    Ease ease = Ease::Smooth;
    Striker smear = Striker::None; ///< what leaves a smear on its way to this key
};

/// Key poses in order of frame. From `loopTo` on, the motion repeats from `loopFrom`; with no loop it holds its last
/// key.
struct Motion {
    std::vector<Key> keys;
    double loopFrom = 0;
    double loopTo = 0;
    double rippleFrames = 4; ///< frames to one ripple of cloth; it divides the loop
    double heave = 0;        ///< pixels by which the body slowly rises and sinks, to keep a long pose alive
    /// In a transformation, the frame until which the fighter still has its old look.
    double changeFrame = 0;
    std::optional<Paint> energy; ///< the colour of a special move, in place of the look's own

    Pose poseAt(double frame) const;
};

/// The streak behind a blow.
struct Smear {
    std::array<Vec, 8> path; ///< from its tail to the hand or foot
    double width = 0;
};

/// One picture of a motion.
struct Moment {
    Figure figure;
    std::vector<Smear> smears;
    std::optional<Paint> energy;
};

Moment momentOf(const Motion& motion, const Build& build, double frame);

Pose mix(const Pose& from, const Pose& to, double t);

/// The pose that is `t` of the way, by distance, from one key to the next; beyond 1 it follows through.
Pose between(const Key& from, const Key& to, double t);

} // namespace ember::art
