// Stand-ins: a plain bust for every face and portrait.

#include "art/studio.h"
#include "art/theme.h"
#include "assets/catalogue.h"

namespace ember::art {

void addPortraits(Studio& studio) {
    for (const Sprite& sprite : sections::portraitSprites()) {
        studio.add(sprite.name, [sprite](cairo_t* cr, double /*frame*/) {
            rectangle(cr, sprite.shape);
            fill(cr, theme::dusk);
            const double unit = sprite.extent.bottom;
            circle(cr, {0, -0.2 * unit}, 0.45 * unit);
            ellipse(cr, {0, unit}, {0.9 * unit, 0.7 * unit});
            fill(cr, theme::haze);
        });
    }
}

} // namespace ember::art
