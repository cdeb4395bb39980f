/*
 * Places sprites' rectangles in the world and measures or intersects them there. A shape's local
 * box is scaled, turned and then moved by its transform, and its corners give the smallest upright
 * box around it. Angles of exactly 0 and 180 skip the trigonometry and let two shapes be compared
 * as plain boxes; otherwise that comparison only rules out distant pairs before the finer test.
 */
#include "platform/geometry.h"

#include <array>
#include <cmath>
#include <numbers>

namespace ember {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

using Corners = std::array<Vec, 4>;

Corners cornersOf(const Shape& shape) {
    const auto& [box, transform] = shape;
    return {transform.apply({box.left, box.top}), transform.apply({box.right, box.top}),
            transform.apply({box.right, box.bottom}), transform.apply({box.left, box.bottom})};
}

Box boundsOf(const Corners& corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, top, right, bottom};
}

bool isUpright(double angle) {
    return angle == 0 || angle == 180;
}

/// Whether the two shapes' bounds overlap when the world is turned until `frame` stands upright.
bool overlapSeenFrom(const Shape& frame, const Shape& other) {
    const auto upright = [&](const Shape& shape) {
        Corners corners = cornersOf(shape);
        // Both shapes turn by the same angle about the same point, so whether they overlap is
        // unchanged, while the frame's sides come to lie along the axes.
        for (Vec& corner : corners) corner = turned(corner, -frame.transform.angle);
        return boundsOf(corners);
    };
    return upright(frame).overlaps(upright(other));
}

} // namespace

double length(Vec offset) {
    return std::sqrt(offset.x * offset.x + offset.y * offset.y);
}

Vec turned(Vec offset, double degrees) {
    if (isUpright(degrees)) return degrees == 0 ? offset : offset * -1;
    const double cosine = std::cos(degrees * radiansPerDegree);
    const double sine = std::sin(degrees * radiansPerDegree);
    // With y downward, (1, 0) turned by 90 becomes (0, -1), which is up on the screen.
    return {offset.x * cosine + offset.y * sine, offset.y * cosine - offset.x * sine};
}

double degreesOf(Vec offset) {
    return std::atan2(-offset.y, offset.x) / radiansPerDegree;
}

Real gapBetween(const Box& a, const Box& b) {
    // An axis on which the boxes overlap adds 0; gaps of 3 and 4 give 5.
    return length({std::max({0.0, a.left - b.right, b.left - a.right}), //
                   std::max({0.0, a.top - b.bottom, b.top - a.bottom})});
}

Vec Transform::apply(Vec local) const {
    return position + turned({local.x * scale.x, local.y * scale.y}, angle);
}

Box Shape::bounds() const {
    if (!isUpright(transform.angle)) return boundsOf(cornersOf(*this));
    const Vec a = transform.apply({local.left, local.top});
    const Vec b = transform.apply({local.right, local.bottom});
    // A negative scale or a half turn swaps the two corners, so the sides are put in order again.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool Shape::overlaps(const Shape& other) const {
    if (local.empty() || other.local.empty() || !bounds().overlaps(other.bounds())) return false;
    if (isUpright(transform.angle) && isUpright(other.transform.angle)) return true;
    // Two rectangles are apart exactly when an edge of one of them separates them.
    return overlapSeenFrom(*this, other) && overlapSeenFrom(other, *this);
}

bool Shape::contains(Vec point) const {
    // The point is turned back instead of the shape; the scale stays on the box, whose bounds put
    // mirrored sides in order.
    const Shape unturned{local, {.scale = transform.scale}};
    return unturned.bounds().contains(turned(point - transform.position, -transform.angle));
}

} // namespace ember
