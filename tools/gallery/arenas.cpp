#include <string>

#include "assets/arena.h"
#include "assets/catalogue.h"
#include "gallery.h"

namespace ember::gallery {
namespace {

void writeFightView(const Gallery& gallery, int map) {
    constexpr double scale = 2.25;
    constexpr Box view = Box::around({arena::inside.centre().x, 720}, Vec{1280, 720} * (1 / scale));
    Sheet sheet(gallery, "arena" + std::to_string(map), view.size(), scale);
    sheet.place(spriteNamed("Arena" + std::to_string(map)), 0, {{-view.left, -view.top}});
}

/// Two arenas a row, each whole and with its preview beside it.
void writeOverview(const Gallery& gallery) {
    constexpr Box whole = arena::viewable;
    constexpr Vec cell = whole.size() + Vec{920, 20};
    Sheet sheet(gallery, "arenas", {cell.x * 2, cell.y * arena::mapCount / 2}, 0.5);
    for (int map = 0; map < arena::mapCount; ++map) {
        const int row = map / 2;
        const Vec corner{cell.x * (map % 2), cell.y * row};
        const Sprite& preview = spriteNamed("ArenaPreview" + std::to_string(map));
        sheet.place(spriteNamed("Arena" + std::to_string(map)), 0, {corner - Vec{whole.left, whole.top}});
        sheet.place(preview, 0, {corner + Vec{whole.width() + 20 - preview.extent.left, 0}});
    }
}

} // namespace

void writeArenas(const Gallery& gallery) {
    for (int map = 0; map < arena::mapCount; ++map) writeFightView(gallery, map);
    writeOverview(gallery);
}

} // namespace ember::gallery
