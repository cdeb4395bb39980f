#pragma once

#include "art/figure/motions/posing.h"

namespace ember::art {

/// One blow, thrown from the ground at a fighter who stands 29 px ahead.
struct Strike {
    Pose windUp;
    Pose hit;
    Striker with = Striker::None;
    Ease path = Ease::Drive; ///< `Drive` is straight, `Swing` an arc
};

Strike aloft(Strike strike);

/// The same blow with another shape of hand.
Strike withGrip(Strike strike, Grip grip);

/// Winds up, lands on frame 1, follows through past frame 2, where a few moves hit, and is back at `rest` on frame 3.
Motion striking(const Strike& strike, const Pose& rest);

/// Adds one blow of a flurry, which lands on `frame` and takes less than a frame.
void addBlow(Motion& motion, const Strike& strike, double frame);

namespace strikes {
extern const Strike jab;
extern const Strike cross;
extern const Strike bodyBlow;
extern const Strike uppercut;
extern const Strike overhand;
extern const Strike backfist;
extern const Strike chop;
extern const Strike rake;
extern const Strike hammer;
extern const Strike doublePalm;
extern const Strike elbow;
extern const Strike shoulderRam;
extern const Strike headbutt;
extern const Strike lariat;

extern const Strike knee;
extern const Strike snapKick;
extern const Strike lowKick;
extern const Strike pushKick;
extern const Strike sideKick;
extern const Strike roundhouse;
extern const Strike spinKick;
extern const Strike risingKick;
extern const Strike axeKick;
extern const Strike flipKick;
extern const Strike dropKick;
extern const Strike diveKick;
} // namespace strikes

} // namespace ember::art
