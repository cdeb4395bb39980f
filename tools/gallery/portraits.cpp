/*
 * Gathers the names of the face and portrait sprites, adds the plain and placeholder ones that no
 * prefix covers, and has writeGrid lay out each list, faces seven and portraits three to a row.
 */
#include <string>
#include <vector>

#include "assets/portrait_sprites.h"
#include "gallery.h"

namespace ember::gallery {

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
