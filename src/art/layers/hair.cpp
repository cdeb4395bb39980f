#include "art/layers/hair.h"

#include <cmath>
#include <memory>

#include "art/figure/anatomy.h"

namespace ember::art {
namespace {

constexpr std::size_t joints = std::tuple_size_v<StrandPath>;
using Profile = std::array<double, joints>;

/// Shares of a lock's width, from its root to its tip.
constexpr Profile taper{0.35, 0.86, 1, 0.9, 0.66, 0.34, 0};
/// The line round a lock fades toward the root, so that the lock grows out of its neighbours.
constexpr Profile lineWeight{0, 0.25, 0.8, 1, 1, 1, 0};
// Across a lock, from -1 at its shaded edge to 1 at its lit edge.
constexpr Profile shadeEdge{-1, -0.55, -0.15, -0.3, 0, -0.1, 0};
constexpr Profile gleamInner{0.4, 0.4, 0.12, 0.25, 0.6, 0.6, 0.6};
constexpr Profile gleamOuter{0.4, 0.4, 0.62, 0.68, 0.6, 0.6, 0.6};

/// Narrower locks are too fine for all their shading.
constexpr double slender = 2.5;
constexpr Vec towardLight{-0.55, -0.83};

/// From the far temple over the crown to the nape, and from there round the ear and along the brow.
constexpr auto dome =
    std::to_array<Knot>({{-5.15, -2.3, corner}, {-4.1, -5.1}, {0.2, -6.5}, {4.3, -5.2}, {5.8, -2}, {5, 1.6, corner}});
constexpr auto hairline = std::to_array<Knot>({{5, 1.6, corner},
                                               {4.4, 0.2},
                                               {3.7, -0.55},
                                               {2.8, 0, corner},
                                               {2.3, 2, corner},
                                               {1.65, 0.7},
                                               {1.4, -1.6},
                                               {0.4, -2.95},
                                               {-2.4, -2.6, corner},
                                               {-3.8, -2.95},
                                               {-5.15, -2.3, corner}});

void addScalp(cairo_t* cr) {
    std::vector<Knot> knots(dome.begin(), dome.end());
    knots.insert(knots.end(), hairline.begin() + 1, hairline.end() - 1);
    contour(cr, knots);
}

/// How far along a lock the middle of the stretch before a joint is.
double shareBefore(std::size_t joint) {
    return (static_cast<double>(joint) - 0.5) / (joints - 1);
}

double turnAt(double t, double bow, double flick) {
    return bow * t + flick * t * t * t;
}

double degreesBetween(Vec from, Vec to) {
    return std::atan2(dot(to, across(from)), dot(to, from)) * 180 / pi;
}

/// The step from joint to joint that, turned as the lock turns, ends at its tip.
Vec strideOf(const Lock& lock) {
    const Vec chord = lock.tip - lock.root;
    Vec reached;
    for (std::size_t i = 1; i < joints; ++i)
        reached = reached + turned(chord, turnAt(shareBefore(i), lock.bow, lock.flick));
    return turned(chord, degreesBetween(reached, chord)) * (length(chord) / length(reached));
}

/// The turn that would point a lock along `heading`. One that hangs down swings up by its own side of the head.
double swingOf(const Lock& lock, Vec heading) {
    const double swing = degreesBetween(lock.tip - lock.root, heading);
    const bool crossesFace = lock.tip.y > lock.root.y && (swing > 0) != (lock.tip.x > 0);
    return crossesFace ? swing - std::copysign(360, swing) : swing;
}

/// Adds the part of a tress from joint `first` to joint `last`, between two edges. An edge gives its distance from the
/// spine at a joint.
template <typename Edge, typename OtherEdge>
void addStrip(cairo_t* cr, const Tress& tress, std::size_t first, std::size_t last, const Edge& edge,
              const OtherEdge& otherEdge, double overshoot = 0) {
    const auto at = [&](std::size_t joint, double aside) {
        return tress.spine[joint] + across(headingAt(tress.spine, joint)) * aside;
    };
    std::vector<Knot> knots;
    knots.reserve(2 * joints);
    for (std::size_t i = first; i < last; ++i) knots.emplace_back(at(i, edge(i)), i == first);
    knots.emplace_back(at(last, edge(last)) + headingAt(tress.spine, last) * overshoot, corner);
    for (std::size_t i = last; i-- > first;) knots.emplace_back(at(i, otherEdge(i)), i == first);
    contour(cr, knots);
}

/// The whole tress, and a margin that is weighted from root to tip.
void addTress(cairo_t* cr, const Tress& tress, double margin, const Profile& weight = lineWeight) {
    const auto edge = [&](std::size_t i) { return tress.width / 2 * taper[i] + margin * weight[i]; };
    addStrip(
        cr, tress, 0, joints - 1, edge, [&](std::size_t i) { return -edge(i); }, margin * 2.6);
}

void paintScalp(const Barber& barber, std::optional<Paint> shaved) {
    cairo_t* cr = barber.cr;
    const Paint colour = shaved.value_or(barber.dye.root);
    addScalp(cr);
    fill(cr, colour);
    contour(cr, {{4.3, -5.2, corner}, {5.8, -2}, {5, 1.6, corner}, {4.4, 0.1}, {3.4, -0.8, corner}, {4.2, -2.8}});
    fill(cr, shadeOf(colour));
    curve(cr, hairline);
    crease(cr, shaved ? shadeOf(colour) : barber.dye.line());
}

void paintBehindHead(const Barber& barber, const HairStyle& style) {
    const std::vector<Tress> behind = barber.grown(style.behind);
    if (barber.form.halo != nullptr) barber.form.halo(barber.cr, barber.figure, barber.dye);
    barber.outline(behind);
    barber.outline(barber.grown(style.over));
    curve(barber.cr, dome);
    stroke(barber.cr, theme::ink, inkWidth(barber.cr) * 2);
    if (style.backdrop != nullptr) style.backdrop(barber);
    barber.paint(behind);
}

void paintOverHead(const Barber& barber, const HairStyle& style) {
    if (barber.form.dye) {
        const Face kindled{
            .iris = barber.dye.iris, .brows = mix(barber.dye.shade, barber.dye.line(), 0.5), .hasMouth = false};
        paintFeatures(barber.cr, {}, kindled, barber.figure.pose.face);
    }
    paintScalp(barber, style.shaved);
    barber.paint(barber.grown(style.over));
    if (style.trimmings != nullptr) style.trimmings(barber);
}

void paintInFront(const Barber& barber, const HairStyle& style) {
    if (style.tail != nullptr) style.tail(barber);
    if (barber.form.motes != nullptr) barber.form.motes(barber.cr, barber.figure, barber.dye);
}

} // namespace

Vec Barber::aboveFloor(Vec point) const {
    const double sunk = std::max(0.0, figure.head.at(point).y - figure.floor + 1);
    return point - figure.head.seen({0, sunk});
}

Tress Barber::grown(const Lock& lock) const {
    const Vec chord = lock.tip - lock.root;
    const double drawn = form.lift * lock.loose;
    const double lift = swingOf(lock, form.heading) * drawn;
    // Hair that hangs down keeps to the skull, and flares only at its end.
    const double hangs = progress(unit(chord).y, 0.6, 0.98);
    const double offbeat = lock.tip.x * 0.9 + lock.tip.y * 0.6;
    const Vec stride = strideOf(lock) * (1 + form.growth * lock.loose);
    const Vec blown = sway(figure, figure.head, offbeat) * (lock.loose * length(stride) * 0.7);

    Tress tress{{lock.root}, lock.width * (1 + form.growth * lock.loose * 0.25)};
    Vec still = lock.root;
    for (std::size_t i = 1; i < joints; ++i) {
        const double t = shareBefore(i);
        const double wave = form.wave * lock.loose * t * std::sin(figure.phase * form.tempo + offbeat - t * 7);
        const double curl = turnAt(t, lock.bow, mix(lock.flick, lock.flick * 0.7 + form.flick, drawn));
        still = still + turned(stride, curl + wave + lift * mix(0.35 + t * 0.8, 1.7 * t * t, hangs));
        tress.spine[i] = aboveFloor(still + blown * (t * t));
    }
    return tress;
}

std::vector<Tress> Barber::grown(std::span<const Lock> locks) const {
    std::vector<Tress> tresses;
    tresses.reserve(locks.size());
    for (const Lock& lock : locks) tresses.push_back(grown(lock));
    return tresses;
}

StrandPath Barber::trailing(Strand strand, Vec root) const {
    const Frame& head = figure.head;
    Figure felt = figure;
    for (Vec& air : felt.air) {
        // A wind from behind would lay it across the face.
        const Vec seen = head.seen(air);
        air = head.along(Vec{std::max(seen.x, 0.15), seen.y} +
                         (form.heading + Vec{0.5, 0}) * (form.lift * 1.5 * strand.weight));
    }
    strand.rest = head.along(strand.rest);
    StrandPath path = pathOf(strand, felt, head.at(root));
    for (Vec& point : path) point = head.seen(point - head.origin);
    return path;
}

void Barber::outline(std::span<const Tress> tresses) const {
    constexpr Profile even{0.6, 1, 1, 1, 1, 1, 0};
    for (const Tress& tress : tresses) addTress(cr, tress, inkWidth(cr), even);
    fill(cr, theme::ink);
}

void Barber::paint(const Tress& tress) const {
    addTress(cr, tress, inkWidth(cr) * 0.5);
    fill(cr, dye.line());
    addTress(cr, tress, 0);
    useLinear(cr, tress.spine[1], tress.spine.back(), {{0, dye.root}, {0.45, dye.body}, {0.95, dye.tip}});
    cairo_fill(cr);

    if (tress.width < slender && !isCloseUp(cr)) return;
    const double litSide = dot(across(headingAt(tress.spine, 2)), towardLight) < 0 ? -1 : 1;
    const auto along = [&](const Profile& profile) {
        return [&](std::size_t i) { return litSide * tress.width / 2 * taper[i] * profile[i]; };
    };
    constexpr Profile farEdge{-1, -1, -1, -1, -1, -1, -1};
    addStrip(cr, tress, 0, joints - 1, along(farEdge), along(shadeEdge));
    fill(cr, dye.shade.faded(0.6));
    addStrip(cr, tress, 1, 4, along(gleamInner), along(gleamOuter));
    fill(cr, dye.gleam);
    if (!isCloseUp(cr) || tress.width < slender) return;
    constexpr Profile partingInner{0, 0, -0.45, -0.5, -0.3, 0, 0};
    constexpr Profile partingOuter{0, 0, -0.45, -0.62, -0.45, 0, 0};
    addStrip(cr, tress, 2, 5, along(partingInner), along(partingOuter));
    fill(cr, dye.line().faded(0.7));
}

void Barber::paint(std::span<const Tress> tresses) const {
    for (const Tress& tress : tresses) paint(tress);
}

void Barber::paintBunch(std::span<const Lock> locks) const {
    const std::vector<Tress> tresses = grown(locks);
    outline(tresses);
    paint(tresses);
}

Attire attireOf(const HairStyle& style, HairTag tag) {
    const HairForm& form = hairFormOf(tag);
    const Dye dye = form.dye.value_or(naturalDye(style.colour, style.tips));
    const auto shared = std::make_shared<const HairStyle>(style);
    const auto at = [&](Depth depth, void (*paint)(const Barber&, const HairStyle&)) {
        return onHead(
            [&form, dye, shared, paint](cairo_t* cr, const Figure& figure) {
                paint({cr, figure, form, dye}, *shared);
            },
            depth);
    };
    return {.ornaments = {at(Depth::Neck, paintBehindHead), at(Depth::Head, paintOverHead),
                          at(Depth::Front, paintInFront)}};
}

} // namespace ember::art
