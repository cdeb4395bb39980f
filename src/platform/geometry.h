#pragma once

#include <algorithm>

#include "platform/real.h"

namespace ember {

/// A point, an offset or a size, in pixels; y grows downward.
struct Vec {
    double x = 0;
    double y = 0;

    friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec operator*(Vec a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec, Vec) = default;
};

double length(Vec offset);

/// `offset` turned counter-clockwise on the screen.
Vec turned(Vec offset, double degrees);

/// The angle by which a rightward offset must be turned to point along `offset`.
double degreesOf(Vec offset);

/// An upright rectangle.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Box sized(Vec corner, Vec size) {
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }
    static constexpr Box around(Vec centre, Vec size) { return sized(centre - size * 0.5, size); }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec size() const { return {width(), height()}; }
    constexpr Vec centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool empty() const { return right <= left || bottom <= top; }

    constexpr Box shifted(Vec by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Box united(const Box& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    /// The part that lies in `other`, which may be empty.
    constexpr Box within(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    constexpr Box grown(Vec by) const { return {left - by.x, top - by.y, right + by.x, bottom + by.y}; }
    constexpr Box scaled(double by) const { return {left * by, top * by, right * by, bottom * by}; }

    /// The left and top edges belong to the box, so that boxes side by side share no point.
    constexpr bool contains(Vec point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    /// Touching is not overlapping.
    constexpr bool overlaps(const Box& other) const {
        return left + tolerance < other.right && other.left + tolerance < right && top + tolerance < other.bottom &&
               other.top + tolerance < bottom;
    }

    friend constexpr bool operator==(const Box&, const Box&) = default;
};

/// The shortest distance between two boxes; 0 if they touch or overlap.
Real gapBetween(const Box& a, const Box& b);

/// Where a sprite stands: scaled (a negative scale mirrors) and turned about its origin, then moved.
struct Transform {
    Vec position;
    Vec scale{1, 1};
    double angle = 0; ///< degrees, counter-clockwise

    Vec apply(Vec local) const;
};

/// A rectangle that is mirrored, scaled and turned with its owner.
struct Shape {
    Box local;
    Transform transform;

    /// The smallest upright box that holds the shape.
    Box bounds() const;
    bool overlaps(const Shape& other) const;
    bool contains(Vec point) const;
};

} // namespace ember
