// The frame over one side's health and ki bars, laid out in the screen layer's own units as it lies on the left.

#include "art/display/display.h"
#include "art/effects/energy.h"
#include "art/theme.h"

namespace ember::art::display {
namespace {

using namespace effects;

constexpr Vec drawnAt{1, 13};
constexpr double drawnScale = 0.72;

// The two sides' bars differ by a unit or two. The windows show what they share, and the plate covers the rest.
constexpr Box healthWindow{24.2, 12, 131, 17};
constexpr Box kiWindow{25, 7.2, 63, 10.6};

void plate(cairo_t* cr) {
    const auto outline = [cr] {
        polygon(cr, {{14, 5.4}, {72, 5.4}, {75.5, 9.2}, {139, 9.2}, {133.8, 18.9}, {48, 18.9}, {45.5, 21}, {14, 21}});
    };
    outline();
    stroke(cr, theme::ink, 2);
    outline();
    useLinear(cr, {0, 5}, {0, 21}, {{0, theme::dusk}, {1, theme::ink}});
    cairo_fill_preserve(cr);
    useLinear(cr, {0, 5}, {0, 21}, {{0, theme::cream}, {0.3, theme::gold}, {1, theme::ember}});
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);

    polygon(cr, {{68.6, 6.4}, {65.2, 9.3}, {67.2, 9.3}, {66.3, 11.6}, {70, 8.4}, {67.9, 8.4}});
    fill(cr, theme::gold);
    for (const double x : {27, 31, 35, 39}) polygon(cr, {{x, 18.2}, {x + 2.6, 18.2}, {x + 1, 19.8}, {x - 1.6, 19.8}});
    fill(cr, theme::ember);
}

/// Cuts a window and glazes it, which gives the flat bar beneath a rounded look.
void window(cairo_t* cr, const Box& pane, int divisions) {
    rectangle(cr, pane, 0.5);
    erase(cr);
    useLinear(cr, {0, pane.top}, {0, pane.bottom},
              {{0, whiteHot.faded(0.4)},
               {0.36, whiteHot.faded(0.14)},
               {0.38, whiteHot.faded(0)},
               {0.55, theme::dusk.faded(0.05)},
               {1, theme::dusk.faded(0.45)}});
    rectangle(cr, pane, 0.5);
    cairo_fill_preserve(cr);
    stroke(cr, theme::ink, 0.4);
    for (int i = 1; i < divisions; ++i) {
        const double x = mix(pane.left, pane.right, static_cast<double>(i) / divisions);
        polyline(cr, {{x + 0.7, pane.top}, {x - 0.7, pane.bottom}});
    }
    stroke(cr, theme::ink.faded(0.3), 0.3);
}

void emblem(cairo_t* cr) {
    const Placed centred(cr, {13, 13});
    hexagon(cr, {}, 12.2);
    fill(cr, theme::ink);
    hexagon(cr, {}, 11.3);
    useLinear(cr, {0, -11}, {0, 11}, {{0, theme::cream}, {0.3, theme::gold}, {1, theme::ember}});
    cairo_fill(cr);
    hexagon(cr, {}, 10);
    fill(cr, theme::night);
    glow(cr, {0, 1}, 9, theme::crimson);
    {
        const Placed foot(cr, {0, 2.6}, 0, 7.6);
        emberOutline(cr);
    }
    const Placed heart(cr, {0, 4.6});
    nested(cr, fire);
}

void paintLifeBar(cairo_t* cr, double /*frame*/) {
    const Placed onScreen(cr, drawnAt * (-1 / drawnScale), 0, 1 / drawnScale);
    plate(cr);
    window(cr, healthWindow, 10);
    window(cr, kiWindow, 4);
    emblem(cr);
}

} // namespace

void addLifeBar(Studio& studio) {
    studio.add("sLifeBar", paintLifeBar);
}

} // namespace ember::art::display
