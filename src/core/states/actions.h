#pragma once

#include "core/fighter.h"

// The steps that the generic states of both sides have in common.

namespace ember {

inline constexpr double teleportCost = 30;
inline constexpr int teleportCoolDown = 50;

/// Hangs still and plays the entrance once.
void makeEntrance(Fighter& f);

/// Stands or falls with its guard up.
void guard(Fighter& f);

struct Volley {
    int interval = 0; ///< steps from one blast to the next
    double muzzleSpeed = 0;
    double ahead = 0;          ///< how far toward the opponent a blast starts
    bool stepsInFront = false; ///< of each blast, by one depth
    /// Goes back to normal in the step of the blast that leaves it short of another, and not in the step after.
    bool leavesOnItsLastBlast = false;
};

/// Fires ki blasts for as long as the ki lasts, then goes back to normal.
void fireVolley(Fighter& f, const Volley& volley);

/// Reappears behind the opponent as soon as the fight is on, and goes on to `next`.
void teleport(Fighter& f, const State& next);

} // namespace ember
