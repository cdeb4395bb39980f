/*
 * Provides the drawing surface and grid arithmetic that the wings share. A Sheet opens a cairo
 * image, fills it with its ground and scales it, so that callers work in sprite pixels; place and
 * caption then draw, and the destructor saves.
 */
#include <cmath>
#include <iostream>

#include "art/lettering.h"
#include "art/theme.h"
#include "assets/catalogue.h"
#include "assets/fighter_sprites.h"
#include "gallery.h"

namespace ember::gallery {
namespace {

cairo_t* newContext(Vec pixels) {
    // Sizes are rounded to whole pixels, so 1597.5 becomes 1598.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(pixels.x)),
                                                          static_cast<int>(std::lround(pixels.y)));
    cairo_t* context = cairo_create(surface);
    // The context holds its own reference, so the surface lives until the context is destroyed.
    cairo_surface_destroy(surface);
    return context;
}

} // namespace

Sheet::Sheet(const Gallery& gallery, std::string_view name, Vec size, double scale, art::Paint ground)
    : studio_(gallery.studio),
      file_(gallery.folder / (std::string(name) + ".png")),
      context_(newContext(size * scale), cairo_destroy) {
    art::use(context(), ground);
    cairo_paint(context());
    cairo_scale(context(), scale, scale);
}

Sheet::~Sheet() {
    // A cairo context keeps its first error, so one check here covers all the drawing. Failures
    // are printed, not thrown, and the other sheets still get written.
    cairo_status_t status = cairo_status(context());
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(cairo_get_target(context()), file_.c_str());
    if (status != CAIRO_STATUS_SUCCESS) std::cerr << file_.string() << ": " << cairo_status_to_string(status) << '\n';
}

void Sheet::place(const Sprite& sprite, double frame, const Transform& transform) {
    studio_.place(context(), sprite, frame, transform);
}

void Sheet::place(std::string_view spriteName, double frame, const Transform& transform) {
    place(spriteNamed(spriteName), frame, transform);
}

void Sheet::caption(std::string_view text, Vec at, double size) {
    art::text(context(), text, at, {.size = size});
    art::fill(context(), art::rgb(0xffffff));
}

Vec cornerOf(int index, int columns, Vec cell) {
    // Index 7 in 3 columns is row 2, column 1.
    const int row = index / columns;
    return {cell.x * (index % columns), cell.y * row};
}

std::span<const std::string_view> formsOnSheet(std::size_t sheet, std::size_t perSheet) {
    // The start must not pass the end of the cast. With 20 forms at 6 a sheet, sheet 3 starts at
    // 18 and gets the last 2.
    const auto rest = std::span(fighterPrefixes).subspan(sheet * perSheet);
    return rest.first(std::min(perSheet, rest.size()));
}

void writeGrid(const Gallery& gallery, std::string_view name, const std::vector<std::string>& sprites, int columns,
               double scale) {
    // The first sprite sets the cell for all, so the list must not be empty. The 8 leaves a margin
    // of 4 on each side.
    const Vec cell = spriteNamed(sprites.front()).extent.size() + Vec{8, 8};
    const std::size_t rows = groupsOf(sprites.size(), columns);
    Sheet sheet(gallery, name, {cell.x * columns, cell.y * static_cast<double>(rows)}, scale, art::theme::night);
    for (int i = 0; const std::string& sprite : sprites) {
        sheet.place(sprite, 0, {cornerOf(i++, columns, cell) + cell * 0.5});
    }
}

} // namespace ember::gallery
