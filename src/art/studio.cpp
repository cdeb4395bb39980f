/*
 * Keeps one painter for each sprite and runs it on demand, either into a caller's context or into
 * a new bitmap. `place` and `paint` both go through `paintInto`, which looks the painter up and
 * sets the line style. `paint` and `letter` both leave the sizing and setting up of the bitmap to
 * `painted`. The painters are registered in the constructor, before anything can be drawn.
 */
#include "art/studio.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "art/lettering.h"
#include "assets/catalogue.h"

namespace ember::art {
namespace {

/// The whole pixels that cover `part` at `scale`, painted by `paint`.
Bitmap painted(const Box& part, double scale, const std::function<void(cairo_t*)>& paint) {
    // Rounds outwards, but `tolerance` keeps a rounding error from adding a row or column. From
    // 0.5 to 10 at scale 1.5 is 0.75 to 15, so pixels 0 to 15.
    Bitmap bitmap{static_cast<int>(std::floor(part.left * scale + tolerance)),
                  static_cast<int>(std::floor(part.top * scale + tolerance))};
    bitmap.width = static_cast<int>(std::ceil(part.right * scale - tolerance)) - bitmap.left;
    bitmap.height = static_cast<int>(std::ceil(part.bottom * scale - tolerance)) - bitmap.top;
    // An empty or inverted part yields an empty bitmap, and `paint` is not called.
    if (bitmap.width <= 0 || bitmap.height <= 0) return {};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);

    // The surface draws into the bitmap's own memory, so `pixels` must not be resized while it
    // lives.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    // Cairo applies the later scale first, so the offset is in whole pixels: at scale 2 with
    // `left` at -24, x = -12 lands on column 0.
    cairo_translate(context.get(), -bitmap.left, -bitmap.top);
    cairo_scale(context.get(), scale, scale);
    paint(context.get());
    cairo_surface_flush(surface.get());
    return bitmap;
}

} // namespace

Studio::Studio() {
    for (const auto addPainters :
         {addArenas, addDisplay, addEffects, addFighters, addLayers, addPortraits, addScreens}) {
        addPainters(*this);
    }
}

void Studio::add(std::string_view spriteName, Painter painter) {
    // The key is the address of the catalogue's sprite, so a copy of a sprite finds no painter in
    // `paintInto`.
    if (!painters_.emplace(&spriteNamed(spriteName), std::move(painter)).second) {
        throw std::logic_error("two painters for " + std::string(spriteName));
    }
}

void Studio::paintInto(cairo_t* cr, const Sprite& sprite, double frame) const {
    const auto found = painters_.find(&sprite);
    if (found == painters_.end()) throw std::out_of_range("nothing paints " + sprite.name);
    const Saved saved(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    found->second(cr, frame);
}

void Studio::place(cairo_t* cr, const Sprite& sprite, double frame, const Transform& transform, double alpha,
                   Paint veil) const {
    const Placed placed(cr, transform.position, -transform.angle * pi / 180, transform.scale);
    // Leaves before the group is pushed, as every push needs its pop.
    if (!shows(cr, sprite.extent)) return;
    rectangle(cr, sprite.extent);
    cairo_clip(cr);
    // A painter may erase, and must then erase only its own picture.
    cairo_push_group(cr);
    paintInto(cr, sprite, frame);
    // Atop, the veil colours only what the painter has covered. Popping the group brings back the
    // former operator, and `alpha` then fades the finished picture as a whole, so overlapping
    // strokes don't show through one another.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    use(cr, veil);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

Bitmap Studio::paint(const Sprite& sprite, double frame, double scale, const Box& part) const {
    return painted(part, scale, [&](cairo_t* cr) { paintInto(cr, sprite, frame); });
}

Bitmap Studio::letter(std::string_view line, const Font& font, double scale) const {
    const Lettering lettering{.size = font.size, .align = Align::Left};
    // Room for what reaches past the measured line: size 20 with a line height of 24 spans -5 to
    // 29, with the text placed at 12.
    const double overhang = font.size / 4;
    const Box part{-overhang, -overhang, widthOf(line, lettering) + overhang, font.lineHeight + overhang};
    return painted(part, scale, [&](cairo_t* cr) {
        text(cr, line, {0, font.lineHeight / 2}, lettering);
        fill(cr, rgb(0xffffff));
    });
}

} // namespace ember::art
