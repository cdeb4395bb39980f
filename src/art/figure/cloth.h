#pragma once

#include "art/figure/look.h"

// Whatever hangs loose and trails: it falls, streams in `Figure::air`, ripples and rests on the floor.

namespace ember::art {

struct Strand {
    double length = 12;
    Vec rest{0, 1};         ///< the way it leaves its root
    double stiffness = 0.5; ///< how hard it keeps to `rest`, against its weight of 1; this wears off toward the tip
    double weight = 1;      ///< negative rises, like a flame
    double ripple = 1;
    double offbeat = 0; ///< radians, to set neighbours out of step
};

using StrandPath = std::array<Vec, 7>;

/// The line of a strand from `root` to its tip, all in the sprite's coordinates.
StrandPath pathOf(const Strand& strand, const Figure& figure, Vec root);

/// A shaded ribbon along a path; `widths` are spread evenly from the root to the tip.
void paintRibbon(cairo_t* cr, std::span<const Vec> path, std::span<const double> widths, Paint paint);

/// How far the tip of something short and springy, such as a tuft of hair, is blown: about a pixel in a light wind and
/// up to three in a gale, in the coordinates of `frame`.
Vec sway(const Figure& figure, const Frame& frame, double offbeat = 0);

enum class Anchor : std::uint8_t { Head, Chest, Pelvis };

/// A ponytail, a scarf's end, a sash's tail.
struct Streamer {
    Paint paint;
    Anchor anchor = Anchor::Pelvis;
    Vec root;      ///< in the anchor's coordinates
    Strand strand; ///< `rest` is in the anchor's coordinates too
    std::vector<double> widths{1.6, 2.2, 2, 0.3};
    Depth depth = Depth::Behind;
};

/// Hangs from the shoulders, behind the body.
struct Cape {
    Paint paint;
    std::optional<Paint> hem;
    double length = 27;
    double tatter = 0; ///< pixels by which the hem is cut into points
};

/// Hangs from the waist and is pushed about by the legs.
struct Skirt {
    Paint paint;
    std::optional<Paint> hem;
    double length = 14;
    double tatter = 0;
    /// How much of the front is cut away: 0 is a robe, 0.5 a coat that shows the leading leg, 0.8 only tails.
    double opening = 0;
    Depth depth = Depth::NearLeg;
};

Ornament loose(Streamer streamer);
Ornament loose(const Cape& cape);
Ornament loose(const Skirt& skirt);

} // namespace ember::art
