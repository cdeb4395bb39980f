#include "art/portraits/motifs.h"

namespace ember::art::motifs {

void sunburst(cairo_t* cr, const Lighting& lighting) {
    constexpr int rays = 18;
    for (int i = 0; i < rays; ++i)
        polygon(cr, {{}, polar(190, i * 2 * pi / rays), polar(190, (i + 0.45) * 2 * pi / rays)});
    fill(cr, lighting.colour.faded(0.45));
    circle(cr, {}, 62);
    fill(cr, lighting.colour);
    glow(cr, {}, 75, lighting.rim);
}

} // namespace ember::art::motifs
