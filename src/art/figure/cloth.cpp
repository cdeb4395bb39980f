/*
 * Hangs ribbons, capes and skirts on a figure and moves them with its air and phase. The `loose`
 * functions store the settings in a callback, which works the cloth out anew from the figure it is
 * given at each painting. `pathOf` lays a strand segment by segment under weight, wind and
 * stiffness, and the result becomes a ribbon or an edge of a `Drape`. A cape takes both edges from
 * strands, while a skirt follows the legs and lets the wind carry its back edge. Y grows downward
 * throughout, so the floor is an upper limit on y.
 */
#include "art/figure/cloth.h"

#include <cmath>

namespace ember::art {
namespace {

// A path of this many segments has one more point, so loops over points run up to and including
// `segments`.
constexpr std::size_t segments = std::tuple_size_v<StrandPath> - 1;

// Keeps cloth 0.8 clear of the floor, and leaves x to the caller.
Vec above(double floor, Vec point) {
    return {point.x, std::min(point.y, floor - 0.8)};
}

const Frame& frameOf(Anchor anchor, const Figure& figure) {
    if (anchor == Anchor::Head) return figure.head;
    // Any anchor but the head and the chest falls back to the pelvis. The reference points into
    // the figure, so it must not be kept beyond it.
    return anchor == Anchor::Chest ? figure.torso.chest : figure.torso.pelvis;
}

/// Cloth stretched between two edges, with folds that run down it.
struct Drape {
    StrandPath front;
    StrandPath back;
    Vec down; ///< the side on which the cloth passes from one edge to the other, however far apart they swing
    double phase = 0;
    double floor = 0;
    double size = 0;
    double tatter = 0;

    /// The cloth opens like a fan, so that it keeps its length between the edges.
    Vec at(double share, double fall) const {
        // `share` runs from 0 at the front edge to 1 at the back, and `fall` from 0 at the top to
        // 1 at the hem.
        const Vec a = spreadAt(front, fall) - front[0];
        const Vec b = spreadAt(back, fall) - back[0];
        // The pull toward `down` decides the side when the edges swing nearly opposite, where
        // their sum alone would almost cancel out.
        const Vec middle = unit(unit(a) + unit(b) + unit(down) * 0.6);
        const auto angleOf = [&](Vec edge) { return std::atan2(dot(edge, across(middle)), dot(edge, middle)); };
        // Blending angles and lengths keeps the cloth from shrinking. With edges 20 long and 45
        // degrees either side of the middle, a straight blend of their ends would hang 14.1 in the
        // centre, while this gives 20.
        const double angle = mix(angleOf(a), angleOf(b), share);
        // The ripple vanishes at the top and along both edges and reaches at most 0.8 at the hem,
        // so the cloth still meets its strands.
        const double ripple = 0.8 * fall * fall * std::sin(phase + share * 11) * std::sin(share * pi);
        const double reach = mix(length(a), length(b), share) + ripple;
        // The floor is applied last, because the fan can dip below it even where neither edge
        // does.
        return above(floor, mix(front[0], back[0], share) + turned(middle, angle * 180 / pi) * reach);
    }

    /// The part between two fractions of the way across, from `top` down to the hem.
    void addPanel(cairo_t* cr, double from, double to, double top) const {
        constexpr int folds = 6;
        std::vector<Knot> knots;
        // The outline goes down one side, along the hem, up the other side and back across the
        // top. The sides stop at 0.83 because the hem loop supplies the corners.
        for (const double t : {0.0, 0.33, 0.5, 0.67, 0.83}) knots.emplace_back(at(from, mix(top, 1, t)), t == 0);
        for (int i = 0; i <= folds; ++i) {
            const double share = mix(from, to, static_cast<double>(i) / folds);
            // Odd points are pulled up by `tatter`, which gives three notches over the six folds.
            // With no tatter they stay put, and just the two ends are corners.
            const Vec notch = unit(at(share, 0.8) - at(share, 1)) * (i % 2 * tatter);
            knots.emplace_back(at(share, 1) + notch, tatter > 0 || i % folds == 0);
        }
        for (const double t : {0.83, 0.67, 0.5, 0.33, 0.0}) knots.emplace_back(at(to, mix(top, 1, t)), t == 0);
        for (const double t : {0.83, 0.67, 0.5, 0.33, 0.17}) knots.emplace_back(at(mix(from, to, t), top));
        contour(cr, knots);
    }

    void addFold(cairo_t* cr, double from, double to, double top) const {
        // The fold stops at the depth of the notches, so its shade does not spill out between the
        // tatters. For a tatter of 1.5 on 21.12 that is 0.93 of the fall. `size` must not be zero.
        const double hem = 1 - tatter / size;
        contour(cr, {{at(mix(from, to, 0.6), top), corner},
                     at(mix(from, to, 0.2), 0.65),
                     {at(from, hem), corner},
                     {at(to, hem), corner},
                     at(to, 0.65)});
    }

    void paint(cairo_t* cr, Paint cloth, std::optional<Paint> hem) const {
        addPanel(cr, 0, 1, 0);
        inked(cr, cloth, 0);
        addFold(cr, 0.28, 0.42, 0.3);
        addFold(cr, 0.66, 0.98, 0.05);
        fill(cr, shadeOf(cloth));
        if (!hem) return;
        // The hem band is 1.6 deep plus the tatter, but at most half the cloth. It covers the
        // folds, so it has to be filled after them.
        addPanel(cr, 0, 1, 1 - std::min(0.5, (1.6 + tatter) / size));
        fill(cr, *hem);
    }
};

/// The edge of a skirt that lies along one side of a leg: `side` is -1 for its front and 1 for its back.
StrandPath alongLeg(const Limb& leg, Vec waist, double side, double size) {
    const Vec outward = unit(leg.upper.x) * side;
    // Grows as the shin bends away from this side, as the front of a kneeling leg does, and
    // carries the cloth further past the knee.
    const double folded = progress(-dot(unit(leg.lower.y), outward), 0, 0.9);
    const Vec knee = leg.at(1) + (outward + unit(leg.upper.y) * folded) * (3.3 * leg.girth);
    // Below the knee it lies along a shin that pushes it, and falls straight past one that is folded away.
    const Vec below = unit(unit(leg.lower.y) * (1 - folded) + Vec{side * 0.2, 0.5});
    const double toKnee = length(knee - waist);
    StrandPath path;
    for (std::size_t i = 0; i <= segments; ++i) {
        // Distance is measured along the cloth, so its length stays at `size` however the leg
        // bends. If the knee is 12 away on a skirt of 21, the last 9 hang below it.
        const double run = size * static_cast<double>(i) / segments;
        path[i] = run <= toKnee ? mix(waist, knee, run / toKnee) : knee + below * (run - toKnee);
    }
    return path;
}

Drape drapeOf(const Skirt& skirt, const Figure& figure) {
    const Torso& torso = figure.torso;
    const double size = skirt.length * torso.build.height;
    const Vec rearward = unit(torso.pelvis.x);
    // The leading leg pushes the front edge and the trailing leg the back one, so the two swap
    // roles as the figure strides.
    const bool farLeads = dot(figure.farLeg.at(1) - figure.nearLeg.at(1), rearward) < 0;
    const Vec backOfWaist = torso.at(1.1, 0.24);
    Drape drape{alongLeg(farLeads ? figure.farLeg : figure.nearLeg, torso.at(-1.1, 0.24), -1, size),
                alongLeg(farLeads ? figure.nearLeg : figure.farLeg, backOfWaist, 1, size),
                torso.pelvis.y,
                figure.phase,
                figure.floor,
                size,
                skirt.tatter};

    const double gust = length(figure.air[1]);
    // Passes `skirt.length` and not `size`, because `pathOf` applies the build's height itself.
    const StrandPath blown =
        pathOf({.length = skirt.length, .rest = torso.pelvis.along({0.6, 1}), .weight = 1 + gust * 0.7, .ripple = 0.7},
               figure, backOfWaist);
    // Says how far the blown hem trails behind the leg's: 2 ahead gives 0, level gives one half
    // and 2 behind gives 1. The leg thus holds the cloth when the wind would press it through.
    const double free = progress(dot(blown.back() - drape.back.back(), rearward), -2, 2);
    for (std::size_t i = 0; i <= segments; ++i) {
        // Uses the back edge before the next line lets the wind move it, so the opening follows
        // the legs. An opening of 0.3 draws the front back by 0.18 at the waist and 0.27 below.
        drape.front[i] = mix(drape.front[i], drape.back[i], skirt.opening * (i == 0 ? 0.6 : 0.9));
        drape.back[i] = mix(drape.back[i], blown[i], free);
    }
    return drape;
}

} // namespace

StrandPath pathOf(const Strand& strand, const Figure& figure, Vec root) {
    const double step = strand.length * figure.torso.build.height / segments;
    StrandPath path{root};
    for (std::size_t i = 1; i <= segments; ++i) {
        const double t = static_cast<double>(i) / segments;
        // Stiffness fades from about 3 times its value near the root to 0.15 at the tip, while the
        // wind's hold grows, so a strand leaves its root in the `rest` direction and then gives
        // way.
        const Vec air = spreadAt(figure.air, t);
        const Vec pull =
            Vec{0, strand.weight} + air * (0.8 + t) + unit(strand.rest) * (strand.stiffness * 3 * (1.05 - t));
        // In degrees. With a ripple of 1 the tip swings 11.7 either way in still air and 39 in a
        // strong wind.
        const double swing = strand.ripple * mix(9, 30, progress(length(air), 0.2, 1.8)) * (0.3 + t);
        // The `t * 5.5` makes the tip lag the root, so the wave travels along the strand.
        const Vec heading = turned(unit(pull), swing * std::sin(figure.phase + strand.offbeat - t * 5.5));
        const Vec free = path[i - 1] + heading * step;
        path[i] = above(figure.floor, free);
        // What the floor stops slides along it.
        path[i].x += std::copysign(std::min(free.y - path[i].y, step) * 0.6, pull.x);
    }
    return path;
}

void paintRibbon(cairo_t* cr, std::span<const Vec> path, std::span<const double> widths, Paint paint) {
    // The path needs at least two points: with one, `last` is 0 and the remainder below divides by
    // zero.
    const std::size_t last = path.size() - 1;
    std::vector<Rim> rims;
    for (const double side : {-1.0, 1.0}) {
        for (std::size_t step = 0; step <= last; ++step) {
            // Goes out along one side and returns along the other, so the rims form one loop.
            const std::size_t i = side < 0 ? step : last - step;
            const Vec along = headingAt(path, i);
            const Vec outward = across(along) * side;
            // The widths are spread evenly over the path, so their number need not match its
            // points.
            const double radius = spreadAt(widths, static_cast<double>(i) / static_cast<double>(last)) / 2;
            Rim rim = rounded({path[i] + outward * radius, i % last == 0}, outward, radius * 1.2);
            if (rim.knot.isCorner) rim.ink = rim.ink * 0.8 + along * (i == 0 ? -1 : 1);
            rims.push_back(rim);
        }
    }
    paintRims(cr, rims, paint);
}

Vec sway(const Figure& figure, const Frame& frame, double offbeat) {
    const Vec air = frame.seen(figure.air[1]);
    // Capped so that a gale shifts things by no more than 2.4 along the wind and 0.8 across it.
    const double strength = std::min(length(air), 2.0);
    return unit(air) * (strength * 1.2) +
           across(unit(air)) * ((0.2 + strength * 0.3) * std::sin(figure.phase + offbeat));
}

Ornament loose(Streamer streamer) {
    // Copied out first, so that it does not depend on the streamer that the capture moves away.
    const Depth depth = streamer.depth;
    return {depth, [streamer = std::move(streamer)](cairo_t* cr, const Figure& figure) {
                const Frame& frame = frameOf(streamer.anchor, figure);
                // A local copy, because `rest` is given relative to the anchor and must be turned
                // afresh for the figure's current pose.
                Strand strand = streamer.strand;
                strand.rest = frame.along(strand.rest);
                paintRibbon(cr, pathOf(strand, figure, frame.at(streamer.root)), streamer.widths, streamer.paint);
            }};
}

Ornament loose(const Cape& cape) {
    return {
        Depth::Behind, [cape](cairo_t* cr, const Figure& figure) {
            const Torso& torso = figure.torso;
            // The body shelters the inner edge, which keeps the cape spread in a gale.
            const Strand under{.length = cape.length,
                               .rest = torso.chest.along({-0.15, 1}),
                               .weight = 2 + 1.5 * length(figure.air[1]),
                               .ripple = 0.5};
            const Strand over{.length = cape.length, .rest = torso.chest.along({1, 0.8}), .ripple = 0.8, .offbeat = 1};
            // `chest.x` as the `down` side makes the cape fan out behind the back and not across
            // the chest.
            const Drape drape{pathOf(under, figure, torso.at(-0.8, 0.95)),
                              pathOf(over, figure, torso.at(1, 0.98)),
                              torso.chest.x,
                              figure.phase,
                              figure.floor,
                              cape.length,
                              cape.tatter};
            drape.paint(cr, cape.paint, cape.hem);
        }};
}

Ornament loose(const Skirt& skirt) {
    return {skirt.depth,
            [skirt](cairo_t* cr, const Figure& figure) { drapeOf(skirt, figure).paint(cr, skirt.paint, skirt.hem); }};
}

} // namespace ember::art
