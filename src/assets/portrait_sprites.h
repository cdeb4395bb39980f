#pragma once

#include <array>
#include <string>
#include <string_view>

#include "assets/layer_sprites.h"
#include "platform/geometry.h"

// The selection screen shows each fighter twice: as a small face on its tile, and as a large portrait.

namespace ember {

/// A face is opaque and fills this square. The screen draws a frame over its outer two pixels and its corners.
inline constexpr Box faceBox = Box::around({}, {64, 64});

/// A portrait is a bust that faces left, before an emblem of its own, with its corners cut. The screen draws a card
/// behind it and a name plate below it, and mirrors it on player one's side, so it holds no text.
inline constexpr Box portraitExtent = Box::around({}, {240, 180});

/// Each has a `Face` and a `Portrait`: `Boss1` + `Face`.
inline constexpr auto portraitPrefixes =
    std::to_array<std::string_view>({"Boss1", "Boss2", "Boss5", "FinalBoss", "RealBoss", "Rogue", "Sting", "Telay",
                                     "White", "Nembra", "Primo", "Boss6"});

/// `Hair<style>Ropa<look>Face`. Some choices borrow another's face.
std::string baseFaceName(std::size_t hairStyle, std::size_t outfit);

/// `BasePortrait<style><look>`. Every choice has its own.
std::string basePortraitName(std::size_t hairStyle, std::size_t outfit);

} // namespace ember
