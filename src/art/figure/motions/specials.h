#pragma once

#include "art/effects/energy.h"
#include "art/figure/motions/posing.h"

namespace ember::art {

/// A special move: its wind-up and release, and the pose that it keeps while its beam or ball flies.
struct Special {
    Motion launch;
    Motion hold;
};

/// The three poses of a launch. The energy grows from `gather` to `peak`, whose `orb` and `orbHand` place it.
struct Launch {
    Pose gather;
    Pose peak;
    Pose release;
    Striker with = Striker::BothHands;
    Ease path = Ease::Drive;
};

/// `energy` is that of the beam or ball that the move fires.
Special launching(const Launch& launch, const Pose& stance, double fireFrame, const effects::Energy& energy);

/// A launch whose first frames are those of its hold, for the hair and outfits that have one sprite for both.
Special launchingFromHold(const Launch& launch, double fireFrame, const effects::Energy& energy);

namespace launches {
extern const Launch wheel;       ///< the hands circle apart, close on the energy and push
extern const Launch drivenFist;  ///< a fist drawn back like a bowstring
extern const Launch sunrise;     ///< raised overhead and brought down level
extern const Launch bracedPalm;  ///< one palm, with the other hand steadying it
extern const Launch twinPalms;   ///< held out, drawn to the chest and thrust
extern const Launch lungingClaw; ///< from a deep crouch
extern const Launch thunderclap; ///< arms thrown back and clapped together
extern const Launch pointing;    ///< from a raised finger
extern const Launch pitch;       ///< thrown overarm
extern const Launch drawCut;     ///< whipped out from the hip
extern const Launch prayer;      ///< from joined hands
extern const Launch arabesque;   ///< brought over from behind, on one leg
extern const Launch uprooting;   ///< drawn up out of the ground
extern const Launch eclipsing;   ///< held aloft on one hand, rising off the floor
extern const Launch hurlDown;    ///< from the air, with both hands
extern const Launch castDown;    ///< from the air, with one
} // namespace launches

} // namespace ember::art
