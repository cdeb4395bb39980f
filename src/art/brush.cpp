#include "art/brush.h"

#include <cmath>

#include "platform/split_mix.h"

namespace ember::art {
namespace {

void useGradient(cairo_t* cr, cairo_pattern_t* gradient, std::initializer_list<Stop> stops) {
    for (const auto& [at, paint] : stops) {
        cairo_pattern_add_color_stop_rgba(gradient, at, paint.red, paint.green, paint.blue, paint.alpha);
    }
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
}

} // namespace

Vec polar(double radius, double radians) {
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

double Scatter::between(double low, double high) {
    return mix(low, high, static_cast<double>(splitMix(state_) >> 11U) * 0x1p-53);
}

void use(cairo_t* cr, Paint paint) {
    cairo_set_source_rgba(cr, paint.red, paint.green, paint.blue, paint.alpha);
}

void useLinear(cairo_t* cr, Vec from, Vec to, std::initializer_list<Stop> stops) {
    useGradient(cr, cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops);
}

void useRadial(cairo_t* cr, Vec centre, double radius, std::initializer_list<Stop> stops) {
    useGradient(cr, cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops);
}

void circle(cairo_t* cr, Vec centre, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * pi);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, Vec centre, Vec radii, double radians) {
    // A scale of 0 would put the context into an error state for good.
    if (radii.x < tolerance || radii.y < tolerance) return;
    const Saved saved(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, radians);
    cairo_scale(cr, radii.x, radii.y);
    circle(cr, {}, 1);
}

void rectangle(cairo_t* cr, const Box& box, double cornerRadius) {
    if (cornerRadius <= 0) {
        cairo_rectangle(cr, box.left, box.top, box.width(), box.height());
        return;
    }
    const double r = cornerRadius;
    cairo_new_sub_path(cr);
    cairo_arc(cr, box.right - r, box.top + r, r, -pi / 2, 0);
    cairo_arc(cr, box.right - r, box.bottom - r, r, 0, pi / 2);
    cairo_arc(cr, box.left + r, box.bottom - r, r, pi / 2, pi);
    cairo_arc(cr, box.left + r, box.top + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void polyline(cairo_t* cr, std::span<const Vec> points) {
    cairo_new_sub_path(cr);
    for (const Vec point : points) cairo_line_to(cr, point.x, point.y);
}

void polyline(cairo_t* cr, std::initializer_list<Vec> points) {
    polyline(cr, std::span(points));
}

void polygon(cairo_t* cr, std::span<const Vec> points) {
    polyline(cr, points);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<Vec> points) {
    polygon(cr, std::span(points));
}

void fill(cairo_t* cr, Paint paint) {
    use(cr, paint);
    cairo_fill(cr);
}

void stroke(cairo_t* cr, Paint paint, double width) {
    use(cr, paint);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void glow(cairo_t* cr, Vec centre, double radius, Paint paint) {
    useRadial(cr, centre, radius,
              {{0, paint}, {0.35, paint.faded(0.5)}, {0.7, paint.faded(0.12)}, {1, paint.faded(0)}});
    circle(cr, centre, radius);
    cairo_fill(cr);
}

} // namespace ember::art
