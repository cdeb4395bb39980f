#include "art/fighters/cast.h"

#include <string>

#include "art/figure/painter.h"
#include "assets/catalogue.h"
#include "assets/fighter_sprites.h"
#include "gallery.h"

namespace ember::gallery {
namespace {

/// Every form of every fighter in one pose, at its last frame or its first.
void writeLineUp(const Gallery& gallery, std::string_view name, std::string_view suffix, bool atEnd) {
    constexpr int columns = 6;
    constexpr Vec cell{64, 76};
    Sheet sheet(gallery, name, {cell.x * columns, cell.y * 3}, 4);
    for (int i = 0; const std::string_view prefix : fighterPrefixes) {
        const int row = i / columns;
        const Vec origin{cell.x * (i++ % columns + 0.5), cell.y * row + 45};
        const Sprite& sprite = spriteNamed(std::string(prefix).append(suffix));
        sheet.place(sprite, atEnd ? sprite.frames - 1 : 0, {origin});
        sheet.caption(prefix, origin + Vec{0, 27}, 3.5);
    }
}

void writeExpressions(const Gallery& gallery) {
    using namespace art::mood;
    constexpr int columns = 6;
    constexpr Vec cell{24, 28};
    Sheet sheet(gallery, "cast-expressions", {cell.x * columns, cell.y * 2}, 11);
    const art::Look& look = art::lookOf("Base");
    for (int i = 0; const art::Expression& expression : {calm, serene, focused, smug, grinning, cheering, straining,
                                                         shouting, wincing, stunned, howling, senseless}) {
        cairo_t* cr = sheet.context();
        const art::Saved saved(cr);
        const int row = i / columns;
        cairo_translate(cr, cell.x * (i++ % columns + 0.5), cell.y * row + 9);
        art::rectangle(cr, Box::sized({-cell.x / 2, -9}, cell));
        cairo_clip(cr);
        art::paintFighter(cr, look, art::bust(look.build, expression));
    }
}

} // namespace

void writeCast(const Gallery& gallery) {
    writeLineUp(gallery, "cast", "Idle", false);
    writeLineUp(gallery, "cast-wins", "Win", true);
    writeLineUp(gallery, "cast-dashes", "Left", false);
    writeLineUp(gallery, "cast-guards", "Block", false);
    writeLineUp(gallery, "cast-charges", "Charge", true);
    writeExpressions(gallery);
}

} // namespace ember::gallery
