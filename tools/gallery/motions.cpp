/*
 * Lays out movement as still pictures. writeStrips gives a sprite one row of ten moments, and
 * writeBlows gives a fighter one row of its blows at frame 1. writeMotions makes four strip sheets
 * for every fighter, one more for "Base" alone, and then pages of blows for six fighters each.
 * Strip timing comes from two sources that have to agree on the pose's name: the sprite for its
 * length and the motion for its last key.
 */
#include <cmath>
#include <string>
#include <vector>

#include "art/figure/repertoire.h"
#include "assets/catalogue.h"
#include "assets/fighter_sprites.h"
#include "gallery.h"

namespace ember::gallery {
namespace {

constexpr int columns = 10;
constexpr Vec cell{66, 78};

constexpr auto blows =
    std::to_array<std::string_view>({"Combo1Attack1", "Combo1Attack2", "Combo1Attack3", "Combo1Attack4",
                                     "Combo1Attack5", "Combo2Attack1", "Combo2Attack2", "Combo2Attack3"});

/// One row a sprite, from its first picture to the last in which it still moves.
void writeStrips(const Gallery& gallery, std::string_view prefix, std::string_view group,
                 const std::vector<std::string_view>& suffixes) {
    Sheet sheet(gallery, "motions-" + std::string(prefix) + "-" + std::string(group),
                {cell.x * columns, cell.y * static_cast<double>(suffixes.size())}, 2.4);
    for (double y = 53; const std::string_view suffix : suffixes) {
        const Sprite& sprite = spriteNamed(std::string(prefix).append(suffix));
        const double pictures = sprite.picturesPerFrame;
        const double lastKey = art::motionOf(prefix, suffix).keys.back().frame;
        // The upper bound is the start of the final picture: 4 frames at 2 pictures each end at
        // 3.5. The lower bound gives a pose that hardly moves a whole frame to show.
        const double last = std::clamp(lastKey, 1.0, sprite.frames - 1 / pictures);
        for (int column = 0; column < columns; ++column) {
            // Spreads the columns evenly from 0 to `last` and rounds to a picture that exists.
            // With last = 3.5 and 2 pictures a frame, column 5 gives 3.89, rounded to 4, so frame
            // 2. Short motions repeat pictures in neighbouring columns.
            const double frame = std::round(last * column / (columns - 1) * pictures) / pictures;
            sheet.place(sprite, frame, {{cell.x * (column + 0.55), y}});
        }
        sheet.caption(suffix, {cell.x / 2, y - 48}, 4.5);
        y += cell.y;
    }
}

/// Each fighter's eight blows as they land, one fighter a row.
void writeBlows(const Gallery& gallery, std::string_view name, std::span<const std::string_view> prefixes) {
    Sheet sheet(gallery, name,
                {cell.x * static_cast<double>(blows.size()), cell.y * static_cast<double>(prefixes.size())}, 2.8);
    for (double y = 52; const std::string_view prefix : prefixes) {
        for (double x = cell.x * 0.65; const std::string_view blow : blows) {
            sheet.place(std::string(prefix).append(blow), 1, {{x, y}});
            x += cell.x;
        }
        y += cell.y;
    }
}

} // namespace

void writeMotions(const Gallery& gallery) {
    for (const std::string_view prefix : fighterPrefixes) {
        writeStrips(gallery, prefix, "footwork", {"Idle", "Left", "Right", "Up", "Down", "Shoot", "Block", "AirBlock"});
        writeStrips(gallery, prefix, "chains", {blows.begin(), blows.end()});
        writeStrips(gallery, prefix, "hurt", {"Damage1", "Damage2", "Damage3", "Damage4", "Damage5", "Dead"});
        writeStrips(gallery, prefix, "show", {"Entrance", "Charge", "Special1", "Special2", "Win"});
    }
    writeStrips(gallery, "Base", "specials",
                {"Special3", "Special4", "Special5", "Special6", "Special7", "Special8", "Special9", "Transform",
                 "Combo2Attack4"});
    constexpr std::size_t rows = 6;
    for (std::size_t page = 0; page < groupsOf(fighterPrefixes.size(), rows); ++page) {
        // Pages count from 1 in the file name but from 0 for formsOnSheet.
        writeBlows(gallery, "motions-blows-" + std::to_string(page + 1), formsOnSheet(page, rows));
    }
}

} // namespace ember::gallery
