/*
 * Draws the common pieces of the screens straight into the caller's cairo context. Each piece lays
 * down a path and then paints it, and where two coats share a shape, `shade` keeps the path so
 * that `stroke` can outline it. Lettering works in the same way, except that every coat lays its
 * text again, from the rearmost coat to the front one.
 */
#include "art/screens/widgets.h"

namespace ember::art::screens {

void chamfered(cairo_t* cr, const Box& box, double cut) {
    polygon(cr, {{box.left + cut, box.top},
                 {box.right, box.top},
                 {box.right, box.bottom - cut},
                 {box.right - cut, box.bottom},
                 {box.left, box.bottom},
                 {box.left, box.top + cut}});
}

void shade(cairo_t* cr, const Box& box, Paint top, Paint bottom) {
    useLinear(cr, {0, box.top}, {0, box.bottom}, {{0, top}, {1, bottom}});
    cairo_fill_preserve(cr);
}

void panel(cairo_t* cr, const Box& box, double opacity) {
    constexpr double cut = 14;
    constexpr double tick = 30;
    chamfered(cr, box, cut);
    shade(cr, box, theme::night.faded(opacity), theme::ink.faded(opacity));
    stroke(cr, mix(theme::dusk, theme::haze, 0.25), 1.2);

    // The middle leg of the tick lies along the chamfer, and its ends run on to 30 along both
    // sides. A scale of -1 turns the same points round to fit the bottom-right corner.
    for (const auto& [corner, way] : {std::pair{Vec{box.left, box.top}, 1.0}, {Vec{box.right, box.bottom}, -1.0}}) {
        const Placed atCorner(cr, corner, 0, way);
        polyline(cr, {{0, tick}, {0, cut}, {cut, 0}, {tick, 0}});
        stroke(cr, theme::ember, 2.2);
    }
}

void well(cairo_t* cr, const Box& box) {
    chamfered(cr, box, 6);
    shade(cr, box, rgb(0x0c0614, 0.94), theme::ink.faded(0.94));
    stroke(cr, theme::dusk, 1);
}

void pips(cairo_t* cr, const Box& row, int count, int lit) {
    // A row 100 wide with 5 pips has a pitch of 20: each dash is 18 wide and starts 1 in, which
    // leaves gaps of 2. A `lit` outside 0 to `count` - 1 lights none.
    const double pitch = row.width() / count;
    for (int pip = 0; pip < count; ++pip) {
        rectangle(cr, Box::sized({row.left + pip * pitch + 1, row.top}, {pitch - 2, row.height()}), 1);
        fill(cr, pip == lit ? theme::gold : mix(theme::dusk, theme::haze, 0.15));
    }
}

void write(cairo_t* cr, std::string_view words, Vec at, const Lettering& lettering, Paint paint) {
    text(cr, words, at, lettering);
    fill(cr, paint);
}

void writeEdged(cairo_t* cr, std::string_view words, Vec at, const Lettering& lettering, Paint paint) {
    text(cr, words, at + Vec{0, lettering.size * 0.03}, lettering);
    stroke(cr, theme::ink, lettering.size * 0.22);
    write(cr, words, at, lettering, paint);
}

void headline(cairo_t* cr, std::string_view words, Vec at, double size) {
    const Lettering lettering{.size = size, .tracking = 0.01, .slant = 0.2};
    const auto layer = [&](double drop, Paint paint, double width) {
        text(cr, words, at + Vec{0.3, 1} * (drop * size), lettering);
        stroke(cr, paint, width * size);
    };
    // Back to front, since each coat covers part of the one before. At size 100 the first lies 2.1
    // right and 7 down.
    layer(0.07, theme::ink, 0.19);
    layer(0, theme::ink, 0.19);
    layer(0.06, theme::wine, 0.07);
    layer(0.03, theme::wine, 0.07);
    layer(0, theme::crimson, 0.06);

    const Vec half{0, size * 0.36};
    text(cr, words, at, lettering);
    // The stops at 0.5 and 0.52 nearly meet, which makes a hard horizon across the letters: at
    // size 100 the change takes 1.44 of the gradient's 72.
    useLinear(
        cr, at - half, at + half,
        {{0, rgb(0xffffff)}, {0.5, theme::gold}, {0.52, mix(theme::gold, theme::ember, 0.55)}, {1, theme::ember}});
    cairo_fill(cr);
}

} // namespace ember::art::screens
