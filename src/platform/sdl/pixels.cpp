/*
 * Works on bitmaps of 32-bit pixels with alpha in the top byte, and rounds boxes to whole pixels.
 * Cropping first finds the box of all pixels that are not zero, then copies its rows only if
 * something can be cut away. The recolouring functions change the bitmap they are given. The
 * rounding functions answer in doubles, which toRect then cuts to integers.
 */
#include "platform/sdl/pixels.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace ember::sdl {
namespace {

std::span<const std::uint32_t> rowOf(const Bitmap& bitmap, int y) {
    return std::span(bitmap.pixels).subspan(static_cast<std::size_t>(y) * bitmap.width, bitmap.width);
}

/// The columns and rows that hold all that is not clear.
SDL_Rect inkOf(const Bitmap& bitmap) {
    const auto isInk = [](std::uint32_t pixel) { return pixel != 0; };
    SDL_Rect ink{};
    for (int y = 0; y < bitmap.height; ++y) {
        const auto row = rowOf(bitmap, y);
        const auto first = std::ranges::find_if(row, isInk);
        if (first == row.end()) continue;
        // The base of a reverse iterator lies one past its pixel, so ink in columns 2 to 4 gives
        // first 2, end 5 and width 3.
        const auto end = std::find_if(row.rbegin(), row.rend(), isInk).base();
        const SDL_Rect inRow{static_cast<int>(first - row.begin()), y, static_cast<int>(end - first), 1};
        // SDL passes over an empty rectangle here, so the zero one at the start does not draw the
        // corner in.
        SDL_UnionRect(&ink, &inRow, &ink);
    }
    return ink;
}

} // namespace

Box boundsOf(const Bitmap& bitmap) {
    return Box::sized({double(bitmap.left), double(bitmap.top)}, {double(bitmap.width), double(bitmap.height)});
}

Bitmap cropped(Bitmap bitmap) {
    const SDL_Rect ink = inkOf(bitmap);
    if (SDL_RectEmpty(&ink)) return {};
    const SDL_Rect whole{0, 0, bitmap.width, bitmap.height};
    const SDL_Rect withMargin{ink.x - 1, ink.y - 1, ink.w + 2, ink.h + 2};
    SDL_Rect kept{};
    // Ink that touches the bitmap's edge gets no margin on that side.
    SDL_IntersectRect(&whole, &withMargin, &kept);
    if (SDL_RectEquals(&kept, &whole)) return bitmap;

    // The offset moves with the cut, so each kept pixel stays where it was about the origin.
    Bitmap part{bitmap.left + kept.x, bitmap.top + kept.y, kept.w, kept.h};
    part.pixels.reserve(static_cast<std::size_t>(kept.w) * kept.h);
    for (int y = kept.y; y < kept.y + kept.h; ++y) {
        const auto row = rowOf(bitmap, y).subspan(kept.x, kept.w);
        part.pixels.insert(part.pixels.end(), row.begin(), row.end());
    }
    return part;
}

void swapRedAndBlue(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel = (pixel & 0xff00ff00U) | (pixel >> 16 & 0xffU) | (pixel & 0xffU) << 16;
}

void straightenAlpha(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        // Zero would be divided by, and full alpha changes nothing.
        if (alpha == 0 || alpha == 255) continue;
        const auto channel = [&](int shift) {
            // Half of alpha is added to round to the nearest: 64 at alpha 128 becomes 128. The cap
            // keeps a channel brighter than its alpha from spilling into the next one's bits.
            return std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
        };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

Bitmap disc(int radius) {
    const int reach = radius + 1;
    Bitmap bitmap{-reach, -reach, 2 * reach, 2 * reach};
    for (int y = -reach; y < reach; ++y) {
        for (int x = -reach; x < reach; ++x) {
            // Measured at the pixel's centre: full until half a pixel inside the radius, half on
            // it, none from half a pixel outside.
            const double coverage = std::clamp(radius + 0.5 - length({x + 0.5, y + 0.5}), 0.0, 1.0);
            bitmap.pixels.push_back(static_cast<std::uint32_t>(std::lround(coverage * 255)) * 0x01010101U);
        }
    }
    return bitmap;
}

Uint8 faded(Uint8 channel, double strength) {
    return static_cast<Uint8>(std::lround(channel * std::clamp(strength, 0.0, 1.0)));
}

double snapped(double pixels) {
    constexpr double hair = 0.001;
    // 2.4995 counts as a half and becomes 3.
    return std::floor(pixels + 0.5 + hair);
}

Box snapped(const Box& box, const Transform& transform) {
    const Box exact = Shape{box, transform}.bounds();
    // Each edge is rounded by itself, so the width may change with the place: 0 to 1.2 becomes 1
    // wide, 0.4 to 1.6 becomes 2.
    return {snapped(exact.left), snapped(exact.top), snapped(exact.right), snapped(exact.bottom)};
}

Box wholePixelsAround(const Box& box) {
    // An edge that passes a whole pixel by no more than the tolerance takes in no further pixel.
    return {std::floor(box.left + tolerance), std::floor(box.top + tolerance), std::ceil(box.right - tolerance),
            std::ceil(box.bottom - tolerance)};
}

SDL_Rect toRect(const Box& box) {
    return {static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width()),
            static_cast<int>(box.height())};
}

} // namespace ember::sdl
