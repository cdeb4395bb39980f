#pragma once

#include "art/effects/energy.h"
#include "art/figure/look.h"
#include "assets/layer_sprites.h"

// What each transformation does to hair of any style.

namespace ember::art {

struct Dye {
    Paint root;
    Paint body;
    Paint tip;
    Paint shade;
    Paint gleam;
    Paint iris; ///< a transformation lights the eyes too

    /// Between one lock and the next.
    constexpr Paint line() const { return mix(shade, theme::ink, 0.55); }
};

Dye naturalDye(Paint colour, Paint tips);

/// Paints in the head's coordinates.
using Flourish = void (*)(cairo_t* cr, const Figure& figure, const Dye& dye);

struct HairForm {
    std::optional<Dye> dye; ///< nothing keeps the style's own colour
    effects::Energy fire{}; ///< of the crown on a cropped head
    Vec heading{0, -1};     ///< the way that the hair is drawn
    double lift = 0;        ///< 0 to 1: how far it turns that way
    double growth = 0;      ///< the share by which it lengthens
    double flick = 0;       ///< degrees by which the tips curl
    double wave = 5;        ///< degrees by which it ripples
    int tempo = 1;          ///< its ripples to one of cloth's
    Flourish halo = nullptr;
    Flourish motes = nullptr;
};

const HairForm& hairFormOf(HairTag tag);

} // namespace ember::art
