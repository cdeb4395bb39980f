/*
 * Converts a sprite's frame number into a phase for its painter, and runs each group's
 * registration on the studio.
 */
#include "art/effects/effects.h"

#include "assets/catalogue.h"

namespace ember::art {

void effects::animate(Studio& studio, std::string_view spriteName, Animation animation) {
    // `frame` is a double, so the division keeps fractions: frame 2 of 8 gives 0.25.
    studio.add(spriteName, [animation = std::move(animation), frames = spriteNamed(spriteName).frames](
                               cairo_t* cr, double frame) { animation(cr, frame / frames); });
}

void addEffects(Studio& studio) {
    using namespace effects;
    for (const auto addPainters : {addAuras, addBalls, addBeams, addImpacts, addStaging}) addPainters(studio);
}

} // namespace ember::art
