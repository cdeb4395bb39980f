#pragma once

#include "art/figure/motion.h"

// Poses made from other poses.

namespace ember::art {

/// The body and hands moved, with the feet left where they are.
Pose swayed(Pose pose, Vec by);

/// All of it moved.
Pose shifted(Pose pose, Vec by);

/// In mid-leap: each foot that stood on the floor is tucked up or trails.
Pose aloft(Pose pose);

/// Lifted clear of the floor, with each foot that stood on it hanging.
Pose floating(Pose pose);

Pose rolled(Pose pose, double degrees);
Pose turnedAway(Pose pose);
Pose withFace(Pose pose, const Expression& face);
Pose withWind(Pose pose, Vec wind);
Pose withHands(Pose pose, const Hand& farHand, const Hand& nearHand);

} // namespace ember::art
