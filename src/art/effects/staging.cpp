// The tricks of the camera: speed lines, the flash, the marker of a clash and the blur of a teleport.

#include "art/effects/effects.h"
#include "art/theme.h"

namespace ember::art::effects {
namespace {

/// Flat colours only: the picture fills the screen, and a gradient of that size is slow to paint.
void speedLines(cairo_t* cr, double phase) {
    constexpr double beyondCorners = 420;
    Scatter scatter = flicker(phase);
    const auto rays = [&](int count, double nearest, double width, Paint paint) {
        for (int i = 0; i < count; ++i) {
            const double angle = (i + scatter.between(0, 1)) * turn / count;
            const double spread = width * scatter.between(0.3, 1);
            polygon(cr, {polar(nearest * scatter.between(1, 1.9), angle), polar(beyondCorners, angle - spread),
                         polar(beyondCorners, angle + spread)});
        }
        fill(cr, paint);
    };
    use(cr, theme::night.faded(0.3));
    cairo_paint(cr);
    cairo_scale(cr, 1, 0.7);
    rays(44, 85, 0.075, theme::ink.faded(0.42));
    rays(18, 75, 0.014, theme::ki.faded(0.45));
    rays(30, 80, 0.008, theme::cream.faded(0.7));
}

void screenFlash(cairo_t* cr, double /*phase*/) {
    use(cr, theme::cream.faded(0.14));
    cairo_paint(cr);
}

void clash(cairo_t* cr, double phase) {
    Scatter scatter = flicker(phase);
    for (const auto& [side, energy] : {std::pair{-1.0, azure}, std::pair{1.0, fire}}) {
        const Placed facing(cr, {}, 0, {side, 1});
        for (int i = 0; i < 2; ++i) lightning(cr, {}, {156, scatter.between(-20, 20)}, energy, scatter, 2);
        const Placed front(cr, {32, 0});
        swoosh(cr, {26, 50}, pi - 1.4, 2.8, 9);
        rimmed(cr, energy, 1.1);
    }
    halo(cr, 44, volt);
    star(cr, {.points = 10, .inner = 13, .outer = 46, .ragged = 0.7}, scatter);
    nested(cr, volt);
}

/// The shadow of a figure, cut into level streaks.
void teleportBlur(cairo_t* cr, double /*phase*/) {
    constexpr std::array halfWidths{5, 8, 9, 8, 5, 14, 18, 17, 15, 11, 10, 12, 15, 17, 18, 19, 20};
    constexpr double crown = -26;
    Scatter scatter(4);
    for (double y = crown; const int half : halfWidths) {
        const double shift = scatter.between(-3, 3);
        sliver(cr, {shift - half, y}, {shift + half, y}, 2.2);
        y += 2.95;
    }
    fill(cr, theme::ink.faded(0.6));
    for (int i = 0; i < 8; ++i) {
        const Vec middle{scatter.between(4, 13) * (i % 2 == 0 ? 1 : -1), crown + 6 * i + scatter.between(0, 4)};
        const Vec half{scatter.between(10, 20), 0};
        sliver(cr, middle - half, middle + half, 1.3);
    }
    fill(cr, azure.light);
}

} // namespace

void addStaging(Studio& studio) {
    animate(studio, "sSpecialWall", speedLines);
    animate(studio, "sFlash", screenFlash);
    animate(studio, "sClash", clash);
    animate(studio, "sTeleport", teleportBlur);
}

} // namespace ember::art::effects
