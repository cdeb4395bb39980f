#include "assets/portrait_sprites.h"

#include <set>

#include "assets/catalogue.h"

namespace ember {

std::string baseFaceName(std::size_t hairStyle, std::size_t outfit) {
    constexpr std::array<int, hairStyleCount> faceStyles{0, 1, 2, 3, 4, 5, 2};
    constexpr std::array<int, outfitCount> faceLooks{0, 1, 2, 3, 5, 3, 3};
    constexpr std::size_t styleWithOneFace = 4;
    const int look = hairStyle == styleWithOneFace ? 0 : faceLooks.at(outfit);
    return "Hair" + std::to_string(faceStyles.at(hairStyle)) + "Ropa" + std::to_string(look) + "Face";
}

std::string basePortraitName(std::size_t hairStyle, std::size_t outfit) {
    // The look that each outfit wears, which is the number in its sprites' names: outfit 4 is drawn by `Ropa5Win`.
    constexpr std::array<std::size_t, outfitCount> outfitLooks{0, 1, 2, 3, 5, 4, 6};
    return "BasePortrait" + std::to_string(hairStyle) + std::to_string(outfitLooks.at(outfit));
}

std::vector<Sprite> sections::portraitSprites() {
    std::set<std::string> faces{"PlainFace"}; // the base fighter, when its hair style or outfit is out of range
    std::set<std::string> portraits{"PlaceholderPortrait"}; // nobody in particular
    for (const std::string_view prefix : portraitPrefixes) {
        faces.insert(std::string(prefix) + "Face");
        portraits.insert(std::string(prefix) + "Portrait");
    }
    for (std::size_t hairStyle = 0; hairStyle < hairStyleCount; ++hairStyle) {
        for (std::size_t outfit = 0; outfit < outfitCount; ++outfit) {
            faces.insert(baseFaceName(hairStyle, outfit));
            portraits.insert(basePortraitName(hairStyle, outfit));
        }
    }

    std::vector<Sprite> sprites;
    sprites.reserve(faces.size() + portraits.size());
    for (const std::string& name : faces) sprites.push_back({.name = name, .shape = faceBox, .extent = faceBox});
    for (const std::string& name : portraits) sprites.push_back({.name = name, .extent = portraitExtent});
    return sprites;
}

} // namespace ember
