#pragma once

#include "art/arenas/stage.h"

// The buildings and lanterns of the temple, which the grove's wayside shrine shares.

namespace ember::art::scenery {

inline constexpr Paint lacquer = rgb(0xc8452f);
inline constexpr Paint darkLacquer = rgb(0x6c1f26);
inline constexpr Paint gilding = rgb(0xf0c05c);

/// A tiled roof that sweeps from a ridge of `ridgeWidth` at the top of `box` to upturned eaves at its bottom.
void tiledRoof(cairo_t* cr, const Box& box, double ridgeWidth, double tileWidth);

/// Lacquered posts with a latticed screen in each of the `bays` between them.
void timberStorey(cairo_t* cr, const Box& box, int bays);

void stoneLantern(cairo_t* cr, Vec foot, double scale, Paint shade, Paint lit);
void paperLantern(cairo_t* cr, Vec hook, double scale);

} // namespace ember::art::scenery
