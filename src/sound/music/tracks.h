#pragma once

#include "sound/music/score.h"

namespace ember::sound {

// The tracks, each in the file of its name with the instruments that are its own.
Score ironGate();
Score emberRising();
Score bambooRain();
Score escapeVelocity();

} // namespace ember::sound
