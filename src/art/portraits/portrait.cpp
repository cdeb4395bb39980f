#include "art/portraits/portrait.h"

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

/// Lays a figure down with a rim of light just inside its outline, and lets it sink into shadow toward `bottom`.
void layLit(cairo_t* cr, const Picture& figure, const Lighting& lighting, double rimWidth, double bottom) {
    const Picture rim = pictureOf(cr, [&] {
        stamp(cr, figure, towardBackLight * (-0.7 * rimWidth), lighting.rim.faded(0.85));
        stamp(cr, figure, towardBackLight * (-1.7 * rimWidth), theme::ink, CAIRO_OPERATOR_DEST_OUT);
    });
    lay(cr, pictureOf(cr, [&] {
            lay(cr, figure);
            lay(cr, rim, CAIRO_OPERATOR_ATOP);
            cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
            useLinear(cr, {0, bottom * 0.4}, {0, bottom}, {{0, lighting.deep.faded(0)}, {1, lighting.deep.faded(0.5)}});
            cairo_paint(cr);
        }));
}

/// The motif on a pool of its own colour, which fades away before the edges of the portrait.
void paintBackdrop(cairo_t* cr, const Sitting& sitting) {
    const Lighting& lighting = sitting.lighting;
    const Picture backdrop = pictureOf(cr, [&] {
        use(cr, lighting.deep);
        cairo_paint(cr);
        cairo_translate(cr, sitting.head.x, sitting.head.y);
        glow(cr, {}, 150, lighting.colour.faded(0.75));
        sitting.motif(cr, lighting);
    });
    const Picture pool = pictureOf(cr, [&] {
        cairo_scale(cr, portraitExtent.right, portraitExtent.bottom);
        useRadial(cr, {}, 1.35, {{0.55, theme::ink}, {1, theme::ink.faded(0)}});
        cairo_paint(cr);
    });
    cairo_set_source(cr, backdrop.get());
    cairo_mask(cr, pool.get());
}

void compose(cairo_t* cr, const Picture& figure, const Sitting& sitting) {
    constexpr double rimWidth = 2.2;
    paintBackdrop(cr, sitting);
    stamp(cr, figure, {6, 3}, sitting.lighting.deep.faded(0.55));
    layLit(cr, figure, sitting.lighting, rimWidth, portraitExtent.bottom);
}

} // namespace

void paintFace(cairo_t* cr, const Look& look, const Sitting& sitting, std::span<const Attire> layers) {
    constexpr double zoom = 3.3;
    constexpr double rimWidth = 1.2;
    const Lighting& lighting = sitting.lighting;
    const Saved saved(cr);
    rectangle(cr, faceBox);
    cairo_clip(cr);
    useLinear(cr, {0, faceBox.top}, {0, faceBox.bottom},
              {{0, mix(lighting.deep, lighting.colour, 0.3)}, {1, lighting.colour}});
    cairo_paint(cr);
    {
        const Saved small(cr);
        cairo_scale(cr, 0.4, 0.4);
        sitting.motif(cr, lighting);
    }
    const Figure figure = bust(look.build, sitting.pose.face).figure;
    layLit(cr, sitter(cr, look, figure, {-1, 2}, zoom * sitting.faceZoom, layers), lighting, rimWidth,
           faceBox.bottom * 1.5);
}

void paintPortrait(cairo_t* cr, const Look& look, const Sitting& sitting, std::span<const Attire> layers) {
    compose(cr, sitter(cr, look, posed(sitting.pose, look.build), sitting.head, sitting.zoom, layers), sitting);
}

void paintStranger(cairo_t* cr, const Look& look, const Sitting& sitting) {
    const Picture figure = sitter(cr, look, posed(sitting.pose, look.build), sitting.head, sitting.zoom, {});
    compose(cr, pictureOf(cr, [&] { stamp(cr, figure, {}, theme::ink); }), sitting);
}

} // namespace ember::art
