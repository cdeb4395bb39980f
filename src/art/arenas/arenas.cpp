/*
 * Registers two pictures for each map with the studio, the full scenery and a small preview, both
 * drawn by the same painter. The `maps` table is indexed by map number, so its order decides which
 * arena a number shows.
 */
#include "art/arenas/arenas.h"

#include <array>
#include <string>

#include "art/studio.h"
#include "assets/arena.h"
#include "assets/catalogue.h"

namespace ember::art {
namespace {

constexpr std::array maps{scenery::paintSunsetCanyon, scenery::paintTempleCourt, scenery::paintNightRooftops,
                          scenery::paintGlacier,      scenery::paintVolcano,     scenery::paintBambooGrove,
                          scenery::paintDesertRuin,   scenery::paintOrbitalDeck};
static_assert(maps.size() == arena::mapCount);

/// Fits the room into a preview's `extent`: both walls, a little of what lies beyond them, and a strip of floor.
void frameAsPreview(cairo_t* cr, const Box& extent) {
    constexpr double beyondWall = 85;
    constexpr double floorDepth = 85;
    const double scale = extent.width() / (arena::inside.width() + 2 * beyondWall);
    // The last call acts first on a point: the room's middle, at a level 85 below its floor, moves
    // to the origin, is scaled, and lands at the bottom centre of `extent`.
    cairo_translate(cr, extent.centre().x, extent.bottom);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -arena::inside.centre().x, -arena::inside.bottom - floorDepth);
}

} // namespace

void addArenas(Studio& studio) {
    for (int map = 0; map < arena::mapCount; ++map) {
        const auto paint = maps[map];
        const Sprite& preview = spriteNamed(arena::previewName(map));
        studio.add(arena::sceneryName(map), [paint](cairo_t* cr, double /*frame*/) { paint(cr); });
        studio.add(preview.name, [paint, extent = preview.extent](cairo_t* cr, double /*frame*/) {
            frameAsPreview(cr, extent);
            paint(cr);
        });
    }
}

} // namespace ember::art
