#pragma once

#include <SDL.h>

#include "platform/makers.h"

namespace ember::sdl {

/// SDL's name for the pixels of a `Bitmap`.
inline constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_ARGB8888;
inline constexpr int bytesPerPixel = 4;
/// The order in which OpenGL takes a texture's pixels as they are: red first in memory. Mesa's software OpenGL
/// converts pixels of `pixelFormat` one by one, which took nine tenths of the time to hand a texture its pixels.
inline constexpr Uint32 textureFormat = SDL_PIXELFORMAT_ABGR8888;

/// Where a bitmap lies about its origin.
Box boundsOf(const Bitmap& bitmap);

/// Without its clear margins, but for one pixel, into which its edges can fade when it is scaled or turned.
Bitmap cropped(Bitmap bitmap);

/// Turns pixels of `pixelFormat` into pixels of `textureFormat`, and back.
void swapRedAndBlue(Bitmap& bitmap);

/// Undoes the premultiplication.
void straightenAlpha(Bitmap& bitmap);

/// A white disc with a smooth edge about the origin.
Bitmap disc(int radius);

/// A colour's channel at a strength from 0 to 1.
Uint8 faded(Uint8 channel, double strength);

/// The nearest whole pixel. Halves go up, also when a rounding error has left them a hair short.
double snapped(double pixels);

/// Where an unturned transform puts `box`, with each edge on a whole pixel. Boxes that share an edge still do.
Box snapped(const Box& box, const Transform& transform);

Box wholePixelsAround(const Box& box);

/// `box` must lie on whole pixels.
SDL_Rect toRect(const Box& box);

} // namespace ember::sdl
