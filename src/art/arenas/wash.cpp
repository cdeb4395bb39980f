/*
 * Paints soft colour fields by working out a colour for each cell of a coarse grid and letting
 * cairo blend between them. wash does the painting, while bloom and mottle only supply a colour
 * function. The noise is computed from coordinates alone and keeps no state, so tiles painted
 * separately agree where they meet.
 */
#include "art/arenas/wash.h"

#include <cmath>
#include <memory>

#include "art/arenas/stage.h"

namespace ember::art::scenery {
namespace {

// The cast cuts towards zero, so negative fractions need one less: -0.5 becomes 0 and then -1,
// while -2.0 stays -2.
int floored(double value) {
    const int whole = static_cast<int>(value);
    return value < whole ? whole - 1 : whole;
}

double chanceAt(int column, int row) {
    // Unsigned arithmetic makes the overflow well defined, for negative columns and rows too. The
    // result is at least 0 and below 1.
    std::uint32_t bits =
        static_cast<std::uint32_t>(column) * 0x9e3779b1U + static_cast<std::uint32_t>(row) * 0x85ebca77U;
    bits = (bits ^ (bits >> 15U)) * 0x2c1b3c6dU;
    bits = (bits ^ (bits >> 13U)) * 0x297a2d39U;
    return bits * 0x1p-32;
}

std::uint32_t premultiplied(Paint paint) {
    // 255.99 lets an alpha of 1 reach 255 when cut to a whole number, without ever giving 256.
    // Only alpha is clamped, so the colour levels must already lie within 0 to 1, or they would
    // spill into the next channel.
    const double alpha = std::clamp(paint.alpha, 0.0, 1.0) * 255.99;
    const auto channel = [alpha](double level) { return static_cast<std::uint32_t>(level * alpha); };
    return channel(1) << 24U | channel(paint.red) << 16U | channel(paint.green) << 8U | channel(paint.blue);
}

} // namespace

double noise(Vec at) {
    const int column = floored(at.x);
    const int row = floored(at.y);
    // Smoothing the fractions hides the grid lines, where plain blending would leave visible
    // creases.
    const double across = smoothed(at.x - column);
    return mix(mix(chanceAt(column, row), chanceAt(column + 1, row), across),
               mix(chanceAt(column, row + 1), chanceAt(column + 1, row + 1), across), smoothed(at.y - row));
}

double billows(Vec at, int octaves) {
    double sum = 0.5;
    double weight = 0.55;
    for (int octave = 0; octave < octaves; ++octave) {
        // Centred on zero, so more layers add detail without brightening. With three, the sum
        // stays within about 0.48 of a half.
        sum += (noise(at) - 0.5) * weight;
        weight /= 2;
        // Each layer is turned as well as shrunk, so that their grids never line up.
        at = {at.x * 1.7 + at.y * 1.1 + 17, at.y * 1.7 - at.x * 1.1};
    }
    return sum;
}

void wash(cairo_t* cr, const Box& area, double cell, const std::function<Paint(Vec)>& paintAt) {
    const Box tile = tileOf(cr);
    if (!tile.overlaps(area)) return;
    // The grid is fixed to the scenery and overhangs the tile, so that neighbouring tiles blend the same points.
    const int left = floored(std::max(area.left, tile.left) / cell) - 1;
    const int top = floored(std::max(area.top, tile.top) / cell) - 1;
    const int columns = floored(std::min(area.right, tile.right) / cell) + 2 - left;
    const int rows = floored(std::min(area.bottom, tile.bottom) / cell) + 2 - top;

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> grid(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows), cairo_surface_destroy);
    // Rows can be written in one run because 32-bit pixels leave no padding between them.
    auto* pixel = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(grid.get()));
    for (int row = top; row < top + rows; ++row) {
        for (int column = left; column < left + columns; ++column) {
            *pixel++ = premultiplied(paintAt(Vec{column + 0.5, row + 0.5} * cell));
        }
    }
    // Cairo has to be told that the pixels were changed behind its back.
    cairo_surface_mark_dirty(grid.get());

    // The path is laid before the scaling, in scene units; the source is set after it, so that one
    // grid pixel covers one cell.
    rectangle(cr, area);
    const Placed placed(cr, {}, 0, cell);
    cairo_set_source_surface(cr, grid.get(), left, top);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_fill(cr);
}

void bloom(cairo_t* cr, Vec centre, Vec radii, Paint paint) {
    // The box just encloses the oval. Both radii must be above 0, as they set the cell size and
    // divide the offsets.
    wash(cr, Box::around(centre, radii * 2), std::min(radii.x, radii.y) / 12, [&](Vec at) {
        const Vec offset{(at.x - centre.x) / radii.x, (at.y - centre.y) / radii.y};
        const double nearness = std::max(0.0, 1 - std::sqrt(offset.x * offset.x + offset.y * offset.y));
        return paint.faded(nearness * smoothed(nearness) * 0.6 + nearness * nearness * 0.4);
    });
}

void mottle(cairo_t* cr, const Box& area, Vec size, Paint paint) {
    // Noise below 0.45 leaves the ground bare and noise above 0.7 gives the full stain.
    wash(cr, area, 2, [&](Vec at) { return paint.faded(fade(billows({at.x / size.x, at.y / size.y}, 3), 0.45, 0.7)); });
}

} // namespace ember::art::scenery
