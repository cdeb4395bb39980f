#pragma once

#include "art/effects/energy.h"
#include "art/studio.h"
#include "assets/arena.h"

namespace ember::art::effects {

/// Where the floor is, for an effect that is made at a standing fighter's origin.
inline constexpr Vec soles{0, arena::fighterShape.bottom};

/// Paints an effect `phase` of the way through its animation.
using Animation = std::function<void(cairo_t* cr, double phase)>;

/// Spreads an animation over however many frames the catalogue gives the sprite.
void animate(Studio& studio, std::string_view spriteName, Animation animation);

// Each is in the file of its name.
void addAuras(Studio& studio);
void addBalls(Studio& studio);
void addBeams(Studio& studio);
void addImpacts(Studio& studio);
void addStaging(Studio& studio);

} // namespace ember::art::effects
