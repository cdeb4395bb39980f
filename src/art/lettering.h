#pragma once

#include <string_view>

#include "art/brush.h"

// The game's one typeface, as outlines that can be filled and stroked like any other path.

namespace ember::art {

enum class Align { Left, Centre, Right };

struct Lettering {
    double size = 12; ///< pixels to the em
    Align align = Align::Centre;
    double tracking = 0; ///< extra space between letters, in ems
    double slant = 0;    ///< how far the letters lean to the right for each pixel of height
};

double widthOf(std::string_view text, const Lettering& lettering);

/// Adds the outline of one line of ASCII text to the current path. `at.y` is halfway up the capitals.
void text(cairo_t* cr, std::string_view text, Vec at, const Lettering& lettering);

} // namespace ember::art
