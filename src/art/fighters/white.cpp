// White: an automaton of ice-white facets on a dark frame, with one cyan eye, spikes for legs, and vanes that float at
// its back.

#include <cmath>

#include "art/fighters/cast.h"
#include "art/fighters/parts.h"

namespace ember::art::looks {
namespace {

// Builds an automaton from pale plates over a dark frame: the skin colour is the frame, and it
// shows wherever no plate is drawn. Plates are mostly a shell outline followed by a facet patch
// that reuses some of its corners, so a corner moved in one has to move in the other. The head,
// eye included, comes from painters because white() switches the standard one off. The vanes take
// their bob from the figure's phase and fold by its clearance.
constexpr Paint shell = rgb(0xf2fbff);
constexpr Paint facet = rgb(0xa4c4e6);
constexpr Paint frame = rgb(0x2c3a5e);
constexpr Paint cyan = rgb(0x22e4ff);

/// The eye is all the face there is: its lid frowns, its pupil stares, and it goes dark when White is out.
void paintEye(cairo_t* cr, const Expression& expression) {
    constexpr Vec centre{-2, 0};
    circle(cr, centre, 3.1);
    fill(cr, theme::ink);
    // A nearly closed eye becomes a dim slit, and the early return also leaves out the pupil, glow
    // and lid.
    if (expression.eyes < 0.3) {
        line(cr, cyan, 0.6, {{-4, 0.2}, {0, 0.2}});
        return;
    }
    circle(cr, centre, 2.3);
    fill(cr, cyan);
    // Wide eyes, above 1.2, shrink the pupil from 1.1 to 0.5, which gives the stare. It sits 0.3
    // forward of the centre, towards the front of the face.
    circle(cr, centre - Vec{0.3, 0}, expression.eyes > 1.2 ? 0.5 : 1.1);
    fill(cr, effects::whiteHot);
    if (isCloseUp(cr)) {
        circle(cr, centre - Vec{0.15, 0}, 1.65);
        stroke(cr, effects::azure.edge, 0.16);
        glow(cr, centre, 6, cyan.faded(0.5));
    }
    // A frown of 1 brings the lid from -2.6 down to -1.3. Negative frowns count as 0, so the lid
    // does not rise above its resting place.
    const double lid = -2.6 + 1.3 * std::max(0.0, expression.frown);
    // Painted last to cut across the eye. Its edge is lower at the front, by 1.4 units, and so
    // slants into a scowl.
    inlay(cr, shell, sharp({{-5.7, -2.4}, {-2.6, lid + 0.5}, {2, lid - 0.9}, {-1.6, -4.6}}));
}

void paintHead(cairo_t* cr, const Figure& figure) {
    // The far horn goes first so that the shell covers its base.
    solid(cr, facet, sharp({{-4.6, -3}, {-4.4, -11}, {-1, -5}}));
    solid(cr, shell,
          sharp({{-5.9, -2},
                 {-3.4, -5.8},
                 {3.6, -12.4},
                 {3.2, -5.4},
                 {10.6, -6},
                 {5.4, -0.4},
                 {4, 3},
                 {-2.4, 7},
                 {-5.5, 2.4}}));
    patch(cr, facet, sharp({{10.6, -6}, {5.4, -0.4}, {4, 3}, {-2.4, 7}, {1.8, 2}, {2.6, -2.4}}));
    patch(cr, facet, sharp({{3.6, -12.4}, {3.2, -5.4}, {0, -4.6}}));
    line(cr, cyan, 0.55, sharp({{2.4, 0}, {4, -1.4}, {7.4, -4.2}}));
    paintEye(cr, figure.pose.face);
    if (!isCloseUp(cr)) return;
    // The second slot is shorter at both ends, -3.05 to -1.62 against -3.4 to -1.2, following the
    // narrowing chin.
    for (const double y : {4.0, 4.7}) polyline(cr, {{-3.4 + (y - 4) * 0.5, y}, {-1.2 - (y - 4) * 0.6, y}});
    stroke(cr, frame, 0.2);
}

void paintVanes(cairo_t* cr, const Figure& figure) {
    for (const double degrees : {34.0, -4.0, -42.0}) {
        // With full clearance the vanes fan out over 76 degrees. With none they fold to -75.2,
        // -82.8 and -90.4, a fifth of that spread, and so do not quite coincide.
        const Vec out = turned({1, 0}, mix(degrees * 0.2 - 82, degrees, clearance(figure)));
        // The vane starts 8.2 to 9.8 units out from its anchor, which leaves the gap that makes it
        // float. Adding degrees inside the sine merely offsets the phase, so the three bob out of
        // step.
        const Within vane(cr, {Vec{2, 1} + out * (9 + 0.8 * std::sin(figure.phase + degrees)), out, across(out)});
        solid(cr, shell, sharp({{0, 0}, {3.4, 2}, {12, 0}, {3.4, -2}}));
        patch(cr, cyan, sharp({{0.4, 0}, {12, 0}, {3.4, -2}}));
    }
}

void paintChest(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    // These waist lines are drawn before the chest and hip plates and stay visible in the gap
    // between them.
    for (const double y : {0.28, 0.38}) curve(cr, onFlank(torso, {{-0.8, y}, {0.8, y}}));
    stroke(cr, cyan, 0.45);
    solid(cr, shell,
          onFlank(torso, sharp({{-0.9, 1}, {-1.15, 0.72}, {-0.35, 0.38}, {1.1, 0.66}, {1.05, 1.01}, {-0.3, 0.9}})));
    patch(cr, facet, onFlank(torso, sharp({{-0.35, 0.38}, {1.1, 0.66}, {1.05, 1.01}, {0.45, 0.7}})));
    inlay(cr, cyan, onFront(torso, sharp(mirrored({{0, 0.82}, {0.22, 0.69}, {0, 0.54}}))));
    solid(cr, shell,
          onFlank(torso, sharp({{-1.5, 0.2}, {-0.3, 0.1}, {1.6, 0.22}, {1.2, 0}, {-0.3, -0.22}, {-1.2, 0}})));
}

void paintArm(cairo_t* cr, const Figure& figure, const Limb& arm) {
    {
        // Closed before the shoulder frame opens, so the shoulder plate is not carried along by
        // the forearm.
        const Within forearm(cr, arm.lower);
        solid(cr, tinted(shell, arm), sharp({{-1.8, 1}, {2.6, -2.6}, {2.6, 3}, {1.6, 6.6}, {-1.6, 6.6}, {-2.3, 3}}));
        patch(cr, facet, sharp({{2.6, -2.6}, {2.6, 3}, {1.6, 6.6}, {0.6, 6.6}, {0.9, 2}}));
        line(cr, cyan, 0.6, {{-0.6, 2.6}, {-0.5, 5.2}});
    }
    const Within shoulder(cr, shoulderOf(figure, arm));
    solid(cr, tinted(shell, arm), sharp({{-2.2, -1}, {0, -3.2}, {5.4, -4.6}, {3.6, 0.6}, {0.4, 2.8}}));
    patch(cr, facet, sharp({{5.4, -4.6}, {3.6, 0.6}, {0.4, 2.8}, {1.4, -0.6}}));
}

void paintLeg(cairo_t* cr, const Figure& figure, const Limb& leg) {
    const Within shin(cr, leg.lower);
    // The flame starts at 9, above the spike's point at 13, and is painted first so the shell
    // covers its beginning.
    paintFire(cr, figure, leg.lower, effects::azure, {{{0.4, 9}, {0.4, 16}, 4.6}});
    solid(cr, tinted(shell, leg), sharp({{-2.6, -2.6}, {0, 0.8}, {2.8, 2.6}, {1.6, 8}, {-0.6, 13}, {-2.2, 7}}));
    patch(cr, facet, sharp({{2.8, 2.6}, {1.6, 8}, {-0.6, 13}, {0.4, 3}}));
    line(cr, cyan, 0.6, {{-1, 2.4}, {-0.9, 6}});
}

} // namespace

// No arm layers are given, so the arms are bare frame beneath the plates of paintArm(). The leg
// layer stops at 0.82, before the joint, and paintLeg() covers what lies below.
Look white() {
    return {
        .build = {.height = 1.02, .arms = 0.55, .legs = 0.55, .waist = 0.55, .head = 0.95, .hands = 0.9, .feet = 0.2},
        .skin = frame,
        .hasHead = false,
        .energy = cyan,
        .attire = {
            .legs = {{.paint = shell, .from = 0.12, .to = 0.82, .puff = 1.1, .flare = -0.4}},
            .gloves = shell,
            .onArms = paintArm,
            .onLegs = paintLeg,
            .ornaments = {onChest(paintVanes, Depth::Behind), {Depth::Torso, paintChest}, onHead(paintHead)},
        }};
}

} // namespace ember::art::looks
