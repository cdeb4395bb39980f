#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The hair and the outfits that are drawn over the base fighter. Each has a sprite for every sprite of the body, named
// by its own prefix and the body's suffix, with the body's frames.

namespace ember {

/// Counting style 0 and outfit 0, which are the bare fighter's.
inline constexpr int hairStyleCount = 7;
inline constexpr int outfitCount = 7;

/// How a transformation shows in the hair.
enum class HairTag : std::uint8_t { None, Kirra, God, Blue, Veyl };
inline constexpr std::array hairTags{HairTag::None, HairTag::Kirra, HairTag::God, HairTag::Blue, HairTag::Veyl};

/// Empty for style 0 with no tag, which is no hair at all.
std::string hairPrefix(int style, HairTag tag);
/// Empty for outfit 0.
std::string_view outfitPrefix(int outfit);
std::string layerSpriteName(std::string_view prefix, std::string_view suffix);

/// One hair style with one tag, or one outfit.
struct LayerFamily {
    std::string prefix;
    int hairStyle = 0;
    HairTag tag = HairTag::None;
    int outfit = 0; ///< 0 for hair
};

std::vector<LayerFamily> layerFamilies();

/// The suffixes that every family has.
std::vector<std::string_view> layerSuffixes();

} // namespace ember
