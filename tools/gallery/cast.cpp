/*
 * Draws the fighters in five ways: line-ups of one pose, silhouettes, ranks in front of the
 * arenas, fitting sheets of ten poses, and close-ups of twelve expressions. writeCast runs them in
 * turn, and each builds its own Sheet, whose destructor writes the PNG, so nothing passes from one
 * to the next. All but the expressions walk fighterPrefixes and look sprites up by prefix plus
 * suffix; the expressions are painted straight from a figure. Silhouettes and arena strips share
 * placeRank, which draws at height 0 and relies on its caller to move the context first.
 */
#include "art/fighters/cast.h"

#include <string>

#include "art/figure/painter.h"
#include "assets/arena.h"
#include "assets/catalogue.h"
#include "assets/fighter_sprites.h"
#include "gallery.h"

namespace ember::gallery {
namespace {

/// Every form of every fighter in one pose, at its last frame or its first.
void writeLineUp(const Gallery& gallery, std::string_view name, std::string_view suffix, bool atEnd) {
    constexpr int columns = 6;
    constexpr Vec cell{64, 84};
    Sheet sheet(gallery, name, {cell.x * columns, cell.y * groupsOf(fighterPrefixes.size(), columns)}, 4);
    for (int i = 0; const std::string_view prefix : fighterPrefixes) {
        // The origin sits 53 down a cell of 84, which leaves room below it for the caption at 80.
        const Vec origin = cornerOf(i++, columns, cell) + Vec{cell.x / 2, 53};
        const Sprite& sprite = spriteNamed(std::string(prefix).append(suffix));
        sheet.place(sprite, atEnd ? sprite.frames - 1 : 0, {origin});
        sheet.caption(prefix, origin + Vec{0, 27}, 3.5);
    }
}

/// Every form in its stance, side by side and standing at the origin's height.
void placeRank(Sheet& sheet, double spacing) {
    for (double x = spacing / 2; const std::string_view prefix : fighterPrefixes) {
        sheet.place(std::string(prefix) + "Idle", 0, {{x, 0}});
        x += spacing;
    }
}

void writeSilhouettes(const Gallery& gallery) {
    constexpr double spacing = 60;
    // Rounding up gives an odd form its own column in the first rank.
    constexpr Vec size{spacing * groupsOf(fighterPrefixes.size(), 2), 170}; // two ranks
    Sheet sheet(gallery, "cast-silhouettes", size, 2.25, art::theme::cream);
    cairo_t* cr = sheet.context();
    cairo_push_group(cr);
    // The steps add up, so the baselines are 55 and 55 + 85 = 140. Each pass draws the whole cast,
    // and the sheet's edges cut it: with 12 forms the sheet is 360 wide, the seventh form falls
    // outside at x = 390, and the second pass brings it back to 30.
    for (const Vec step : {Vec{0, 55}, Vec{-size.x, size.y / 2}}) {
        cairo_translate(cr, step.x, step.y);
        placeRank(sheet, spacing);
    }
    // Popping the group also undoes the translations made since the push, so the mask lines up
    // with the sheet. The pattern now belongs to this function, which has to destroy it.
    cairo_pattern_t* shapes = cairo_pop_group(cr);
    art::use(cr, art::theme::ink);
    // A mask uses only the group's alpha, so the sprites' colours vanish and their shapes come out
    // in ink.
    cairo_mask(cr, shapes);
    cairo_pattern_destroy(shapes);
}

/// At the size of a fight, against a strip of each arena.
void writeInArenas(const Gallery& gallery) {
    constexpr double spacing = 39;
    constexpr Box strip{0, -46, spacing * fighterPrefixes.size(), 26};
    Sheet sheet(gallery, "cast-in-arenas", {strip.width(), strip.height() * arena::mapCount}, 2.25);
    cairo_t* cr = sheet.context();
    for (int map = 0; map < arena::mapCount; ++map) {
        // Translations add up and clips can only shrink, so each arena has to start from the saved
        // state.
        const art::Saved saved(cr);
        // Moves the strip's top edge to map * 72: for map 1 the shift is 72 + 46 = 118, and the
        // top at -46 lands on 72.
        cairo_translate(cr, 0, map * strip.height() - strip.top);
        art::rectangle(cr, strip);
        cairo_clip(cr);
        // Puts the arena's standing height at y = 0, where placeRank sets the fighters, and its
        // middle at the strip's middle.
        sheet.place(arena::sceneryName(map), 0, {{strip.centre().x - arena::inside.centre().x, -arena::standingY}});
        placeRank(sheet, spacing);
    }
}

/// Six forms a sheet, in the poses that try a costume hardest.
void writeFittings(const Gallery& gallery) {
    constexpr std::size_t rows = 6;
    constexpr Vec cell{66, 74};
    constexpr auto poses = std::to_array<std::pair<std::string_view, double>>({{"Left", 1},
                                                                               {"Block", 2},
                                                                               {"Combo1Attack2", 2},
                                                                               {"Combo1Attack4", 2},
                                                                               {"Combo2Attack3", 2},
                                                                               {"Special1", 9},
                                                                               {"Charge", 4},
                                                                               {"Damage3", 1},
                                                                               {"Dead", 10},
                                                                               {"Win", 12}});
    for (std::size_t page = 0; page < groupsOf(fighterPrefixes.size(), rows); ++page) {
        // Built inside the loop, so each page is written before the next begins. The height stays
        // at six rows even if the last page has fewer forms.
        Sheet sheet(gallery, "cast-fittings" + std::to_string(page), {cell.x * poses.size(), cell.y * rows}, 2.25);
        for (Vec at{0, 48}; const std::string_view prefix : formsOnSheet(page, rows)) {
            at.x = cell.x / 2;
            for (const auto& [suffix, frame] : poses) {
                sheet.place(std::string(prefix).append(suffix), frame, {at});
                at.x += cell.x;
            }
            at.y += cell.y;
        }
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
        const art::Placed placed(cr, cornerOf(i++, columns, cell) + Vec{cell.x / 2, 9});
        // In the moved coordinates this rectangle is exactly the cell, and the clip keeps a bust
        // from spilling into its neighbours.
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
    writeSilhouettes(gallery);
    writeInArenas(gallery);
    writeFittings(gallery);
    writeExpressions(gallery);
}

} // namespace ember::gallery
