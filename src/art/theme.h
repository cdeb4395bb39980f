#pragma once

#include "art/brush.h"

/// The palette shared by every screen, banner and button.
namespace ember::art::theme {

inline constexpr Paint ink = rgb(0x160d22);   ///< outlines and the deepest shadow
inline constexpr Paint night = rgb(0x241638); ///< panels
inline constexpr Paint dusk = rgb(0x47295e);  ///< raised surfaces
inline constexpr Paint wine = rgb(0x7d1426);
inline constexpr Paint crimson = rgb(0xd8323c);
inline constexpr Paint ember = rgb(0xff7a26);
inline constexpr Paint gold = rgb(0xffcb47);
inline constexpr Paint cream = rgb(0xfff3dc); ///< text
inline constexpr Paint haze = rgb(0xb7a3cc);  ///< quiet text
inline constexpr Paint ki = rgb(0x4fd8ff);

} // namespace ember::art::theme
