// A great cloud of dark curls, held off the face by a bright band.

#include <cmath>

#include "art/layers/hair.h"

namespace ember::art::hairstyles {
namespace {

constexpr Paint band = rgb(0xffc233);
// Distances from here decide how far a curl moves and how light its colour is.
constexpr Vec middle{1.2, -3.4};

struct Curl {
    Vec centre;
    double radius;
};

// Each list runs from the farthest to the nearest.
constexpr auto cloud = std::to_array<Curl>({{{5.4, 3}, 2.2},
                                            {{8, 0.8}, 2.6},
                                            {{-5.6, -1.6}, 1.9},
                                            {{9.3, -2.8}, 2.7},
                                            {{8.2, -6.4}, 2.8},
                                            {{5.2, -8.9}, 2.8},
                                            {{1.3, -9.7}, 2.7},
                                            {{-2.6, -9}, 2.7},
                                            {{-5.5, -6.7}, 2.4},
                                            {{-6.4, -3.9}, 1.9}});
// These lie over the scalp, and are painted with the band rather than with the cloud behind the
// head.
constexpr auto crown = std::to_array<Curl>({{{6.4, -3}, 2.4}, {{4, -5.8}, 2.6}, {{0.4, -6.7}, 2.5}, {{-3, -6.2}, 2.2}});
constexpr auto ringlets = std::to_array<Lock>(
    {{{-4.2, -5.8}, {-5.4, -2.8}, 1.7, 110, 150, 0.1}, {{-2.2, -6}, {-2.8, -3.1}, 1.6, 110, 170, 0.05}});

/// A form swells the cloud, and the wind makes its rim bob.
Curl stirred(const Barber& barber, Curl curl) {
    const Vec outward = curl.centre - middle;
    // Looseness grows with distance from the middle, over 4 to 9 units, and with height, as y goes
    // from 4 up to -4. Curls low by the neck therefore hardly stir.
    const double loose = progress(length(outward), 4, 9) * progress(curl.centre.y, 4, -4);
    const Vec blown = sway(barber.figure, barber.figure.head, outward.x + outward.y) * 0.45;
    // A form without lift or growth adds nothing here, which leaves the wind alone. With a growth
    // of 0.6, a fully loose curl gains 18 percent in radius.
    const Vec drawn = unit(barber.form.heading) * (barber.form.lift * 1.6) + outward * (barber.form.growth * 0.15);
    return {curl.centre + (blown + drawn) * loose, curl.radius * (1 + barber.form.growth * loose * 0.3)};
}

// All the discs are filled with ink before any curl is painted, so just the rim of the whole mass
// remains visible. Outline and paint both go through `stirred`, which keeps them in line.
void outline(const Barber& barber, std::span<const Curl> curls) {
    for (const Curl& still : curls) {
        const Curl curl = stirred(barber, still);
        circle(barber.cr, curl.centre, curl.radius + inkWidth(barber.cr));
    }
    fill(barber.cr, theme::ink);
}

void paint(const Barber& barber, std::span<const Curl> curls) {
    cairo_t* cr = barber.cr;
    const Dye& dye = barber.dye;
    for (const Curl& still : curls) {
        const auto [centre, radius] = stirred(barber, still);
        const Paint colour = mix(dye.root, mix(dye.body, dye.tip, 0.3), progress(length(centre - middle), 3, 9));
        circle(cr, centre, radius);
        fill(cr, mix(colour, dye.shade, 0.65));
        // The lighter disc leaves a crescent of shade at the lower right. Its shift of about 0.21
        // radii and its size of 0.78 add up to 0.99, so it stays within the curl.
        circle(cr, centre + Vec{-0.14, -0.16} * radius, radius * 0.78);
        fill(cr, colour);
        const Frame within{centre, {radius, 0}, {0, radius}};
        contour(cr, {{within.at({-0.68, 0.1}), corner},
                     within.at({-0.48, -0.52}),
                     {within.at({0.26, -0.6}), corner},
                     within.at({-0.34, -0.32})});
        fill(cr, dye.gleam);
    }
    // The inner arcs are drawn in close-up alone. They need a loop of their own, because each fill
    // above uses up the path.
    if (!isCloseUp(cr)) return;
    for (const Curl& still : curls) {
        const auto [centre, radius] = stirred(barber, still);
        // Without a new sub-path, cairo would join each arc to the last one by a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, centre.x - radius * 0.05, centre.y, radius * 0.32, -1.2, 2.2);
    }
    crease(cr, dye.shade);
}

/// In a form, the outermost curls unwind.
constexpr auto unwound = std::to_array<Lock>({{{8, 0}, {14, -2}, 3.6, 60},
                                              {{-5, -6}, {-9.4, -11}, 3.4, -60, 0, 0.7},
                                              {{8, -5}, {13.4, -9.6}, 4, 50},
                                              {{-2, -8}, {-3.6, -15}, 4, -50},
                                              {{5, -8}, {8.6, -14.6}, 4.2, 40},
                                              {{1.5, -9}, {2, -16.4}, 4.4}});

void paintCloud(const Barber& barber) {
    // Only a form with its own dye unwinds the curls. They go first, so that the cloud hides their
    // roots.
    if (barber.form.dye) barber.paintBunch(unwound);
    outline(barber, cloud);
    // This disc closes the gaps between the curls, and must lie over the ink but under the curls.
    circle(barber.cr, middle + Vec{0.6, -0.6}, 7);
    fill(barber.cr, barber.dye.shade);
    paint(barber, cloud);
}

// The order matters: the band crosses the crown curls, and the ringlets fall over the band. The
// ringlets are painted without a heavy outline.
void paintBand(const Barber& barber) {
    cairo_t* cr = barber.cr;
    paint(barber, crown);
    contour(cr, {{-5.1, -4.3, corner},
                 {-1.6, -4.8},
                 {2.8, -3.6},
                 {6.2, -0.6, corner},
                 {5.3, 0.7, corner},
                 {2.4, -1.9},
                 {-1.6, -3.1},
                 {-5.2, -2.8, corner}});
    inked(cr, band, 0.45);
    curve(cr, {{-4.6, -3.6}, {-1.6, -4}, {2.6, -2.8}, {5.5, -0.2}});
    crease(cr, theme::crimson);
    barber.paint(barber.grown(ringlets));
}

} // namespace

// The style lists no locks. The cloud is its backdrop and all the rest its trimmings, so the head
// comes between them.
HairStyle curls() {
    return {.colour = rgb(0x5c3028), .tips = rgb(0x9c5c3c), .backdrop = paintCloud, .trimmings = paintBand};
}

} // namespace ember::art::hairstyles
