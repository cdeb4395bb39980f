/*
 * Builds the sprites of hair and outfits by crossing every family with every pose of the base
 * fighter. `hairPrefix` and `outfitPrefix` name the families, and `layerSpriteName` joins a prefix
 * to a pose's suffix. A sprite must be looked up by a name made in the same way, since the
 * spelling has exceptions.
 */
#include "assets/layer_sprites.h"

#include <array>

#include "assets/arena.h"
#include "assets/catalogue.h"
#include "assets/fighter_sprites.h"

namespace ember {
namespace {

constexpr Box hairExtent{-50, -62, 52, 42};
constexpr Box outfitExtent{-46, -44, 48, 36};

// One list for both `layerSuffixes` and `layerSprites`, so that they agree on the poses and their
// order.
std::vector<PoseSprite> bodyPoses() {
    std::vector poses(commonPoseSprites.begin(), commonPoseSprites.end());
    poses.insert(poses.end(), basePoseSprites.begin(), basePoseSprites.end());
    return poses;
}

} // namespace

std::string hairPrefix(int style, HairTag tag) {
    constexpr std::array tags{"", "Kirra", "God", "Blue", "Veyl"};
    constexpr std::array<const char*, hairStyleCount> stems{"Hair0",     "Hair3", "Tessun", "RasmirHair",
                                                            "HairQuara", "Hair5", "Hair6"};
    // Without this, the bare fighter would get the name `Hair0`, which no family has.
    if (style == 0 && tag == HairTag::None) return {};
    // Style 2 carries its tag in the middle, as in `TessunGodHair`, while style 5 gives
    // `Hair5God`. A style outside 0 to 6 throws from `at`.
    return std::string(stems.at(style)) + tags.at(static_cast<std::size_t>(tag)) + (style == 2 ? "Hair" : "");
}

std::string_view outfitPrefix(int outfit) {
    // The order is not that of the digits: outfit 4 is `Ropa5` and outfit 5 is `Ropa4`.
    constexpr std::array<const char*, outfitCount> prefixes{"", "Ropa1", "Ropa2", "Ropa3", "Ropa5", "Ropa4", "Ropa6"};
    return prefixes.at(outfit);
}

std::string layerSpriteName(std::string_view prefix, std::string_view suffix) {
    // This one is spelt with a small L.
    if (prefix == "Hair0Kirra" && suffix == "Idle") return "Hair0Kirraldle";
    return std::string(prefix).append(suffix);
}

std::vector<LayerFamily> layerFamilies() {
    using enum HairTag;
    std::vector<LayerFamily> families;
    // 7 styles by 5 tags, less the bare one, make 34 hair families; the 6 outfits bring them to
    // 40.
    for (int style = 0; style < hairStyleCount; ++style) {
        for (const HairTag tag : hairTags) {
            if (style != 0 || tag != None) families.push_back({hairPrefix(style, tag), style, tag});
        }
    }
    for (int outfit = 1; outfit < outfitCount; ++outfit) {
        families.push_back({.prefix = std::string(outfitPrefix(outfit)), .outfit = outfit});
    }
    return families;
}

std::vector<std::string_view> layerSuffixes() {
    std::vector<std::string_view> suffixes;
    for (const PoseSprite& pose : bodyPoses()) suffixes.push_back(pose.suffix);
    return suffixes;
}

std::vector<Sprite> sections::layerSprites() {
    const std::vector<PoseSprite> poses = bodyPoses();
    std::vector<Sprite> sprites;
    for (const LayerFamily& family : layerFamilies()) {
        for (const PoseSprite& pose : poses) {
            // Takes the body's frames and pictures per frame, so a layer keeps step with the body
            // under it. An `outfit` of 0 marks hair, which gets the larger extent.
            sprites.push_back({layerSpriteName(family.prefix, pose.suffix), pose.frames, arena::fighterShape,
                               family.outfit != 0 ? outfitExtent : hairExtent, pose.picturesPerFrame});
        }
    }
    return sprites;
}

} // namespace ember
