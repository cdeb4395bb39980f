#pragma once

#include "art/figure/motions/posing.h"

// Standing, moving, guarding and charging, each made from a pose of the fighter's own.

namespace ember::art {

/// How a stance stays alive.
struct Breath {
    Vec body{0, 0.8};    ///< pixels either way
    Vec hands{0.4, 0.6}; ///< pixels by which they circle, a little behind the body
    int beats = 1;       ///< in one loop of the idle pose
};

Motion idling(const Pose& stance, const Breath& breath);
Motion hanging(const Pose& stance);

/// Fighters wait out the round intro high above the floor, so an entrance is played there: it sinks into place through
/// `keys`, with the feet of each pose lifted and the cloth billowing.
Motion descending(std::vector<Key> keys);

/// Holds the last of `keys`, breathing.
Motion celebrating(std::vector<Key> keys);

/// A dash in long strides under `carriage`; the hands swing `pump` pixels against the legs.
Motion sprinting(const Pose& carriage, double pump);
/// A dash that skims the floor in one pose.
Motion gliding(const Pose& pose);
Motion backingOff(const Pose& stance);

Motion rising(const Pose& stance);
Motion falling(const Pose& stance);

/// Ki blasts from each hand in turn.
Motion shooting(const Pose& stance, Grip grip);
Motion blocking(const Pose& guard);

/// Draws in and bursts into `pose`, which then trembles over the frames that the fighter's charge repeats.
Motion charging(const Pose& pose, double loopFrom, double loopTo);

/// Curls up, flares white, and bursts out in the new form just before `endFrame`.
Motion transforming(const Pose& stance, double endFrame);

inline constexpr Pose crossedGuard{.hip = {3, 5},
                                   .lean = 12,
                                   .curl = 14,
                                   .turn = 0.2,
                                   .nod = 12,
                                   .farHand = {-13, -16},
                                   .nearHand = {-12, -8},
                                   .farFoot = {-8},
                                   .nearFoot = {13},
                                   .face = mood::straining};

/// Feet wide and fists clenched at the sides.
inline constexpr Pose poweringUp{.hip = {0, 5.5},
                                 .lean = 2,
                                 .curl = -6,
                                 .turn = 1,
                                 .nod = -8,
                                 .farHand = {-17, -4, Grip::Fist, 0.8},
                                 .nearHand = {16, -4, Grip::Fist, -0.8},
                                 .farFoot = {-13},
                                 .nearFoot = {13, floorY, -0.9},
                                 .face = mood::shouting};

/// Chest out, head back and arms flung wide.
inline constexpr Pose bursting{.hip = {-1, 1.5},
                               .lean = -10,
                               .curl = -14,
                               .turn = 1,
                               .nod = -24,
                               .farHand = {-19, -19, Grip::Claw},
                               .nearHand = {21, -17, Grip::Claw, -1},
                               .farFoot = {-12},
                               .nearFoot = {12, floorY, -0.9},
                               .face = mood::shouting,
                               .wind = {0.8, -2.2}};

inline constexpr Pose armsFolded{.hip = {0, -0.6},
                                 .lean = -3,
                                 .curl = -4,
                                 .turn = 0.85,
                                 .farHand = {5, -6.5, Grip::Fist, -0.7},
                                 .nearHand = {-5.5, -6, Grip::Fist, 0.7},
                                 .farFoot = {-6},
                                 .nearFoot = {6, floorY, -0.5},
                                 .face = mood::smug,
                                 .wind = {0.7, 0},
                                 .folded = true};

/// In the air, hugging the knees.
inline constexpr Pose curledUp{.hip = {3, 2},
                               .lean = 30,
                               .curl = 20,
                               .turn = 0.3,
                               .nod = 26,
                               .farHand = {-11, 5},
                               .nearHand = {-7, 7},
                               .farFoot = {-2, 13},
                               .nearFoot = {2, 14},
                               .face = mood::serene,
                               .airborne = true};

} // namespace ember::art
