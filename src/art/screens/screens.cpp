#include "art/screens/screens.h"

#include "art/arenas/stage.h"

namespace ember::art {

void screens::paintApart(cairo_t* cr, const Studio& studio, const Sprite& sprite, double frame, Paint veil) {
    if (!scenery::shows(cr, sprite.extent)) return;
    const Saved saved(cr);
    rectangle(cr, sprite.extent);
    cairo_clip(cr);
    cairo_push_group(cr);
    studio.paintInto(cr, sprite, frame);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    use(cr, veil);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void addScreens(Studio& studio) {
    using namespace screens;
    for (const auto addPainters : {addBackdrops, addButtons, addCustomisation, addKeyGuides, addSelection, addTitle}) {
        addPainters(studio);
    }
}

} // namespace ember::art
