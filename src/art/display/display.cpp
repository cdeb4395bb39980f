/*
 * Hands the studio to the painters of the banners, the life bar and the touch keys in turn, and
 * holds the ember outline that the last two share.
 */
#include "art/display/display.h"

namespace ember::art {

// Adds a path without painting it, so callers set the scale first and fill afterwards.
void display::emberOutline(cairo_t* cr) {
    cairo_move_to(cr, 0, 0.62);
    cairo_curve_to(cr, -0.7, 0.62, -0.86, -0.05, -0.52, -0.68);
    cairo_curve_to(cr, -0.47, -0.5, -0.4, -0.42, -0.3, -0.38);
    cairo_curve_to(cr, -0.36, -0.85, -0.1, -1.15, 0.2, -1.38);
    cairo_curve_to(cr, 0.08, -0.95, 0.32, -0.75, 0.38, -0.45);
    cairo_curve_to(cr, 0.48, -0.52, 0.54, -0.62, 0.56, -0.76);
    cairo_curve_to(cr, 0.86, -0.05, 0.7, 0.62, 0, 0.62);
    cairo_close_path(cr);
}

void addDisplay(Studio& studio) {
    using namespace display;
    for (const auto addPainters : {addBanners, addLifeBar, addTouchKeys}) addPainters(studio);
}

} // namespace ember::art
