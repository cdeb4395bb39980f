/*
 * Turns places along a limb or torso into the lines, folds and hanging cloth that several outfits
 * share. A place runs from 0 at the top of a limb through 1 at the knee or elbow and on into the
 * lower bone. Some helpers return points or an Ornament for the caller to use, while others draw
 * at once in the coordinates that are current when they are called.
 */
#include "art/layers/outfit.h"

namespace ember::art::looks::outfits {

// The bone is chosen by `place` alone, so exactly 1 counts as the lower one, and a hoop that
// slants across the joint keeps the axes of the bone it began on. With place 1.62, radius 1.9 and
// slant 0.14, the knots lie at 1.62, 1.69 and 1.76, the middle one pushed 0.38 along the bone to
// make the bow.
Knots hoopOn(const Limb& limb, double place, double radius, double slant) {
    const Frame& bone = place < 1 ? limb.upper : limb.lower;
    return {limb.at(place) - bone.x * radius, limb.at(place + slant / 2) + bone.y * (radius * 0.2),
            limb.at(place + slant) + bone.x * radius};
}

void stitch(cairo_t* cr, Paint paint, std::initializer_list<Knots> lines) {
    // Leaving before any curve is added keeps stray lines out of the path that the caller fills
    // next.
    if (!isCloseUp(cr)) return;
    for (const Knots& knots : lines) curve(cr, knots);
    crease(cr, paint);
}

void paintFolds(cairo_t* cr, const Limb& limb, Paint cloth) {
    // The upper bone's axis serves for both folds, since none of their places goes beyond 1.
    const Vec side = limb.upper.x;
    stitch(cr, mix(shadeOf(cloth), theme::ink, 0.25),
           {{limb.at(0.9) + side * 1.6, limb.at(0.74) + side * 0.2, limb.at(0.5) - side * 0.7},
            {limb.at(1) + side * 1.2, limb.at(0.95) - side * 0.2, limb.at(0.84) - side * 1.3}});
}

Ornament hanging(const Apron& apron) {
    // The apron is captured by value because the painter is called after this function has
    // returned, when a temporary passed by the caller is gone.
    return {Depth::NearLeg, [apron](cairo_t* cr, const Figure& figure) {
                const Torso& torso = figure.torso;
                // The panel's rest direction runs from the pelvis to a point between the knees, so
                // the cloth follows the stride.
                const Vec betweenKnees = mix(figure.farLeg.at(1), figure.nearLeg.at(1), 0.3) - torso.pelvis.origin;
                const Strand strand{
                    .length = apron.length, .rest = betweenKnees, .stiffness = 1, .weight = 2, .ripple = 0.4};
                const StrandPath path = pathOf(strand, figure, torso.onFront(0, 0.2));
                // Turning away narrows the panel: at a turn of 0 or less a width of 5.6 becomes
                // 3.36, and at 1 it is the full 5.6.
                const double width = apron.width * mix(0.6, 1, std::max(0.0, torso.turn));
                paintRibbon(cr, path, std::array{width * 0.85, width * 1.1}, apron.border);

                // Steps sideways from a joint, square to the cloth. It reads the next joint as
                // well, so joint 5, the last one used, needs path[6] to exist.
                const auto at = [&](std::size_t joint, double aside) {
                    return path[joint] + across(unit(path[joint + 1] - path[joint])) * aside;
                };
                // Leaves a strip of the border ribbon showing at each side. A width of 5.6 gives
                // an inset of 2.05; a narrowed width of 1.5 or less would give none, or turn the
                // panel inside out.
                const double inset = width / 2 - 0.75;
                // Carries the panel half a segment past joint 5, which stops it short of the
                // ribbon's end so that the border shows as a hem.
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
    solid(cr, paint,
          {{-3.2, -4.6}, {-4.3, -2.8}, {-3.4, -0.6}, {-0.9, 0.5}, {2.8, -0.8}, {4.7, -3.2}, {3.9, -5.6}, {0.4, -3.9}});
    patch(cr, shadeOf(paint),
          {{-3.8, -3, corner},
           {-0.6, -2.2},
           {3.9, -4.6, corner},
           {4.3, -2.8},
           {2.6, -0.9},
           {-1.6, -0.1, corner},
           {2.6, -2.2, corner},
           {-0.6, -1.3}});
    // Traces the upper edge of the shadow patch and stops just short of its ends, so the two sets
    // of points have to move together.
    stitch(cr, shadeOf(shadeOf(paint)), {{{-3.6, -2.9}, {-0.6, -2.2}, {3.6, -4.4}}});
}

} // namespace ember::art::looks::outfits
