#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <span>

#include "platform/geometry.h"

// The strokes that all of the game's pictures are made of: a thin layer over Cairo.

namespace ember::art {

inline constexpr double pi = std::numbers::pi;
inline constexpr double turn = 2 * pi;

/// A colour with its opacity, each channel from 0 to 1.
struct Paint {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    constexpr Paint faded(double opacity) const { return {red, green, blue, alpha * opacity}; }
};

/// From 0xRRGGBB.
constexpr Paint rgb(std::uint32_t hex, double alpha = 1) {
    return {(hex >> 16U & 0xffU) / 255.0, (hex >> 8U & 0xffU) / 255.0, (hex & 0xffU) / 255.0, alpha};
}

constexpr double mix(double a, double b, double t) {
    return a + (b - a) * t;
}
constexpr Vec mix(Vec a, Vec b, double t) {
    return a + (b - a) * t;
}
constexpr Paint mix(Paint a, Paint b, double t) {
    return {mix(a.red, b.red, t), mix(a.green, b.green, t), mix(a.blue, b.blue, t), mix(a.alpha, b.alpha, t)};
}

/// How far `value` has come from `from` to `to`, held between 0 and 1.
constexpr double progress(double value, double from, double to) {
    return std::clamp((value - from) / (to - from), 0.0, 1.0);
}
constexpr double smoothed(double t) {
    return t * t * (3 - 2 * t);
}

/// The part of `value` after the point.
double wrapped(double value);
/// Fast at first, then settling.
double easedOut(double t);
/// Rises from 0 to 1 and falls back as `t` goes from 0 to 1.
double swell(double t);

/// The offset of `radius` pixels at `radians` clockwise from the right.
Vec polar(double radius, double radians);
/// One pixel along `offset`, or downward if that has no length.
Vec unit(Vec offset);
/// The way that a path runs at one of its points.
Vec headingAt(std::span<const Vec> path, std::size_t index);

constexpr double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}

/// A quarter turn counter-clockwise: from down to the right.
constexpr Vec across(Vec along) {
    return {along.y, -along.x};
}

/// The point at `t` along a curve that is drawn toward `pull`.
constexpr Vec onCurve(Vec from, Vec pull, Vec to, double t) {
    return mix(mix(from, pull, t), mix(pull, to, t), t);
}

/// Reads between values spread evenly from 0 to 1.
template <typename Values>
auto spreadAt(const Values& values, double t) {
    const double place = t * static_cast<double>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return mix(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<double>(index));
}

/// Scatter that is the same every time, so that a picture repainted at another scale or in parts is the same picture.
class Scatter {
public:
    explicit constexpr Scatter(std::uint64_t seed) : state_(seed) {}

    double between(double low, double high);

private:
    std::uint64_t state_;
};

/// Restores the transform, clip and source at the end of the scope.
class Saved {
public:
    explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr); }
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* cr_;
};

/// Paints about `origin`, scaled and then turned clockwise, until the end of the scope.
class Placed {
public:
    Placed(cairo_t* cr, Vec origin, double radians = 0, Vec scale = {1, 1});
    Placed(cairo_t* cr, Vec origin, double radians, double scale) : Placed(cr, origin, radians, {scale, scale}) {}

private:
    Saved saved_;
};

/// Repeats a drawing, evenly turned about the origin.
void around(cairo_t* cr, int count, double firstRadians, const std::function<void()>& draw);

/// The part of the picture that is being painted.
Box tileOf(cairo_t* cr);
bool shows(cairo_t* cr, const Box& box);

struct Stop {
    double at; ///< 0 to 1 along the gradient
    Paint paint;
};

// Sources.
void use(cairo_t* cr, Paint paint);
void useLinear(cairo_t* cr, Vec from, Vec to, std::initializer_list<Stop> stops);
void useRadial(cairo_t* cr, Vec centre, double radius, std::initializer_list<Stop> stops);

// Outlines, each added to the current path.
void circle(cairo_t* cr, Vec centre, double radius);
void ellipse(cairo_t* cr, Vec centre, Vec radii, double radians = 0);
void rectangle(cairo_t* cr, const Box& box, double cornerRadius = 0);
void polyline(cairo_t* cr, std::span<const Vec> points);
void polyline(cairo_t* cr, std::initializer_list<Vec> points);
void polygon(cairo_t* cr, std::span<const Vec> points);
void polygon(cairo_t* cr, std::initializer_list<Vec> points);
/// Standing on a corner.
void hexagon(cairo_t* cr, Vec centre, double radius);
/// A long diamond that is widest `waist` of the way along.
void spike(cairo_t* cr, Vec from, Vec to, double width, double waist);

// Each of these uses up the current path.
void fill(cairo_t* cr, Paint paint);
void stroke(cairo_t* cr, Paint paint, double width);

// Each of these leaves the current path for another coat.
void fillAndKeep(cairo_t* cr, Paint paint);
void strokeAndKeep(cairo_t* cr, Paint paint, double width);

void block(cairo_t* cr, const Box& box, Paint paint);
void block(cairo_t* cr, const Box& box, Paint top, Paint bottom);

/// A soft round light that fades to nothing at `radius`.
void glow(cairo_t* cr, Vec centre, double radius, Paint paint);

} // namespace ember::art
