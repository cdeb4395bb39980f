#pragma once

#include <cstdint>
#include <memory>
#include <span>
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

/// A sound as it plays, a stretch at a time.
class Stream {
public:
    virtual ~Stream() = default;

    /// Fills `samples` with the frames that come next. After its last frame the sound begins again.
    virtual void read(std::span<std::int16_t> samples) = 0;
};

/// A sound made ready to be played as it is made, so that a long one need not be held whole. Any number of threads
/// may play it at once.
class Tape {
public:
    virtual ~Tape() = default;

    virtual std::size_t frames() const = 0;
    /// The frames from its start that are held, which a stream can begin with at once.
    virtual std::span<const std::int16_t> opening() const = 0;
    /// The same samples as `render` gives, from `frame` on. A stream may take a while to make what it reads, and must
    /// not outlive its tape.
    virtual std::unique_ptr<Stream> play(std::size_t frame) const = 0;
};

/// Makes sounds. Any number of threads may call it at once.
class Synthesiser {
public:
    virtual ~Synthesiser() = default;

    virtual Samples render(const Sound& sound) const = 0;
    /// Takes about as long as `render`. This one holds the whole sound, and opens with all of it.
    virtual std::unique_ptr<const Tape> tape(const Sound& sound) const;
};

} // namespace ember
