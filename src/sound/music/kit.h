#pragma once

#include "sound/music/score.h"

// The instruments and figures that several tracks share.

namespace ember::sound {

extern const Instrument& kick;
extern const Instrument& snare;
extern const Instrument& hat;
extern const Instrument& openHat;
extern const Instrument& crash;
extern const Instrument& highTom;
extern const Instrument& lowTom;
extern const Instrument& riser; ///< a rush of air that peaks after about a bar
extern const Instrument& strings;

inline constexpr std::string_view tacet = "................";
inline constexpr std::string_view downbeat = "x...............";
inline constexpr std::string_view wholeBar = "x---------------";
inline constexpr std::string_view everyFourBars = "x...............|................|................|................";

} // namespace ember::sound
