#include "art/layers/outfit.h"

namespace ember::art {
namespace {

std::vector<Knot> laidOn(const Torso& torso, std::initializer_list<Knot> knots) {
    std::vector<Knot> laid(knots);
    for (Knot& knot : laid) knot.at = torso.onFront(knot.at.x, knot.at.y);
    return laid;
}

} // namespace

void onShirt(cairo_t* cr, const Torso& torso, std::initializer_list<Knot> knots) {
    contour(cr, laidOn(torso, knots));
}

void alongShirt(cairo_t* cr, const Torso& torso, std::initializer_list<Knot> knots) {
    curve(cr, laidOn(torso, knots));
}

void strap(cairo_t* cr, Paint paint, double width) {
    use(cr, theme::ink);
    cairo_set_line_width(cr, width + inkWidth(cr) * 1.2);
    cairo_stroke_preserve(cr);
    stroke(cr, paint, width);
}

void stud(cairo_t* cr, Vec centre, double radius, Paint paint) {
    circle(cr, centre, radius + inkWidth(cr) * 0.6);
    fill(cr, theme::ink);
    circle(cr, centre, radius);
    fill(cr, paint);
    circle(cr, centre - Vec{0.3, 0.3} * radius, radius * 0.38);
    fill(cr, mix(paint, theme::cream, 0.7));
}

void aroundLimb(cairo_t* cr, const Limb& limb, double place, double radius, double slant) {
    const Frame& bone = place < 1 ? limb.upper : limb.lower;
    curve(cr, {limb.at(place) - bone.x * radius, limb.at(place + slant / 2) + bone.y * (radius * 0.2),
               limb.at(place + slant) + bone.x * radius});
}

void paintFolds(cairo_t* cr, const Limb& limb, Paint cloth) {
    const Vec side = limb.upper.x;
    curve(cr, {limb.at(0.9) + side * 1.6, limb.at(0.74) + side * 0.2, limb.at(0.5) - side * 0.7});
    curve(cr, {limb.at(1) + side * 1.2, limb.at(0.95) - side * 0.2, limb.at(0.84) - side * 1.3});
    crease(cr, shadeOf(shadeOf(cloth)));
}

Ornament beltTails(Paint paint) {
    const auto tail = [&](const Strand& strand) {
        return loose(Streamer{.paint = paint, .root = {3, -3}, .strand = strand, .widths = {1.4, 2, 2.2, 1.2}}).draw;
    };
    return {Depth::Behind,
            [first = tail({.length = 10, .rest = {1, 0.3}}),
             second = tail({.length = 8, .rest = {1, 1}, .offbeat = 2})](cairo_t* cr, const Figure& figure) {
                first(cr, figure);
                second(cr, figure);
            }};
}

Ornament loose(const Apron& apron) {
    return {Depth::NearLeg, [apron](cairo_t* cr, const Figure& figure) {
                const Torso& torso = figure.torso;
                const Vec betweenKnees = mix(figure.farLeg.at(1), figure.nearLeg.at(1), 0.3) - torso.pelvis.origin;
                const Strand strand{
                    .length = apron.length, .rest = betweenKnees, .stiffness = 1, .weight = 2, .ripple = 0.4};
                const StrandPath path = pathOf(strand, figure, torso.onFront(0, 0.2));
                const double width = apron.width * mix(0.6, 1, std::max(0.0, torso.turn));
                paintRibbon(cr, path, std::array{width * 0.85, width * 1.1}, apron.border);

                const auto at = [&](std::size_t joint, double aside) {
                    return path[joint] + across(unit(path[joint + 1] - path[joint])) * aside;
                };
                const double inset = width / 2 - 0.75;
                const Vec hem = (path[6] - path[5]) * 0.5;
                contour(cr, {{at(0, -inset * 0.8), corner},
                             at(3, -inset),
                             {at(5, -inset * 1.1) + hem, corner},
                             {at(5, inset * 1.1) + hem, corner},
                             at(3, inset),
                             {at(0, inset * 0.8), corner}});
                fill(cr, apron.paint);
                polygon(cr, {path[3], at(4, -inset * 0.6), path[5], at(4, inset * 0.6)});
                fill(cr, apron.border);
            }};
}

void paintCowl(cairo_t* cr, Paint paint) {
    contour(
        cr,
        {{-3.2, -4.6}, {-4.3, -2.8}, {-3.4, -0.6}, {-0.9, 0.5}, {2.8, -0.8}, {4.7, -3.2}, {3.9, -5.6}, {0.4, -3.9}});
    inked(cr, paint, 0.8);
    curve(cr, {{-3.4, -2.8}, {-0.6, -1.9}, {3.2, -3.8}});
    curve(cr, {{-1.6, -0.6}, {1, -1}, {3.2, -2.4}});
    crease(cr, shadeOf(shadeOf(paint)));
}

} // namespace ember::art
