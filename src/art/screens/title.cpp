// The game's logo, a fist in a flame, and the sparks that fly from it.

#include "art/display/display.h"
#include "art/screens/screens.h"
#include "art/screens/widgets.h"

namespace ember::art::screens {
namespace {

using effects::bowTo;
using effects::fire;

/// A raised fist seen from the front, about 50 px wide, about the middle of the palm.
void raisedFist(cairo_t* cr) {
    // All parts are shaded across the same box, not their own, so the light falls over the fist as
    // one body. Each call paints the outline built just before it.
    const auto finish = [cr](Paint top, Paint bottom) {
        shade(cr, {0, -30, 0, 34}, top, bottom);
        stroke(cr, theme::ink, 3);
    };
    // The parts go from back to front: wrist, palm, fingers, thumb. Each hides the ink edges of
    // those beneath it where they meet.
    polygon(cr, {{-14, 16}, {15, 16}, {17, 48}, {-16, 48}});
    finish(theme::crimson, rgb(0x9c1c30));
    for (const double y : {30.0, 38.0}) polyline(cr, {{-15, y + 2}, {16, y - 2}});
    stroke(cr, theme::ink, 2);

    cairo_move_to(cr, -25, -14);
    cairo_line_to(cr, 24, -14);
    bowTo(cr, {28, 16}, {14, 24});
    cairo_line_to(cr, -13, 24);
    bowTo(cr, {-29, 14}, {-25, -14});
    finish(theme::gold, theme::ember);

    for (const Box finger : {Box{13, -23, 25, 3}, Box{1, -28, 13.5, 5}, Box{-12, -31, 1, 4}, Box{-25, -28, -12, 0}}) {
        rectangle(cr, finger, 5.5);
        finish(rgb(0xffffff), theme::gold);
    }
    // The thumb comes last because it folds across the front of the fingers.
    cairo_move_to(cr, -19, 19);
    bowTo(cr, {-33, 9}, {-30, -3});
    bowTo(cr, {-28, -9}, {-20, -8});
    cairo_line_to(cr, -1, -4);
    bowTo(cr, {6, -2}, {4, 4});
    bowTo(cr, {3, 9}, {-3, 8});
    cairo_line_to(cr, -13, 7);
    bowTo(cr, {-8, 11}, {-7, 17});
    finish(rgb(0xffffff), theme::gold);
}

/// About the middle of the flame's round foot; 80 px wide and 116 px tall.
void emblem(cairo_t* cr) {
    // The largest flame must come first, since each smaller one is painted on top and leaves a
    // band of the last one showing.
    const std::array bands{std::pair{58.0, fire.edge}, std::pair{51.0, fire.body}, std::pair{41.0, fire.light}};
    for (const auto& [size, paint] : bands) {
        {
            // Smaller flames sit lower, the smallest by 17 * 0.35, about 6 units, so the bands are
            // thicker at the tip. The scope ends before the stroke, so the ink line is not
            // stretched with the shape.
            const Placed flame(cr, {0, (58 - size) * 0.35}, 0, {size * 1.1, size});
            display::emberOutline(cr);
        }
        if (size == bands.front().first) {
            strokeAndKeep(cr, theme::ink, 7);
        }
        fill(cr, paint);
    }
    const Placed held(cr, {0, -6}, 0.1, 0.86);
    raisedFist(cr);
}

/// A streak of fire behind the name.
void blaze(cairo_t* cr) {
    Scatter scatter(4);
    // The ink streaks spread less than the crimson ones under them, which leaves a fiery border.
    for (const auto& [height, paint] : {std::pair{36.0, theme::crimson}, std::pair{27.0, theme::ink}}) {
        for (int streak = -3; streak <= 3; ++streak) {
            const double y = height * streak / 3;
            // The shift of -0.4 * y slants the blaze: the top streak at y -36 moves 14.4 right and
            // the bottom one as far left.
            effects::sliver(cr, {-y * 0.4 - scatter.between(165, 200), y + 3},
                            {-y * 0.4 + scatter.between(165, 200), y - 3}, scatter.between(13, 20));
        }
        fill(cr, paint);
    }
}

void paintTitle(cairo_t* cr, double /*frame*/) {
    const Placed tilted(cr, {0, 38}, -0.05);
    glow(cr, {0, -58}, 76, theme::ember.faded(0.55));
    blaze(cr);
    {
        // The emblem's shift ends with this block, so the name is set about the title's own origin
        // and over the flame's foot.
        const Placed above(cr, {2, -50});
        emblem(cr);
    }
    headline(cr, "EMBERFIST", {}, 64);
    effects::glint(cr, {-166, -23}, {13, 16});
    effects::glint(cr, {166, -22}, {9, 11});
    effects::spark(cr, effects::volt);
}

void paintIcon(cairo_t* cr, double /*frame*/) {
    // At 0.51 the emblem is about 41 wide and 59 tall. The shift down makes up for its origin
    // lying near its foot.
    const Placed fitted(cr, {0, 11}, 0, 0.51);
    emblem(cr);
}

void paintEmber(cairo_t* cr, double /*frame*/) {
    glow(cr, {}, 8, theme::ember.faded(0.8));
    effects::sliver(cr, {-1.2, 3.6}, {1.2, -3.6}, 2.8);
    fill(cr, mix(theme::gold, theme::cream, 0.5));
}

} // namespace

void addTitle(Studio& studio) {
    studio.add("sprTitle", paintTitle);
    studio.add("WindowIcon", paintIcon);
    studio.add("sprEmber", paintEmber);
}

} // namespace ember::art::screens
