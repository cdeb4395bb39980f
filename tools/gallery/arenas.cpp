/*
 * Paints one fight-sized view per arena and then a single sheet of all of them, each Sheet being
 * written as a PNG when its function returns.
 */
#include <string>

#include "assets/arena.h"
#include "assets/catalogue.h"
#include "gallery.h"

namespace ember::gallery {
namespace {

void writeFightView(const Gallery& gallery, int map) {
    constexpr double scale = 2.25;
    // 1280x720 divided by the scale is about 569x320 sprite pixels, which the sheet's scale turns
    // back into 1280x720.
    constexpr Box view = Box::around({arena::inside.centre().x, arena::standingY}, Vec{1280, 720} * (1 / scale));
    Sheet sheet(gallery, "arena" + std::to_string(map), view.size(), scale);
    sheet.place(arena::sceneryName(map), 0, {{-view.left, -view.top}});
}

/// Two arenas a row, each whole and with its preview beside it.
void writeOverview(const Gallery& gallery) {
    constexpr Box whole = arena::viewable;
    constexpr Vec cell = whole.size() + Vec{920, 20};
    // The height comes to whole rows only for an even mapCount.
    Sheet sheet(gallery, "arenas", {cell.x * 2, cell.y * arena::mapCount / 2}, 0.5);
    for (int map = 0; map < arena::mapCount; ++map) {
        const Vec corner = cornerOf(map, 2, cell);
        const Sprite& preview = spriteNamed(arena::previewName(map));
        sheet.place(arena::sceneryName(map), 0, {corner - Vec{whole.left, whole.top}});
        // Subtracting extent.left puts the preview's left edge, not its origin, 20 pixels from the
        // arena.
        sheet.place(preview, 0, {corner + Vec{whole.width() + 20 - preview.extent.left, 0}});
    }
}

} // namespace

void writeArenas(const Gallery& gallery) {
    for (int map = 0; map < arena::mapCount; ++map) writeFightView(gallery, map);
    writeOverview(gallery);
}

} // namespace ember::gallery
