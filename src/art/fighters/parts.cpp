/*
 * Turns short lists of knots into painted pieces of costume, and supplies the frames and motion
 * that those pieces need. The knot helpers take a list and return a new one, so they nest: a
 * design is mirrored first, then placed on the torso, then handed to a painting function. Those
 * functions build a cairo path and use it up with a fill or stroke, and later paint covers earlier
 * paint. Fire, glowing eyes and shoulder frames read the figure afresh at each call, so nothing is
 * remembered between frames of an animation.
 */
#include "art/fighters/parts.h"

#include <cmath>

#include "art/figure/cloth.h"

namespace ember::art::looks {
namespace {

// Only adds to the current path; the caller fills it. `share` shrinks length and width about the
// root, and `wriggle`, from -1 to 1, bends the sides. The tip must differ from the root, or the
// tongue has no direction.
void addTongue(cairo_t* cr, const Tongue& tongue, double share, double wriggle) {
    const Vec reach = (tongue.tip - tongue.root) * share;
    const Vec side = across(unit(reach)) * (tongue.width * share / 2);
    const auto at = [&](double along, double aside) { return tongue.root + reach * along + side * aside; };
    contour(cr, {tongue.root - unit(reach) * (tongue.width * share * 0.4),
                 at(0.12, 1),
                 at(0.45, 0.8 + wriggle * 0.25),
                 at(0.75, 0.3 - wriggle * 0.25),
                 {at(1, wriggle * 0.3), corner},
                 at(0.72, -0.42 - wriggle * 0.35),
                 at(0.42, -0.78 + wriggle * 0.25),
                 at(0.12, -1)});
}

} // namespace

Knots sharp(Knots knots) {
    for (Knot& knot : knots) knot.isCorner = true;
    return knots;
}

Knots onFront(const Torso& torso, Knots knots) {
    for (Knot& knot : knots) knot.at = torso.onFront(knot.at.x, knot.at.y);
    return knots;
}

Knots onFlank(const Torso& torso, Knots knots) {
    for (Knot& knot : knots) knot.at = torso.at(knot.at.x, knot.at.y);
    return knots;
}

// Call this before `onFront`, as it reflects about x = 0 in the design's own coordinates. The
// copies are added in reverse so that the outline closes: x values 0, 0.28, 0.9 go on to -0.9,
// -0.28.
Knots mirrored(Knots half) {
    for (std::size_t i = half.size(); i-- > 0;) {
        // A copy, because `emplace_back` may move the vector's storage while the knot is still
        // being read.
        const Knot knot = half[i];
        if (knot.at.x != 0) half.emplace_back(-knot.at.x, knot.at.y, knot.isCorner);
    }
    return half;
}

Knots tufted(const Knots& knots, double height) {
    Knots edge;
    for (std::size_t i = 0; i < knots.size(); ++i) {
        const Vec from = knots[i].at;
        const Vec to = knots[(i + 1) % knots.size()].at;
        edge.emplace_back(from, corner);
        // The order of the knots decides on which side the tufts stand. Two equal neighbours would
        // leave a stretch without a direction.
        edge.emplace_back(mix(from, to, 0.5) + across(unit(to - from)) * height);
    }
    return edge;
}

void solid(cairo_t* cr, Paint paint, const Knots& knots, double depth) {
    contour(cr, knots);
    inked(cr, paint, depth);
}

void inlay(cairo_t* cr, Paint paint, const Knots& knots) {
    contour(cr, knots);
    // Keeps the path for `crease`, which draws the edge along it.
    fillAndKeep(cr, paint);
    crease(cr);
}

void patch(cairo_t* cr, Paint paint, const Knots& knots) {
    contour(cr, knots);
    fill(cr, paint);
}

void line(cairo_t* cr, Paint paint, double width, const Knots& knots) {
    curve(cr, knots);
    stroke(cr, paint, width);
}

void cord(cairo_t* cr, Paint paint, double width, const Knots& knots) {
    line(cr, theme::ink, width + inkWidth(cr) * 1.2, knots);
    line(cr, paint, width, knots);
}

void stud(cairo_t* cr, Paint paint, Vec centre, double radius) {
    const bool isRound = isCloseUp(cr);
    circle(cr, centre, radius + inkWidth(cr) * 0.6);
    fill(cr, theme::ink);
    circle(cr, centre, radius);
    fill(cr, isRound ? shadeOf(paint) : paint);
    if (!isRound) return;
    // The lighter disc is 0.8 of the radius and sits 0.2 off centre, so it just touches the rim
    // and leaves a shaded crescent opposite.
    circle(cr, centre - Vec{0.14, 0.14} * radius, radius * 0.8);
    fill(cr, paint);
    circle(cr, centre - Vec{0.35, 0.35} * radius, radius * 0.24);
    fill(cr, effects::whiteHot.faded(0.8));
}

void taper(cairo_t* cr, Paint paint, double width, std::initializer_list<Vec> path) {
    paintRibbon(cr, path, std::array{width, width * 0.88, width * 0.6, 0.05}, paint);
}

Frame shoulderOf(const Figure& figure, const Limb& arm) {
    const Vec down = unit(figure.torso.chest.y + arm.upper.y * 0.35) * figure.torso.build.height;
    // A leading shoulder drops, so that what it wears does not hide the face.
    const double drop = arm.isNear ? 2.2 * progress(figure.torso.turn, 0.7, 0.1) : 0;
    return {arm.at(0) + down * drop, across(down) * (arm.isNear ? 1 : -1), down};
}

double clearance(const Figure& figure) {
    return progress(figure.floor - figure.torso.chest.origin.y, 7, 18);
}

void paintGlowingEyes(cairo_t* cr, const Expression& expression, Paint paint) {
    // The 0.35 keeps a slit of light when the eyes are shut; fully open they are 1.45 high.
    const double height = 0.35 + 1.1 * expression.eyes;
    const double slant = 0.55 * expression.frown;
    for (const auto& [inner, outer] : {std::pair{-2.8, -4.5}, std::pair{-1.3, 1.5}}) {
        contour(cr, {{inner, 1, corner},
                     {inner, 1 - height * 0.6 + slant * 0.6, corner},
                     {outer, 0.8 - height - slant * 0.5, corner},
                     {mix(inner, outer, 0.7), 0.85}});
    }
    fill(cr, paint);
    if (!isCloseUp(cr)) return;
    for (const double x : {-3.5, -0.1}) glow(cr, {x, 0.4}, 2.6 * expression.eyes + 0.1, paint.faded(0.55));
}

void paintFire(cairo_t* cr, const Figure& figure, const Frame& frame, const effects::Energy& energy,
               std::initializer_list<Tongue> tongues) {
    const double vigour = mix(0.55, 1, clearance(figure));
    for (const auto& [share, paint] :
         {std::pair{1.0, energy.edge}, std::pair{0.86, energy.body}, std::pair{0.56, energy.light}}) {
        // `tongue` is a copy, so its moved tip does not carry over to the next layer. `offbeat`
        // starts again at 0 for each layer, which keeps the three colours of a tongue moving as
        // one.
        for (double offbeat = 0; Tongue tongue : tongues) {
            const Vec reach = tongue.tip - tongue.root;
            tongue.tip = tongue.tip + sway(figure, frame, offbeat) * (length(reach) / 14) +
                         reach * (0.12 * std::sin(2 * figure.phase + offbeat));
            addTongue(cr, tongue, share * vigour, std::sin(figure.phase + offbeat));
            offbeat += 2.4;
        }
        // One fill for all tongues of a layer merges them, and each smaller, lighter layer covers
        // the middle of the last.
        fill(cr, paint);
    }
}

Frame uprightAt(const Figure& figure, Vec origin) {
    const double size = figure.torso.build.height;
    return {origin, {size, 0}, {0, size}};
}

void addUnderArms(Attire& attire, const LimbDrawing& draw) {
    // `draw` is captured by value, since the ornament outlives this call.
    attire.ornaments.push_back(
        {Depth::Behind, [draw](cairo_t* cr, const Figure& figure) { draw(cr, figure, figure.farArm); }});
    attire.ornaments.push_back(
        {Depth::Torso, [draw](cairo_t* cr, const Figure& figure) { draw(cr, figure, figure.nearArm); }});
}

Ornament beltTails(Paint paint) {
    return {Depth::Behind, [paint](cairo_t* cr, const Figure& figure) {
                const Frame& pelvis = figure.torso.pelvis;
                for (const Strand& strand : {Strand{.length = 10, .rest = pelvis.along({1, 0.3})},
                                             Strand{.length = 8, .rest = pelvis.along({1, 1}), .offbeat = 2}}) {
                    paintRibbon(cr, pathOf(strand, figure, pelvis.at({3, -3})), std::array{1.4, 2.0, 2.2, 1.2}, paint);
                }
            }};
}

} // namespace ember::art::looks
