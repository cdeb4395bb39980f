// Wine-red hair, parted at the side and drawn back into a plait that reaches the waist.

#include <cmath>

#include "art/layers/hair.h"

namespace ember::art::hairstyles {
namespace {

// The plait hangs from here, and the flat-combed locks of the style end close by.
constexpr Vec nape{5.4, -2.2};

// Callers may ask for a little before the start or beyond the end. The clamp turns 1.05 into
// 0.999.
Vec pointOn(const StrandPath& path, double t) {
    return spreadAt(path, std::clamp(t, 0.0, 0.999));
}

/// Short tresses that cross the path from either side in turn, each tucked under the one before it.
std::vector<Tress> plaited(const StrandPath& path) {
    constexpr int crossings = 9;
    constexpr double overlap = 2.5;
    std::vector<Tress> tresses;
    // The lowest crossing goes in first, so that painting in order lays each upper one over the
    // next below.
    for (int crossing = crossings - 1; crossing >= 0; --crossing) {
        const double side = crossing % 2 == 0 ? 1 : -1;
        Tress tress{.width = mix(3.1, 2.1, static_cast<double>(crossing) / crossings)};
        for (double share = 0; Vec & joint : tress.spine) {
            // Each tress spans 2.5 steps of a path of 10: the first runs from 0 to 0.25, the
            // second from 0.1 to 0.35. The last would reach 1.05, and is held at the end.
            const double t = (crossing + share * overlap) / (crossings + overlap - 1.5);
            const Vec aside = across(unit(pointOn(path, t + 0.08) - pointOn(path, t - 0.08)));
            // The sine goes from 0.64 to -0.53 along the tress, so it starts on one side of the
            // path and finishes on the other.
            joint = pointOn(path, t) + aside * (side * tress.width * 0.36 * std::sin(0.7 + share * 3));
            share += 1.0 / static_cast<double>(tress.spine.size() - 1);
        }
        tresses.push_back(tress);
    }
    return tresses;
}

void paintRing(cairo_t* cr, Vec centre, Vec along, double radius) {
    // The thin axis is turned along the strand, so the ring looks like a band seen from the side.
    ellipse(cr, centre, {0.75, radius}, std::atan2(along.y, along.x));
    inked(cr, theme::gold, 0.45);
}

void paintPlait(const Barber& barber) {
    const StrandPath path =
        barber.trailing({.length = 19, .rest = {1, 0.15}, .stiffness = 0.65, .weight = 1.5, .ripple = 0.8}, nape);
    const Vec end = path.back();
    const Vec onward = unit(end - path[path.size() - 2]);
    const auto tuft = [&](double degrees, double size) {
        // The root is set back inside the plait to hide the join. A tuft at 24 degrees bows by -36
        // and flicks by 48, and its twin at -24 mirrors it.
        return Lock{end - onward * 0.6, end + turned(onward, degrees) * size, 2.6, degrees * -1.5, degrees * 2, 0.6};
    };
    barber.paintBunch(std::array{tuft(24, 4.4), tuft(-24, 4.4), tuft(0, 6.2)});
    const std::vector<Tress> plait = plaited(path);
    // The outline has to go round the whole plait before any tress is painted, or it would cut
    // across its neighbours. The rings come last, to cover both ends.
    barber.outline(plait);
    barber.paint(plait);
    paintRing(barber.cr, end, onward, 1.4);
    paintRing(barber.cr, mix(nape, path[1], 0.2), path[1] - nape, 1.8);
}

} // namespace

// The first three front locks have no looseness, so wind and form cannot pull them away from the
// head of the plait.
HairStyle braid() {
    return {.colour = rgb(0xa02040),
            .tips = rgb(0xe04c5c),
            .behind = {{{-3.4, -4}, {-5.6, 4.4}, 2.4, 45, -30, 0.15}},
            .over = {{{-3.6, -4.6}, {6.2, -3.4}, 3.4, -115, 0, 0},
                     {{-1.6, -4.4}, {6.2, -2.4}, 3.2, -65, 0, 0},
                     {{1.2, -2.4}, {6.2, -1.8}, 2.4, -20, 0, 0},
                     {{-2.8, -5.6}, {1.6, -8.8}, 1.7, -90, 0},
                     {{-2.6, -5.8}, {-6.4, -0.6}, 2.8, 105, -30, 0.2},
                     {{-1.6, -5.6}, {2.2, 4.4}, 2.2, -115, 50, 0.08},
                     {{-3, -5.8}, {1.4, -2}, 2.8, 20, 40, 0.1}},
            .tail = paintPlait};
}

} // namespace ember::art::hairstyles
