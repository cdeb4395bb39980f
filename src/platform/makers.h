#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/media.h"

// What a host with a screen and a speaker asks of whoever makes the pictures and the sounds.

namespace ember {

/// Rows of premultiplied 0xAARRGGBB pixels, without padding.
struct Bitmap {
    int left = 0; ///< of the first column, in bitmap pixels from the origin of what was painted
    int top = 0;  ///< of the first row, likewise
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// Paints pictures. Any number of threads may call it at once.
class Artist {
public:
    virtual ~Artist() = default;

    /// The `part` of a sprite's extent, at `scale` bitmap pixels to the sprite's one. `frame` may lie between frames.
    virtual Bitmap paint(const Sprite& sprite, double frame, double scale, const Box& part) const = 0;
    /// One line of white text whose origin is its top-left corner.
    virtual Bitmap letter(std::string_view line, const Font& font, double scale) const = 0;
};

inline constexpr int sampleRate = 44100;

/// Stereo frames at `sampleRate`, left sample first.
using Samples = std::vector<std::int16_t>;

/// Makes sounds. Any number of threads may call it at once.
class Synthesiser {
public:
    virtual ~Synthesiser() = default;

    virtual Samples render(const Sound& sound) const = 0;
};

} // namespace ember
