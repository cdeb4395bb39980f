/*
 * Builds shapes on cairo's current path and paints them in flat bands. Outline functions such as
 * `sliver` and `star` only append to the path, so several can be gathered before one fill;
 * `nested`, `rimmed`, `spark` and `erase` then use it up. The ornaments do both steps themselves,
 * and a path left over from before would be painted with them. Movement comes from `wave`, and
 * irregular shapes from a `Scatter` whose seed fixes the picture.
 */
#include "art/effects/energy.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace ember::art::effects {
namespace {

/// One pixel to the side of a line, and nothing if it has no length: a stroke that has shrunk away leaves no bow.
Vec sideOf(Vec from, Vec to) {
    return across(to - from) * (1 / std::max(length(to - from), tolerance));
}

/// The outline around `spine` that is `width` thick in the middle and pointed at the ends.
void tapered(cairo_t* cr, std::span<const Vec> spine, double width) {
    // Goes out along one side and back along the other, so entries i and size - 1 - i face each
    // other across the spine. The spine needs at least two points, since `last` is a divisor.
    std::vector<Vec> outline(spine.size() * 2);
    const std::size_t last = spine.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const double half = width / 2 * swell(static_cast<double>(i) / static_cast<double>(last));
        const Vec side = across(headingAt(spine, i)) * half;
        outline[i] = spine[i] + side;
        outline[outline.size() - 1 - i] = spine[i] - side;
    }
    polygon(cr, outline);
}

} // namespace

// Callers multiply `phase` by whole numbers, which keeps the loop seamless; `offset` counts in
// cycles of the faster wave.
double wave(double phase, double offset) {
    return std::sin((phase + offset) * turn);
}

Scatter flicker(double phase) {
    // The seed is the phase in thousandths, 250 for 0.25, so a given phase repeats its picture
    // exactly.
    return Scatter(static_cast<std::uint64_t>(std::lround(phase * 1000)));
}

// Needs a current point to start from. A quadratic curve becomes cairo's cubic by moving both ends
// two thirds of the way to `pull`: from (0, 0) to (6, 0) with a pull of (3, 3), the controls are
// (2, 2) and (4, 2).
void bowTo(cairo_t* cr, Vec pull, Vec to) {
    Vec from;
    cairo_get_current_point(cr, &from.x, &from.y);
    const Vec first = mix(from, pull, 2.0 / 3);
    const Vec second = mix(to, pull, 2.0 / 3);
    cairo_curve_to(cr, first.x, first.y, second.x, second.y, to.x, to.y);
}

void sliver(cairo_t* cr, Vec from, Vec to, double width, double bend) {
    const Vec middle = mix(from, to, 0.5);
    const Vec side = sideOf(from, to);
    cairo_move_to(cr, from.x, from.y);
    // A bowed curve passes halfway to its pull, hence the doubled amounts. With width 4 and bend 3
    // the pulls are 10 and 2 to the side, the edges pass at 5 and 1, and the sliver is 4 thick
    // around 3.
    bowTo(cr, middle + side * (2 * bend + width), to);
    bowTo(cr, middle + side * (2 * bend - width), from);
    cairo_close_path(cr);
}

void swoosh(cairo_t* cr, Vec radii, double from, double sweep, double width) {
    constexpr int steps = 24;
    std::array<Vec, steps + 1> spine;
    for (int i = 0; i <= steps; ++i) {
        const Vec unit = polar(1, from + sweep * i / steps);
        spine[i] = {unit.x * radii.x, unit.y * radii.y};
    }
    tapered(cr, spine, width);
}

void glint(cairo_t* cr, Vec centre, Vec radii) {
    cairo_move_to(cr, centre.x, centre.y - radii.y);
    for (const Vec tip : {Vec{radii.x, 0}, Vec{0, radii.y}, Vec{-radii.x, 0}, Vec{0, -radii.y}}) {
        // Pulling each side toward the centre makes it hollow, which leaves four sharp tips.
        bowTo(cr, centre, centre + tip);
    }
    cairo_close_path(cr);
}

// `scatter` is a copy, so drawing a star does not advance the caller's generator. The path starts
// at the root before the first point and goes from root to tip to root.
void star(cairo_t* cr, const Star& shape, Scatter scatter) {
    const double step = turn / shape.points;
    const Vec start = polar(shape.inner, shape.radians - step / 2);
    cairo_move_to(cr, start.x, start.y);
    for (int i = 0; i < shape.points; ++i) {
        const double angle = shape.radians + step * i;
        // `ragged` is a share of the way from outer to inner: 24, 14 and 0.6 give tips between 18
        // and 24.
        const double reach = mix(shape.outer, shape.inner, scatter.between(0, shape.ragged));
        const double waist = mix(shape.inner, reach, 0.25);
        // With more twist the trailing side is pulled further out, up to the tip's own radius.
        const double back = mix(waist, reach, std::min(shape.twist, 1.0));
        bowTo(cr, polar(waist, angle - step / 7), polar(reach, angle - shape.twist));
        bowTo(cr, polar(back, angle + step / 7), polar(shape.inner, angle + step / 2));
    }
    cairo_close_path(cr);
}

void comet(cairo_t* cr, double radius, double tail, int tongues, double phase) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, radius, -pi / 2, pi / 2);
    // The arc ends at the bottom, so the tongues run from there to the top. The last `nextSide` is
    // exactly -1, which puts the last root where the arc began.
    for (int i = 0; i < tongues; ++i) {
        const double side = 1 - 2 * (i + 0.5) / tongues;
        const double nextSide = 1 - 2 * (i + 1.0) / tongues;
        const double reach = tail * (0.88 - 0.25 * side * side + 0.16 * wave(phase * 2, i * 0.37));
        const Vec tip{-reach, radius * (side * 1.2 + 0.1 * wave(phase * 2, i * 0.37 + 0.25))};
        const Vec root{-radius * 1.15 * std::sqrt(1 - nextSide * nextSide), radius * nextSide};
        bowTo(cr, {-reach * 0.55, radius * (side + 0.7 / tongues)}, tip);
        bowTo(cr, {-reach * 0.55, radius * (side - 0.7 / tongues)}, root);
    }
    cairo_close_path(cr);
}

void nested(cairo_t* cr, const Energy& energy, const std::function<void(std::size_t)>& alongside) {
    constexpr std::array sizes{1.0, 0.93, 0.76, 0.56};
    // Each fill uses up the path, so a copy is kept to lay down again for every band.
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> outline(cairo_copy_path(cr), cairo_path_destroy);
    cairo_new_path(cr);
    for (std::size_t band = 0; band < sizes.size(); ++band) {
        {
            // Shrinks about the origin, so the shape should surround it. The scope ends before
            // painting, which leaves the stroke and `alongside` at full scale.
            const Placed shrunk(cr, {}, 0, sizes[band]);
            cairo_append_path(cr, outline.get());
        }
        if (band == 0) strokeAndKeep(cr, energy.edge, 0.6);
        fill(cr, energy.bands()[band]);
        if (alongside) alongside(band);
    }
}

void rimmed(cairo_t* cr, const Energy& energy, double width) {
    fillAndKeep(cr, energy.core);
    {
        const Saved saved(cr);
        // The clip hides the outer half of each stroke. For a width of 1.25, the body colour shows
        // 1.375 deep and the light one as far again inside it. The clip must be gone before the
        // last stroke, which straddles the outline.
        cairo_clip_preserve(cr);
        strokeAndKeep(cr, energy.light, width * 4.4);
        strokeAndKeep(cr, energy.body, width * 2.2);
    }
    stroke(cr, energy.edge, 1);
}

void spark(cairo_t* cr, const Energy& energy) {
    // The fill then covers the inner half of this line, so half a pixel of rim is left outside the
    // shape.
    strokeAndKeep(cr, mix(energy.edge, energy.body, 0.55), 1);
    fill(cr, mix(energy.light, energy.core, 0.6));
}

void erase(cairo_t* cr, double share) {
    const Saved saved(cr);
    // This operator uses only the alpha of the paint: a share of 0.5 leaves half of what was
    // there. `Saved` brings back the normal operator.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    fill(cr, whiteHot.faded(share));
}

void orb(cairo_t* cr, double radius, const Energy& energy) {
    circle(cr, {}, radius);
    nested(cr, energy);
}

void halo(cairo_t* cr, double radius, const Energy& energy) {
    useRadial(cr, {}, radius,
              {{0.35, energy.body.faded(0.7)}, {0.65, energy.body.faded(0.2)}, {1, energy.body.faded(0)}});
    circle(cr, {}, radius);
    cairo_fill(cr);
}

void lightning(cairo_t* cr, Vec from, Vec to, const Energy& energy, Scatter& scatter, double width) {
    constexpr int bends = 7;
    // Sideways jumps grow with the length, up to 10 pixels; a bolt 50 long gets 7.
    const Vec side = sideOf(from, to) * std::min(length(to - from) * 0.14, 10.0);
    std::array<Vec, bends + 1> spine{from};
    for (int i = 1; i < bends; ++i) {
        // Neighbouring bends can overlap by this much, 1.7 against 1.3 sevenths, so a bolt may
        // double back. Both ends stay exact.
        const Vec along = mix(from, to, (i + scatter.between(-0.7, 0.7)) / bends);
        spine[i] = along + side * (scatter.between(-0.3, 1) * (i % 2 == 0 ? 1 : -1));
    }
    spine.back() = to;
    tapered(cr, spine, width * 1.6);
    spark(cr, energy);
}

void crackle(cairo_t* cr, int bolts, double inner, double outer, const Energy& energy, double phase) {
    Scatter scatter = flicker(phase);
    for (int i = 0; i < bolts; ++i) {
        // Each bolt starts at random within its own equal sector, so they never bunch on one side.
        const double angle = (i + scatter.between(0, 1)) * turn / bolts;
        lightning(cr, polar(inner, angle), polar(outer, angle + scatter.between(-0.5, 0.5)), energy, scatter);
    }
}

void shrapnel(cairo_t* cr, int pieces, double reach, double age, const Energy& energy) {
    if (age <= 0 || age >= 1) return;
    // Seeded by the count rather than the phase, so that each piece keeps its direction and reach
    // from picture to picture.
    Scatter scatter(pieces);
    for (int i = 0; i < pieces; ++i) {
        const double angle = (i + scatter.between(0, 0.8)) * turn / pieces;
        const double far = reach * scatter.between(0.65, 1);
        // The rear end starts slowly and the front fast; both arrive at `far`, so a piece
        // stretches and then shrinks away.
        sliver(cr, polar(far * mix(0.2, 1, age * age), angle), polar(far * mix(0.5, 1, easedOut(age)), angle),
               mix(3.2, 0.4, age));
    }
    spark(cr, energy);
}

void shockwave(cairo_t* cr, Vec radii, double age, const Energy& energy) {
    if (age <= 0 || age >= 1) return;
    for (const auto& [from, sweep] : {std::pair{-0.9, 2.2}, std::pair{1.5, 2.5}, std::pair{4.1, 1.2}}) {
        // Each arc wears away equally from both ends. At an age of 0.5 a sweep of 2.2 starts 0.275
        // later and is 1.65 long, with the same middle.
        swoosh(cr, radii * mix(0.25, 1, easedOut(age)), from + sweep * age * age / 2, sweep * (1 - age * age),
               3.4 * (1 - age));
    }
    spark(cr, energy);
}

void fist(cairo_t* cr, const std::function<void()>& finish) {
    cairo_move_to(cr, -22, -8);
    bowTo(cr, {-16, -8}, {-11, -13});
    bowTo(cr, {-2, -17}, {10, -15});
    cairo_line_to(cr, 8, 15);
    bowTo(cr, {-10, 17}, {-14, 10});
    bowTo(cr, {-17, 8}, {-22, 8});
    cairo_close_path(cr);
    // `finish` has to use up the path, or this piece would be painted again with the next.
    finish();
    // From the lowest finger up, each overlapping the one before by at least half a pixel, so no
    // gap shows between them.
    for (const Box finger : {Box{1, 8, 16, 15.5}, Box{0, 0.5, 19, 8.5}, Box{0, -7.5, 20.5, 1}, Box{1, -16, 19.5, -7}}) {
        rectangle(cr, finger, 3.6);
        finish();
    }
    cairo_move_to(cr, -13, -10);
    bowTo(cr, {-8, -19}, {3, -18.5});
    bowTo(cr, {9, -18}, {10, -11});
    bowTo(cr, {12, 1}, {7, 1});
    bowTo(cr, {2, 1}, {1, -8});
    bowTo(cr, {-5, -3}, {-13, -10});
    cairo_close_path(cr);
    finish();
}

} // namespace ember::art::effects
