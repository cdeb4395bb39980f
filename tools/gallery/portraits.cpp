#include <string>
#include <vector>

#include "art/theme.h"
#include "assets/catalogue.h"
#include "assets/portrait_sprites.h"
#include "gallery.h"

namespace ember::gallery {
namespace {

void writeGrid(const Gallery& gallery, std::string_view name, const std::vector<std::string>& sprites, int columns,
               double scale) {
    const Vec cell = spriteNamed(sprites.front()).extent.size() + Vec{8, 8};
    const auto rows = (std::ssize(sprites) + columns - 1) / columns;
    Sheet sheet(gallery, name, {cell.x * columns, cell.y * static_cast<double>(rows)}, scale, art::theme::night);
    for (int i = 0; const std::string& sprite : sprites) {
        const int row = i / columns;
        sheet.place(spriteNamed(sprite), 0, {{cell.x * (i++ % columns + 0.5), cell.y * (row + 0.5)}});
    }
}

} // namespace

void writePortraits(const Gallery& gallery) {
    std::vector<std::string> faces;
    std::vector<std::string> portraits;
    for (const std::string_view prefix : portraitPrefixes) {
        faces.push_back(std::string(prefix) + "Face");
        portraits.push_back(std::string(prefix) + "Portrait");
    }
    faces.emplace_back("PlainFace");
    portraits.insert(portraits.end(), {basePortraitName(0, 0), "PlaceholderPortrait"});
    writeGrid(gallery, "faces", faces, 7, 3);
    writeGrid(gallery, "portraits", portraits, 3, 2);
}

} // namespace ember::gallery
