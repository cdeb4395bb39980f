#include "art/portraits/portrait.h"

#include <cmath>
#include <memory>

#include "art/figure/painter.h"
#include "assets/portrait_sprites.h"

namespace ember::art {
namespace {

using Picture = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

constexpr Vec towardBackLight{0.88, -0.47};

Picture pictureOf(cairo_t* cr, const std::function<void()>& paint) {
    cairo_push_group(cr);
    paint();
    return {cairo_pop_group(cr), cairo_pattern_destroy};
}

/// Paints the shape of a picture, moved by `offset`, in one colour.
void stamp(cairo_t* cr, const Picture& shape, Vec offset, Paint paint, cairo_operator_t how = CAIRO_OPERATOR_OVER) {
    const Saved saved(cr);
    // By whole pixels, which is several times quicker and keeps the edge crisp.
    cairo_user_to_device_distance(cr, &offset.x, &offset.y);
    offset = {std::round(offset.x), std::round(offset.y)};
    cairo_device_to_user_distance(cr, &offset.x, &offset.y);
    cairo_translate(cr, offset.x, offset.y);
    cairo_set_operator(cr, how);
    use(cr, paint);
    cairo_mask(cr, shape.get());
}

void lay(cairo_t* cr, const Picture& picture, cairo_operator_t how = CAIRO_OPERATOR_OVER) {
    const Saved saved(cr);
    cairo_set_operator(cr, how);
    cairo_set_source(cr, picture.get());
    cairo_paint(cr);
}

/// The figure alone, with the middle of its head at `head`.
Picture sitter(cairo_t* cr, const Look& look, const Figure& figure, Vec head, double zoom,
               std::span<const Attire> layers) {
    return pictureOf(cr, [&] {
        const double scale = zoom / length(figure.head.x);
        cairo_translate(cr, head.x, head.y);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -figure.head.origin.x, -figure.head.origin.y);
        paintFighter(cr, look, {figure}, layers);
    });
}

/// Lays a figure down with a rim of light just inside its outline, and lets it sink into shadow toward the bottom of
/// its `frame`.
void layLit(cairo_t* cr, const Picture& figure, const Lighting& lighting, double rimWidth, const Box& frame) {
    const Picture rim = pictureOf(cr, [&] {
        // Where the frame cuts the figure off, there is no edge to catch the light.
        rectangle(cr, frame.shifted(towardBackLight * (-1.3 * rimWidth)));
        cairo_clip(cr);
        stamp(cr, figure, {}, mix(theme::ink, lighting.rim, 0.66));
        stamp(cr, figure, towardBackLight * -rimWidth, theme::ink, CAIRO_OPERATOR_DEST_OUT);
    });
    lay(cr, pictureOf(cr, [&] {
            lay(cr, figure);
            // Dodging brightens the colours and leaves the outline dark.
            lay(cr, rim, CAIRO_OPERATOR_COLOR_DODGE);
            const Box low{frame.left, frame.bottom * 0.5, frame.right, frame.bottom};
            cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
            useLinear(cr, {0, low.top}, {0, low.bottom}, {{0, lighting.deep.faded(0)}, {1, lighting.deep.faded(0.45)}});
            rectangle(cr, low);
            cairo_fill(cr);
        }));
}

/// The edge of a portrait, whose corners are cut.
void addEdge(cairo_t* cr) {
    constexpr double cut = 15;
    const auto [left, top, right, bottom] = portraitExtent;
    polygon(cr, {{left + cut, top},
                 {right - cut, top},
                 {right, top + cut},
                 {right, bottom - cut},
                 {right - cut, bottom},
                 {left + cut, bottom},
                 {left, bottom - cut},
                 {left, top + cut}});
}

void paintBackdrop(cairo_t* cr, const Sitting& sitting) {
    const Lighting& lighting = sitting.lighting;
    const Placed placed(cr, sitting.head);
    useRadial(cr, {}, 160, {{0, mix(lighting.deep, lighting.colour, 0.8)}, {1, lighting.deep}});
    cairo_paint(cr);
    sitting.motif(cr, lighting);
}

void compose(cairo_t* cr, const Picture& figure, const Sitting& sitting) {
    constexpr double rimWidth = 5;
    const Picture whole = pictureOf(cr, [&] {
        paintBackdrop(cr, sitting);

        layLit(cr, figure, sitting.lighting, rimWidth, portraitExtent);
    });
    cairo_set_source(cr, whole.get());
    addEdge(cr);
    cairo_fill(cr);
}

} // namespace

void paintFace(cairo_t* cr, const Look& look, const Sitting& sitting, std::span<const Attire> layers) {
    constexpr double zoom = 3.3;
    constexpr double rimWidth = 2.8;
    const Lighting& lighting = sitting.lighting;
    const Saved saved(cr);
    rectangle(cr, faceBox);
    cairo_clip(cr);
    useLinear(cr, {0, faceBox.top}, {0, faceBox.bottom},
              {{0, mix(lighting.deep, lighting.colour, 0.3)}, {1, lighting.colour}});
    cairo_paint(cr);
    {
        const Placed small(cr, {}, 0, 0.4);
        sitting.motif(cr, lighting);
    }
    const Figure figure = bust(look.build, sitting.pose.face).figure;
    layLit(cr, sitter(cr, look, figure, {-1, 2}, zoom * sitting.faceZoom, layers), lighting, rimWidth, faceBox);
}

void paintPortrait(cairo_t* cr, const Look& look, const Sitting& sitting, std::span<const Attire> layers) {
    compose(cr, sitter(cr, look, posed(sitting.pose, look.build), sitting.head, sitting.zoom, layers), sitting);
}

void paintStranger(cairo_t* cr, const Look& look, const Sitting& sitting) {
    const Picture figure = sitter(cr, look, posed(sitting.pose, look.build), sitting.head, sitting.zoom, {});
    compose(cr, pictureOf(cr, [&] { stamp(cr, figure, {}, theme::ink); }), sitting);
}

} // namespace ember::art
