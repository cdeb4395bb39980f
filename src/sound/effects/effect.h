#pragma once

#include <vector>

#include "sound/synth/patch.h"

namespace ember::sound {

/// Peaks, as shares of full scale. They leave room for a track and three effects at once.
namespace loudness {
inline constexpr double faint = 0.14;
inline constexpr double soft = 0.19;
inline constexpr double firm = 0.26;
inline constexpr double loud = 0.3;
} // namespace loudness

/// A row of the effect tables. A layer's arguments read: level, envelope in seconds, pitch or filter in hertz (from,
/// to, over how many seconds), and then its pan and its start where it has them.
struct Effect {
    const Sound* sound;
    double peak = loudness::firm;
    double reverb = 0;
    bool loops = false;
    Patch patch;
};

Samples produce(const Effect& effect);

// The tables, each in the file of its name.
std::vector<Effect> blows();
std::vector<Effect> movements();
std::vector<Effect> blasts();
std::vector<Effect> charges();

} // namespace ember::sound
