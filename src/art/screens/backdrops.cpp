// The main menu and the credits: a huge sun sinks behind a range of spires, on which the cast stands waiting.

#include "art/arenas/land.h"
#include "art/arenas/sky.h"
#include "art/arenas/wash.h"
#include "art/screens/screens.h"
#include "art/screens/widgets.h"
#include "assets/catalogue.h"
#include "assets/screen_layout.h"

namespace ember::art::screens {
namespace {

using scenery::Rock;

// The outline in sunDisc and its gradient both use this radius, so the three colours span exactly
// the height of the disc.
constexpr double sunRadius = 128;
constexpr Paint sunlight = rgb(0xffa860);
constexpr Rock farRock{rgb(0x5c2450), rgb(0x431a46), sunlight, rgb(0x2c1440), 0.6, 0.5};
constexpr Rock nearRock{rgb(0x3a1a3c), rgb(0x1e0f2a), sunlight, theme::ink, 1.1, 0.8};

// Overhangs the backdrop by 10 units on both sides, so that the ends of whatever is painted in the
// box fall outside the picture.
constexpr Box across(double top, double bottom) {
    return {screen::backdrop.left - 10, top, screen::backdrop.right + 10, bottom};
}

void sunDisc(cairo_t* cr, Vec centre) {
    scenery::bloom(cr, centre, {520, 300}, rgb(0xff6a3c, 0.75));
    scenery::bloom(cr, centre, {230, 230}, theme::gold);
    circle(cr, centre, sunRadius);
    useLinear(cr, centre - Vec{0, sunRadius}, centre + Vec{0, sunRadius},
              {{0, rgb(0xfff6d0)}, {0.5, rgb(0xffd668)}, {1, rgb(0xff8f3c)}});
    cairo_fill(cr);
}

/// A pillar of rock with a flat top, down to the foot of the screen.
void spire(cairo_t* cr, Vec top, double half, const Rock& rock, Vec sun) {
    // The foot is fixed 20 units below the backdrop, so a lower top gives a shorter pillar and the
    // base edge stays out of view.
    const double height = screen::backdrop.bottom + 20 - top.y;
    // Maps shares of the pillar to the room: x in half widths from the middle, y from 0 at the top
    // to 1 at the foot. With a half width of 112, at(1.6, 1) lies about 179 right of the middle.
    const auto at = [&](double x, double y) { return top + Vec{x * half, y * height}; };
    // The last argument leans towards the sun: its x is 1.6 for a spire left of it and -1.6
    // otherwise, also for one straight below it.
    scenery::crag(cr,
                  {at(-1, 0), at(1, 0), at(1.08, 0.06), at(0.8, 0.2), at(1.05, 0.5), at(1.25, 0.55), at(1.6, 1),
                   at(-1.7, 1), at(-1.2, 0.62), at(-0.95, 0.4), at(-0.8, 0.17), at(-1.1, 0.05)},
                  rock, {top.x < sun.x ? 1.6 : -1.6, -1.4});
}

// `feet` is where the soles rest, in room coordinates. `size` scales the fighter and the width of
// the spire alike.
struct Watcher {
    std::string_view sprite;
    Vec feet;
    double size;
};

/// Each stands on a spire of its own, faces the middle of the screen, and is lost in the dusk by the share `gloom`.
void watchers(cairo_t* cr, const Studio& studio, std::initializer_list<Watcher> cast, Vec sun, double gloom) {
    constexpr double soles = arena::fighterShape.bottom;
    constexpr double settledFrame = 7;
    for (const auto& [name, feet, size] : cast) {
        // The spire goes first so that its fighter stands in front of it, and later members of the
        // cast cover earlier ones. The cast must therefore be listed from back to front.
        spire(cr, feet - Vec{0, size}, 19 * size, farRock, sun);
        // Lifts the sprite's origin by the scaled distance to its soles, which puts them on `feet`
        // at any size. A negative x scale mirrors those left of the middle.
        const Transform standing{feet - Vec{0, soles * size}, {feet.x < screen::size.x / 2 ? -size : size, size}};
        studio.place(cr, spriteNamed(name), settledFrame, standing, 1, farRock.shade.faded(gloom));
    }
}

void paintMenu(cairo_t* cr, const Studio& studio) {
    constexpr Vec sun = screen::previewAt;
    dusk(cr, sun);
    watchers(cr, studio,
             {{"RogueIdle", {308, 250}, 1.2},
              {"NembraIdle", {630, 246}, 1.25},
              {"FinalBossIdle", {694, 204}, 1.6},
              {"Boss6Idle", {-52, 286}, 1.5}},
             sun, 0.8);
    // Painted after the watchers, to stand in front of their spires, and at the sun's own x, so
    // that pillar and disc line up.
    spire(cr, {sun.x, 256}, 112, nearRock, sun);
    block(cr, across(310, 450), theme::ink.faded(0), theme::ink.faded(0.8));
    write(cr, "OUR PAGES, IN YOUR BROWSER", {128, 385}, caption(8.5), theme::haze);
}

void paintCredits(cairo_t* cr, const Studio& studio) {
    constexpr Vec sun{600, 190};
    dusk(cr, sun);
    watchers(cr, studio,
             {{"Boss5Idle", {-66, 236}, 1.3},
              {"TelayWin", {20, 218}, 1.3},
              {"StingIdle", {140, 240}, 1.3},
              {"WhiteIdle", {506, 170}, 1.3},
              {"RealBossWin", {600, 130}, 1.4},
              {"Boss2Win", {698, 176}, 1.3},
              {"Boss6Idle", {530, 290}, 1.7},
              {"FinalBossWin", {668, 300}, 1.7},
              {"PrimoWin", {-30, 372}, 2},
              {"BaseWin", {100, 366}, 2.1},
              {"NembraIdle", {500, 440}, 2},
              {"Boss1Win", {600, 424}, 2.1},
              {"RogueIdle", {696, 446}, 2}},
             sun, 0.12);

    // Goes over the finished cast because spires widen downwards: one of size 2 reaches about 65
    // units left of its middle at the foot.
    constexpr Box column{screen::creditsLeft - 24, -40, screen::creditsLeft + 224, 520};
    panel(cr, column, 0.94);
    headline(cr, "CREDITS", {46, 66}, 54);
}

} // namespace

void dusk(cairo_t* cr, Vec sun) {
    scenery::sky(cr, {{0, rgb(0x150e30)}, {130, rgb(0x38184e)}, {240, rgb(0x8c2a54)}, {320, rgb(0xe0583c)}});
    scenery::stars(cr, across(-50, 200), 190);
    // Must come after the stars, which it covers, and before the clouds and hills, which cross it.
    // The credits' sun at y 190 reaches down to 318, past the top of the first range at 262.
    sunDisc(cr, sun);
    scenery::clouds(cr, {across(150, 300), {170, 16}, 0.46, 0.07, sun, rgb(0xffb070), rgb(0xa83858, 0.85)});
    scenery::hills(cr, across(262, 400), 110, rgb(0xb8424e), rgb(0x7a2a54));
    scenery::hills(cr, across(300, 440), 80, rgb(0x6c2552), rgb(0x431a46));
    scenery::hills(cr, across(360, 490), 60, rgb(0x351640), theme::night);
}

void addBackdrops(Studio& studio) {
    // The painter places other sprites through the studio and holds it by reference, so the studio
    // must outlive it.
    studio.add("MenuBackdrop", [&studio](cairo_t* cr, double /*frame*/) { paintMenu(cr, studio); });
    studio.add("CreditsBackdrop", [&studio](cairo_t* cr, double /*frame*/) { paintCredits(cr, studio); });
}

} // namespace ember::art::screens
