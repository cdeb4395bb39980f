#pragma once

#include <array>
#include <functional>

#include "art/brush.h"

// How energy is drawn: flat bands of colour from a deep edge to a white core, in outlines that come to points.
// A `phase` runs from 0 to 1 over an animation, and everything that loops looks the same at 1 as at 0.

namespace ember::art::effects {

inline constexpr Paint whiteHot = rgb(0xffffff);

/// The edge is deep enough to stand out against snow or a noon sky.
struct Energy {
    Paint edge;
    Paint body;
    Paint light;
    Paint core = whiteHot;

    constexpr std::array<Paint, 4> bands() const { return {edge, body, light, core}; }
};

inline constexpr Energy azure{rgb(0x1557d8), rgb(0x27b6ff), rgb(0xa2efff)};
inline constexpr Energy cobalt{rgb(0x16208f), rgb(0x2f5cff), rgb(0x8fc0ff)};
inline constexpr Energy frost{rgb(0x2b7fb8), rgb(0x8be6f5), rgb(0xdcfbff)};
inline constexpr Energy jade{rgb(0x06604e), rgb(0x17cf8c), rgb(0xa6ffcf)};
inline constexpr Energy venom{rgb(0x2c6b12), rgb(0x86dd1f), rgb(0xe4ff8a)};
inline constexpr Energy volt{rgb(0xb87400), rgb(0xffdc1f), rgb(0xfff8a6)};
inline constexpr Energy amber{rgb(0xb8480c), rgb(0xffa51f), rgb(0xffe484)};
inline constexpr Energy fire{rgb(0xb81d1d), rgb(0xff6f1f), rgb(0xffd24a)};
inline constexpr Energy scarlet{rgb(0x7d0a2b), rgb(0xf5273f), rgb(0xff9d8c)};
inline constexpr Energy rose{rgb(0xa3136b), rgb(0xff55a8), rgb(0xffbfe0)};
inline constexpr Energy violet{rgb(0x47169e), rgb(0xa04bff), rgb(0xe0b8ff)};
inline constexpr Energy silver{rgb(0x5670b0), rgb(0xb9d7ff), rgb(0xebf5ff)};
inline constexpr Energy radiance{rgb(0xd19a2e), rgb(0xffe9a3), rgb(0xfffbe6)};
inline constexpr Energy umbra{rgb(0xe2b0ff), rgb(0x8a2be2), rgb(0x3a1170), rgb(0x0d0618)};

/// Swings between -1 and 1 once a loop; `offset` is in loops too.
double wave(double phase, double offset = 0);
/// Scatter that is new in every picture of an animation.
Scatter flicker(double phase);

// Outlines, each added to the current path.

/// Continues the path to `to`, bowed toward `pull`.
void bowTo(cairo_t* cr, Vec pull, Vec to);
/// A stroke that is pointed at both ends, and bowed sideways by `bend` pixels.
void sliver(cairo_t* cr, Vec from, Vec to, double width, double bend = 0);
/// The same along an ellipse about the origin, clockwise from `from` radians.
void swoosh(cairo_t* cr, Vec radii, double from, double sweep, double width);
/// A four-pointed glint.
void glint(cairo_t* cr, Vec centre, Vec radii);

struct Star {
    int points = 8;
    double inner = 0;
    double outer = 0;
    double radians = 0;
    double twist = 0;  ///< radians by which each tip trails its root, which makes a pinwheel
    double ragged = 0; ///< the share of its length that a point may lose
};
void star(cairo_t* cr, const Star& shape, Scatter scatter = Scatter(0));

/// A ball flying right, with tongues of flame that reach `tail` pixels behind its centre.
void comet(cairo_t* cr, double radius, double tail, int tongues, double phase);

// Each of these uses up the current path.

/// Fills the path once for each band, ever smaller about the origin. `alongside` may add to each band in its turn.
void nested(cairo_t* cr, const Energy& energy, const std::function<void(std::size_t band)>& alongside = {});
/// Fills the path with bands of an even `width` that follow its outline, for shapes that must stay recognisable.
void rimmed(cairo_t* cr, const Energy& energy, double width);
/// Fills a small shape bright, with a thin deep edge.
void spark(cairo_t* cr, const Energy& energy);
/// Takes the path out of what has been painted.
void erase(cairo_t* cr, double share = 1);

// Whole ornaments.

void orb(cairo_t* cr, double radius, const Energy& energy);
void halo(cairo_t* cr, double radius, const Energy& energy);
void lightning(cairo_t* cr, Vec from, Vec to, const Energy& energy, Scatter& scatter, double width = 1);
/// Bolts that leap outward from the radius `inner` to `outer`.
void crackle(cairo_t* cr, int bolts, double inner, double outer, const Energy& energy, double phase);
/// Slivers thrown out from the origin, `age` of the way through their flight.
void shrapnel(cairo_t* cr, int pieces, double reach, double age, const Energy& energy);
/// A broken ring that widens to `radii` and wears away as `age` goes to 1.
void shockwave(cairo_t* cr, Vec radii, double age, const Energy& energy);

/// A clenched fist punching right, about 40 px long. `finish` paints each piece's outline, from the back to the front.
void fist(cairo_t* cr, const std::function<void()>& finish);

} // namespace ember::art::effects
