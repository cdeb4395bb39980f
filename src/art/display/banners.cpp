// The words that open and close a fight. They sit above the origin, clear of the fighters' heads.

#include "art/display/display.h"
#include "art/effects/energy.h"
#include "art/lettering.h"
#include "art/theme.h"

namespace ember::art::display {
namespace {

using namespace effects;

// The words are a view, so copying a Banner does not copy its text. The text must outlive the
// painter, as the literals in addBanners do.
struct Banner {
    std::string_view words;
    Energy letters;
    Paint slash;
    bool glints = false;
};

/// Strokes of a dry brush behind the words.
void slash(cairo_t* cr, double reach, Paint colour) {
    Scatter scatter(9);
    const auto strokes = [&](int count, double height, double width, Paint paint) {
        for (int i = 0; i < count; ++i) {
            // Seven strokes at height 40 lie at -40, -26.7 and so on to 40. The division needs a
            // count of at least 2.
            const double y = mix(-height, height, i / (count - 1.0));
            // Higher strokes move right, by 24 at y = -40, which slants the whole stack.
            const double shift = -y * 0.6;
            sliver(cr, {shift - reach * scatter.between(0.78, 1), y + 6},
                   {shift + reach * scatter.between(0.78, 1), y - 6}, width * scatter.between(0.7, 1));
        }
        fill(cr, paint);
    };
    // The colour spreads ten further up and down than the ink laid over it, so it stays visible as
    // a fringe.
    strokes(7, 40, 20, colour);
    strokes(9, 30, 26, theme::ink.faded(0.92));
}

void paintBanner(cairo_t* cr, const Banner& banner) {
    Lettering lettering{.size = 84, .tracking = 0.02, .slant = 0.2};
    // Long words shrink to about 430 across, while shorter ones stay at 84: a width of 500 gives a
    // size of about 72.
    lettering.size *= std::min(1.0, 430 / widthOf(banner.words, lettering));
    const double half = widthOf(banner.words, lettering) / 2;
    const Placed raised(cr, {0, -92});
    slash(cr, std::min(half + 95, 275.0), banner.slash);

    // The order matters, as each coat covers part of the last. A stroke of 14 stands 7 out from
    // the letters and one of 5 stands 2.5 out, which leaves an ink rim about 4.5 wide.
    for (const auto& [drop, paint, width] :
         {std::tuple{5.0, theme::ink, 14.0}, std::tuple{0.0, theme::ink, 14.0},
          std::tuple{4.0, banner.letters.edge, 5.0}, std::tuple{0.0, banner.letters.edge, 5.0}}) {
        text(cr, banner.words, {drop / 2, drop}, lettering);
        stroke(cr, paint, width);
    }
    const Energy& ink = banner.letters;
    text(cr, banner.words, {}, lettering);
    useLinear(cr, {0, -30}, {0, 30},
              {{0, ink.core}, {0.5, ink.light}, {0.52, mix(ink.light, ink.body, 0.55)}, {1, ink.body}});
    cairo_fill(cr);

    if (!banner.glints) return;
    glint(cr, {-half + 8, -30}, {20, 24});
    glint(cr, {half + 2, 24}, {15, 18});
    glint(cr, {half * 0.45, -38}, {10, 12});
    spark(cr, volt);
}

} // namespace

void addBanners(Studio& studio) {
    const auto add = [&studio](std::string_view name, const Banner& banner) {
        // The banner is captured by value because the one passed in is gone once add returns.
        studio.add(name, [banner](cairo_t* cr, double /*frame*/) { paintBanner(cr, banner); });
    };
    add("sRound1", {"ROUND 1", fire, theme::crimson});
    add("sRound2", {"ROUND 2", fire, theme::crimson});
    add("sRound3", {"FINAL ROUND", fire, theme::crimson});
    add("sWin", {"YOU WIN", amber, theme::ember, true});
    add("sLose", {"YOU LOSE", {cobalt.edge, rgb(0x7d7fd6), rgb(0xd3d6ff)}, violet.edge});
}

} // namespace ember::art::display
