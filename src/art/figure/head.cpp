/*
 * Paints a head that faces left, in its own coordinates with y growing downward: outline, skin,
 * ear, then features. `Face` holds what lasts, such as the jaw and the height of the eyes, and
 * `Expression` what changes, such as how far eyes and mouth are open. The features come last
 * because they lie on the skin, but `paintFeatures` takes nothing from `paintHead` and works
 * without it. `addBrow` leaves its shape on the path for the caller to fill, while the `paint`
 * helpers use up their own.
 */
#include <cmath>

#include "art/figure/anatomy.h"

namespace ember::art {
namespace {

constexpr Paint throat = rgb(0x5c1226);
constexpr Paint tongue = rgb(0xe2606a);
constexpr Paint enamel = rgb(0xfffaf0);

/// Where an eye lies between its corners; the far one is foreshortened.
struct Socket {
    double inner;
    double outer;

    // An `outward` of 0 is the corner by the nose and 1 the other one. Values beyond that range
    // overshoot the corners, which the brows rely on.
    Vec at(double outward, double y) const { return {mix(inner, outer, outward), y}; }
};

// The first socket runs leftward over 1.7 and the second rightward over 2.8, so one set of outward
// positions mirrors itself for the two eyes.
constexpr std::array<Socket, 2> sockets{{{-2.75, -4.45}, {-1.35, 1.45}}};

double jawDrop(const Expression& expression) {
    return expression.mouth * 0.9;
}

void paintShutEye(cairo_t* cr, const Socket& socket, const Expression& expression) {
    // Bared teeth screw the eye up into an angle that points at the nose; otherwise the closed lid
    // is a line that sags in the middle.
    if (expression.teeth > 0.5) {
        polyline(cr, {socket.at(0.95, -0.3), socket.at(0.05, 0.7), socket.at(0.9, 1.2)});
    } else {
        curve(cr, {socket.at(0, 0.6), socket.at(0.5, 1), socket.at(1, 0.5)});
    }
    stroke(cr, theme::ink, 0.45);
}

void paintOpenEye(cairo_t* cr, const Socket& socket, const Face& face, const Expression& expression) {
    constexpr double bottom = 1.3;
    const double height = 2 * expression.eyes * face.eyeHeight;
    // The lower lid stays put and the eye opens upward. With `eyes` and `eyeHeight` at 1 the
    // height is 2 and the top -0.7; a full frown then drops the inner corner to 0.54 and leaves
    // the outer one at -0.66.
    const double top = bottom - height;
    const Vec inner = socket.at(0, top + height * (0.3 + 0.32 * expression.frown));
    const Vec peak = socket.at(0.55, top + 0.12 * expression.frown);
    const Vec outer = socket.at(1, top + height * (0.22 - 0.2 * expression.frown));
    contour(
        cr,
        {{inner, corner}, peak, {outer, corner}, socket.at(0.78, bottom - 0.15), {socket.at(0.08, bottom), corner}});
    fillAndKeep(cr, enamel);
    {
        const Saved saved(cr);
        // The iris is cut off by the lids. The clip ends with this block, since the lid line below
        // reaches outside the eye.
        cairo_clip(cr);
        // A stare shrinks the iris.
        const double size = mix(1, 0.5, progress(expression.eyes, 1.05, 1.3));
        const double width = std::abs(socket.outer - socket.inner);
        // Measured from the left corner in both eyes, not from the inner one, so that both look
        // the same way instead of squinting or diverging.
        const Vec centre{std::min(socket.inner, socket.outer) + width * 0.38, bottom - height * 0.45};
        const Vec radii = Vec{0.2 + width * 0.2, 1.05} * size;
        ellipse(cr, centre, radii);
        fill(cr, face.iris);
        ellipse(cr, centre, radii * 0.58);
        fill(cr, theme::ink);
        circle(cr, centre + Vec{0.28, -0.25} * size, 0.2 * size);
        fill(cr, enamel);
    }
    // The upper lid is a filled sliver, not a stroke: 0.44 thick at its peak, thinner at the nose,
    // and drawn out 12 percent past the outer corner as a lash.
    contour(cr, {{inner + Vec{0, 0.1}, corner},
                 peak + Vec{0, 0.08},
                 {outer + Vec{0, 0.45}, corner},
                 {mix(inner, outer, 1.12) + Vec{0, -0.15}, corner},
                 peak + Vec{0, -0.36},
                 {inner + Vec{0, -0.2}, corner}});
    fill(cr, theme::ink);
}

void addBrow(cairo_t* cr, const Socket& socket, const Face& face, const Expression& expression) {
    // Brows rise only once the eyes are wider than 0.9: at 1.3 the level goes from -1.3 to -1.86.
    const double level = -1.3 - 1.4 * std::max(0.0, expression.eyes - 0.9);
    const Vec inner = socket.at(-0.12, level + 0.95 * expression.frown);
    const Vec arch = socket.at(0.7, level - 0.15 - 0.1 * expression.frown);
    // A weight of 0 folds the polygon flat, so it encloses nothing and the fill leaves no mark.
    const Vec thickness{0, -0.75 * face.browWeight};
    polygon(cr, {inner, arch, socket.at(1.15, level - 0.45 * expression.frown), arch + thickness, inner + thickness});
}

void paintNose(cairo_t* cr, Paint skin) {
    polygon(cr, {{-2.3, 0.9}, {-3.05, 2.2}, {-1.9, 2.5}});
    fill(cr, shadeOf(skin));
    polyline(cr, {{-3.05, 2.15}, {-2.45, 2.5}});
    crease(cr, mix(shadeOf(skin), theme::ink, 0.6));
}

void paintMouth(cairo_t* cr, const Expression& expression) {
    const double wide = 0.3 * expression.mouth + 0.45 * expression.teeth + 0.25 * std::max(0.0, expression.smile);
    const Vec left{-3.05 - wide * 0.5, 3.55 - 0.2 * expression.smile};
    const Vec right{-0.75 + wide, 3.55 - 0.55 * expression.smile};
    // A mouth this nearly closed is a single line, whatever `teeth` says, apart from the width
    // that bared teeth add to it.
    if (expression.mouth < 0.12) {
        curve(cr, {left, {-2, 3.65 + 0.12 * expression.smile}, right});
        crease(cr);
        return;
    }
    const double top = 3.25 - 0.3 * expression.mouth + 0.15 * expression.smile;
    const double bottom = top + 0.5 + 2.3 * expression.mouth;
    const double tuck = 0.2 + 0.45 * expression.smile + 0.3 * expression.mouth;
    // Above 0 only when the mouth turns down and the teeth show as well. It pulls the lower
    // corners down and the middle of the lower lip up.
    const double grimace = std::max(0.0, -expression.smile) * expression.teeth;
    contour(cr, {{left.x, std::min(left.y, top + 0.15) + grimace * 0.4, corner},
                 {-2, top + 0.1},
                 {right.x - grimace * 0.5, std::min(right.y, top + 0.1) + grimace * 0.4, corner},
                 {right.x - tuck, bottom - 0.2 + grimace * 0.6},
                 {-2, bottom - grimace * 0.4},
                 {left.x + tuck + 0.1, bottom - 0.15 + grimace * 0.2}});
    // The outline goes first, so the fill covers its inner half and leaves the opening its full
    // size.
    strokeAndKeep(cr, theme::ink, inkWidth(cr));
    if (expression.teeth > 0.5) {
        fill(cr, enamel);
        return;
    }
    fillAndKeep(cr, throat);
    const Saved saved(cr);
    // The upper teeth and the tongue are drawn larger than the opening and cut to it. The tongue's
    // centre lies 0.3 below the lower lip, so at most 0.85 of it shows.
    cairo_clip(cr);
    rectangle(cr, {-4, 2, 1, top + 0.6});
    fill(cr, enamel);
    circle(cr, {-1.5, bottom + 0.3}, 1.15);
    fill(cr, tongue);
}

void paintEar(cairo_t* cr, Paint skin) {
    const std::initializer_list<Knot> ear{{2.7, 0.1}, {3.7, -0.6}, {4.4, 0.4}, {3.9, 1.9}, {2.8, 2.3}};
    contour(cr, ear);
    fill(cr, skin);
    // The same knots as an open line, so no stroke crosses the side where the ear joins the head.
    curve(cr, ear);
    curve(cr, {{3.7, 0.3}, {3.3, 0.7}, {3.3, 1.4}});
    crease(cr, mix(shadeOf(skin), theme::ink, 0.6));
}

} // namespace

void paintHead(cairo_t* cr, Paint skin, const Face& face, const Expression& expression) {
    const double drop = jawDrop(expression);
    // 0 for an ordinary jaw. A jaw of 0.7 gives -0.3, which narrows the chin from 1.7 to 0.8; 1.4
    // gives 0.4 and widens it to 2.9.
    const double heavy = face.jaw - 1;
    const Knot crown{0.2, -5.7};
    const Knot temple{-3.6, -4.5};
    const Knot brow{-4.9, -1.5};
    const Knot cheek{-4.8, 1.8};
    const Knot jowl{-4.1 - heavy, 4.1 + drop * 0.6 + heavy * 0.5};
    const Knot chin{-2.7 - heavy * 1.5, 5.7 + drop};
    contour(cr, {crown,
                 temple,
                 brow,
                 cheek,
                 jowl,
                 chin,
                 {-1 + heavy * 1.5, 5.6 + drop},
                 {2.3 + heavy, 3.7 + drop * 0.5 + heavy * 1.5},
                 {3.4, 2.2, corner},
                 {4.9, 0.5},
                 {5.2, -2},
                 {3.7, -4.7}});
    // The whole head is first painted flat in shade. The smaller skin shape that follows shares
    // its front edge from crown to chin, so shade remains only at the back and under the jaw.
    inked(cr, shadeOf(skin), 0);
    contour(cr, {{crown.at, corner},
                 temple,
                 brow,
                 cheek,
                 jowl,
                 {chin.at, corner},
                 {-0.9, 4.9 + drop},
                 {1.5, 2.6},
                 {2.3, -0.5},
                 {2.6, -3.6}});
    fill(cr, skin);
    if (face.hasEar) paintEar(cr, skin);
    paintFeatures(cr, skin, face, expression);
}

void paintFeatures(cairo_t* cr, Paint skin, const Face& face, const Expression& expression) {
    if (face.hasMouth) {
        paintNose(cr, skin);
        paintMouth(cr, expression);
    }
    // Without eyes there are no brows either.
    if (!face.hasEyes) return;
    for (const Socket& socket : sockets) {
        if (expression.eyes < 0.3) {
            paintShutEye(cr, socket, expression);
        } else {
            paintOpenEye(cr, socket, face, expression);
        }
    }
    // Both brows go into one path for the single fill below, after both eyes, so that they lie
    // over the lids.
    for (const Socket& socket : sockets) addBrow(cr, socket, face, expression);
    fill(cr, face.brows);
}

} // namespace ember::art
