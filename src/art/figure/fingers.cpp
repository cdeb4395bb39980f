// Hands seen closely enough to count their fingers.

#include <vector>

#include "art/figure/anatomy.h"

namespace ember::art {
namespace {

/// From its root, by its knuckle, to its tip.
struct Digit {
    Vec root;
    Vec knuckle;
    Vec tip;
    double width = 1.05;
};

/// From the little finger to the thumb, which is the order in which they overlap.
using Digits = std::array<Digit, 5>;

constexpr Digits clenched{{{{1.75, 3.7}, {1.75, 4}, {1.6, 2.9}, 1},
                           {{0.65, 4}, {0.7, 4.3}, {0.6, 2.8}, 1.1},
                           {{-0.5, 4}, {-0.5, 4.5}, {-0.45, 2.8}, 1.15},
                           {{-1.6, 4}, {-1.7, 4.3}, {-1.55, 2.9}, 1.15},
                           {{-1.4, 0.9}, {-2.2, 2.2}, {-0.4, 2.6}, 1.25}}};
constexpr Digits pushing{{{{-1.6, 0.7}, {-3.2, 0.4}, {-4.3, 0.1}, 0.85},
                          {{-1.6, 1.4}, {-3.6, 1.3}, {-5, 0.9}, 0.9},
                          {{-1.6, 2.1}, {-3.8, 2.1}, {-5.3, 1.8}, 0.9},
                          {{-1.4, 2.8}, {-3.4, 3}, {-4.8, 2.8}, 0.9},
                          {{0.6, 2}, {0, 3.4}, {-1.4, 3.9}, 1.1}}};
constexpr Digits straight{{{{1.3, 2.6}, {1.5, 4}, {1.4, 5}, 0.8},
                           {{0.6, 2.8}, {0.75, 4.6}, {0.65, 5.9}, 0.85},
                           {{-0.15, 2.8}, {-0.1, 4.8}, {-0.15, 6.3}, 0.85},
                           {{-0.95, 2.8}, {-0.95, 4.6}, {-0.95, 5.8}, 0.85},
                           {{-0.9, 1}, {-2.1, 2.1}, {-2.5, 3.5}, 1}}};
constexpr Digits spread{{{{1.3, 2.4}, {2.8, 3.5}, {3, 4.8}, 0.8},
                         {{0.7, 2.8}, {1.6, 4.8}, {1.3, 6.2}, 0.85},
                         {{-0.1, 2.8}, {0, 5.2}, {-0.6, 6.6}, 0.85},
                         {{-0.9, 2.7}, {-1.6, 4.7}, {-2.4, 5.8}, 0.85},
                         {{-0.9, 1}, {-2.6, 1.7}, {-3.5, 3}, 1}}};
constexpr Digits pointing{{{{1.6, 3.3}, {1.6, 3.6}, {1.45, 2.6}, 0.95},
                           {{0.65, 3.5}, {0.7, 3.9}, {0.6, 2.6}, 1},
                           {{-0.3, 3.5}, {-0.3, 4.1}, {-0.3, 2.6}, 1},
                           {{-1.2, 2.8}, {-1.3, 5}, {-1.3, 6.8}, 1},
                           {{-1.2, 0.9}, {-1.9, 2.1}, {-0.5, 2.6}, 1.1}}};

/// In the order of `Grip`.
constexpr std::array<Digits, 5> grips{clenched, pushing, straight, spread, pointing};

void addPalm(cairo_t* cr, Grip grip) {
    const double half = grip == Grip::Fist ? 2.2 : 1.75;
    contour(cr, {{-1.4, -0.1}, {-half, 1.6}, {-half + 0.3, 3.2}, {half - 0.2, 3.2}, {half, 1.6}, {1.4, -0.1}});
}

} // namespace

void paintFingeredHand(cairo_t* cr, Grip grip, Paint paint) {
    // `at` throws for a grip past the end of the table, so a new grip needs its row in the same
    // place as in the enum.
    const Digits& digits = grips.at(static_cast<std::size_t>(grip));
    const double ink = inkWidth(cr);
    // This heavy ink goes under everything, so the palm hides it at the roots and the outer
    // silhouette keeps the full line.
    for (const auto& [root, knuckle, tip, width] : digits) {
        polyline(cr, {root, knuckle, tip});
        stroke(cr, theme::ink, width + ink * 2);
    }
    addPalm(cr, grip);
    inked(cr, paint, 0.7);
    // Each finger is finished before the next begins, so a later one overlaps an earlier one with
    // its own line between them.
    for (const auto& [root, knuckle, tip, width] : digits) {
        // The line round a finger starts past its root, so that it grows out of the palm.
        polyline(cr, {mix(root, knuckle, 0.55), knuckle, tip});
        // This line stands out 0.45 ink widths on each side, against a whole one from the first
        // pass, which keeps the gaps between fingers finer than the silhouette.
        stroke(cr, theme::ink, width + ink * 0.9);
        polyline(cr, {root, knuckle, tip});
        stroke(cr, mix(paint, shadeOf(paint), 0.6), width);
        // Half of the 0.28 taken off the width below, so the left edges coincide and shade shows
        // only on the right: an upright finger of width 1 is lit from -0.5 to 0.22 and shaded from
        // there to 0.5.
        const Vec lit{-0.14, 0};
        polyline(cr, {mix(knuckle, root, 1.15) + lit, knuckle + lit, tip + lit});
        stroke(cr, paint, width - 0.28);
    }
}

} // namespace ember::art
