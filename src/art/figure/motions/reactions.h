#pragma once

#include "art/figure/motion.h"

// Being hit. Which of the four flying poses shows a knock-back, a launch or a slam differs by fighter and by side, so
// each is thrown backward and reads whether the fighter then rises, falls or flies level.

namespace ember::art {

Motion flinching();
Motion doubledOver();
Motion archedBack();
Motion sentFlying();
Motion laidOut();

/// Falls on its back and stays there.
Motion collapsing();

} // namespace ember::art
