#pragma once

#include <optional>

#include "core/pose.h"

// Which sprite a hair or outfit layer shows.

namespace ember {

/// All that the choice depends on.
struct Appearance {
    int style = 0; ///< the hair style or the outfit, within its table
    int form = 0;
    Pose pose = Pose::Idle;              ///< as shown: see `poseShown`
    std::optional<std::size_t> special1; ///< nothing while the setting is out of range
    std::optional<std::size_t> special2;

    friend bool operator==(const Appearance&, const Appearance&) = default;
};

/// A null sprite shows nothing; no sprite at all leaves the layer's picture as it was.
using SpriteChoice = std::optional<SpriteRef>;

SpriteChoice playerHairSprite(const Appearance& look);
SpriteChoice playerOutfitSprite(const Appearance& look);

// The computer's side has tables for only the first few styles.
inline constexpr int opponentHairStyleCount = 4;
inline constexpr int opponentOutfitCount = 3;

SpriteChoice opponentHairSprite(const Appearance& look);
SpriteChoice opponentOutfitSprite(const Appearance& look);

} // namespace ember
