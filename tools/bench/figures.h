#pragma once

#include <chrono>

namespace ember::bench {

using Milliseconds = std::chrono::duration<double, std::milli>;
using Stopwatch = std::chrono::steady_clock;

/// Of busy fights with no screen, on one core.
double stepsPerSecond();

/// The mean time to paint one picture at a fight's scale, for the fighter's form that takes longest.
Milliseconds fighterPaintTime();

/// From launching `program` with `firstFrameOption` until it has presented the main menu: the median of several runs.
Milliseconds startUpTime(const char* program);
inline constexpr const char* firstFrameOption = "--first-frame";
/// What the launched program does: all that the game does up to its first frame, and then it says so.
void showFirstFrame();

struct TourFigures {
    Milliseconds frameP99;  ///< stepping, painting and draw calls, without presenting
    Milliseconds frameMax;  ///< neither counts a room's first frame
    Milliseconds fightLoad; ///< the slowest, from the press on the start button until the fight is presented
    double peakMegabytes;   ///< the process's, so the tour must be the first thing that it does
    int framesInexact = 0;  ///< fight frames in which a picture did not reach the window as painted for that step
    int framesWaited = 0;   ///< fight frames that waited for a picture to be painted
};

/// Plays every bout in a window at the game's own pace, from a cold cache, and then again to see that memory is level.
TourFigures tour();

} // namespace ember::bench
