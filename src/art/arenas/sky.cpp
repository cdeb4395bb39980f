/*
 * Paints the air of an arena, from the backdrop gradient to what floats in front of it. Clouds,
 * mist and sunbeams are functions of position that `wash` turns into paint, while stars, motes and
 * birds are small shapes that `strew` scatters. These shapes must stay within the reach given to
 * `strew`, or they would be cut at tile borders. The functions share no state, so the caller's
 * order of calls decides what covers what.
 */
#include "art/arenas/sky.h"

#include <cmath>

#include "art/arenas/wash.h"

namespace ember::art::scenery {

void sky(cairo_t* cr, std::initializer_list<Stop> stops) {
    constexpr double height = arena::viewable.bottom;
    // The gradient is set without stops, which are then added to the current source. Cairo wants
    // offsets from 0 to 1, hence the division by the height; the alpha of a stop is ignored.
    useLinear(cr, {}, {0, height}, {});
    for (const auto& [y, paint] : stops) {
        cairo_pattern_add_color_stop_rgb(cairo_get_source(cr), y / height, paint.red, paint.green, paint.blue);
    }
    cairo_paint(cr);
}

void stars(cairo_t* cr, const Box& area, int count) {
    strew(cr, area, count, 6, [&](Vec at, Scatter& scatter) {
        // The fifth power makes nearly all stars tiny: a draw of 0.5 gives 0.03. Passing the 0.85
        // needed for a cross of rays takes a draw above about 0.968.
        const double size = std::pow(scatter.between(0, 1), 5);
        // The range is given backwards, so the opacity is 0 at the foot of the area and reaches
        // its full value 140 above it.
        const Paint light = mix(rgb(0xb8d4ff), rgb(0xfff0dc), scatter.between(0, 1))
                                .faded(progress(at.y, area.bottom, area.bottom - 140) * scatter.between(0.45, 1));
        circle(cr, at, 0.35 + size * 0.6);
        fill(cr, light);
        if (size < 0.85) return;
        polygon(cr, {at + Vec{-4, 0}, at + Vec{0, -0.5}, at + Vec{4, 0}, at + Vec{0, 0.5}});
        polygon(cr, {at + Vec{-0.5, 0}, at + Vec{0, -4}, at + Vec{0.5, 0}, at + Vec{0, 4}});
        fill(cr, light.faded(0.7));
    });
}

void sun(cairo_t* cr, Vec centre, double radius, Paint disc, Paint halo) {
    bloom(cr, centre, Vec{9, 6} * radius, halo);
    bloom(cr, centre, Vec{2.6, 2.6} * radius, disc);
    circle(cr, centre, radius);
    fill(cr, disc);
}

void clouds(cairo_t* cr, const Clouds& bank) {
    // The soft edge is 60 deep, or half the height in a bank lower than 120, so that the two edges
    // meet but don't overlap.
    const double margin = std::min(bank.area.height() / 2, 60.0);
    // More cover means a lower threshold: 0.5 gives 0.5, and 0.54 gives 0.48.
    const double threshold = mix(0.75, 0.25, bank.cover);
    const auto thickness = [&](Vec at, int octaves) {
        // Adding the top of the area shifts the pattern, so banks at different heights don't
        // repeat the same clouds.
        return billows({at.x / bank.size.x + bank.area.top, at.y / bank.size.y}, octaves);
    };
    wash(cr, bank.area, 1.5, [&](Vec at) {
        const double inside = fade(std::min(at.y - bank.area.top, bank.area.bottom - at.y), 0, margin);
        const double here = thickness(at, 5);
        // Toward the top and bottom the threshold rises by up to 0.3, so clouds shrink there
        // before they fade.
        const double depth = here - threshold - (1 - inside) * 0.3;
        if (depth <= 0) return Paint{.alpha = 0};
        // A cloud is lit where it thins toward the light.
        const Vec toLight = bank.light - at;
        // The extra 20 keeps the divisor above zero at the light itself.
        const double distance = std::sqrt(toLight.x * toLight.x + toLight.y * toLight.y) + 20;
        const Vec step{toLight.x / distance * bank.size.x, toLight.y / distance * bank.size.y};
        // Compares the thickness a fifth of a billow nearer the light. Equal thickness still
        // counts as partly lit, since the range starts below zero.
        const double facing = fade(here - thickness(at + step * 0.2, 3), -0.09, 0.13);
        const double light = facing * mix(1, 0.45, progress(distance, 120, 600));
        return mix(bank.shade, bank.lit, light).faded(fade(depth, 0, bank.softness) * std::min(1.0, inside * 4));
    });
}

void mist(cairo_t* cr, const Box& area, Paint paint) {
    wash(cr, area, 3, [&](Vec at) {
        // Again a backwards range: 1 at mid-height, 0 at both edges. The billows are 90 wide and
        // 14 high, which draws the mist out into level streaks.
        const double inside = fade(std::abs(at.y - area.centre().y), area.height() / 2, 0);
        return paint.faded(inside * fade(billows({at.x / 90, at.y / 14}, 3), 0.1, 0.7));
    });
}

void sunbeam(cairo_t* cr, Vec from, Vec to, double width, Paint paint) {
    const double reach = length(to - from);
    // `from` and `to` must differ, because their distance is the divisor.
    const Vec along = (to - from) * (1 / reach);
    wash(cr, widened(boundsOf({from, to}), width / 2), 3, [&](Vec at) {
        const Vec offset = at - from;
        // The dot product measures the way along the ray, and the cross product below the distance
        // from its axis. A ray of width 70 has a half-width of 10.5 at its start and 35 at its
        // end.
        const double gone = progress(offset.x * along.x + offset.y * along.y, 0, reach);
        const double aside = std::abs(offset.x * along.y - offset.y * along.x) / (width * mix(0.15, 0.5, gone));
        return paint.faded(fade(aside, 1, 0.4) * fade(gone, 0, 0.2) * fade(gone, 1, 0.55));
    });
}

void motes(cairo_t* cr, const Box& area, int count, Paint paint) {
    strew(cr, area, count, 4, [&](Vec at, Scatter& scatter) {
        const double radius = scatter.between(0.3, 0.9);
        circle(cr, at, radius * 2.4);
        fill(cr, paint.faded(0.14));
        circle(cr, at, radius);
        fill(cr, paint.faded(scatter.between(0.4, 1)));
    });
}

void birds(cairo_t* cr, const Box& area, int count, Paint paint) {
    strew(cr, area, count, 8, [&](Vec at, Scatter& scatter) {
        const Placed placed(cr, at, 0, scatter.between(0.6, 1.1));
        // A negative tip lifts the wings and a positive one lowers them, so the flock is caught at
        // different beats.
        const double tip = scatter.between(-3, 0.5);
        polygon(cr, {{-5, tip}, {-2, -1.8}, {0, -0.3}, {2, -2}, {5, tip - 0.6}, {2, -1}, {0, 1}, {-2, -0.8}});
        fill(cr, paint);
    });
}

} // namespace ember::art::scenery
