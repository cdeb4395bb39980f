#pragma once

#include <chrono>
#include <map>
#include <string>
#include <variant>

#include "platform/sdl/picture.h"
#include "platform/sdl/tile_grid.h"

namespace ember::sdl {

struct TextLine {
    std::string text;
    std::string_view font;
    double size;
    float scale;

    friend auto operator<=>(const TextLine&, const TextLine&) = default; // NOLINT(modernize-use-nullptr)
};

struct Disc {
    int radius;

    friend auto operator<=>(const Disc&, const Disc&) = default; // NOLINT(modernize-use-nullptr)
};

/// Keeps the pictures that were asked for most recently, and has them painted on other threads.
class PictureCache {
public:
    explicit PictureCache(const Artist& artist);

    // A picture stays where it is until the next `trim`.
    Picture& pictureOf(const Tile& tile);
    Picture& pictureOf(std::string_view line, const Font& font, float scale);
    Picture& pictureOf(Disc circle);
    /// Painted and uploaded, so that drawing it costs next to nothing.
    bool hasReady(const Tile& tile) const;

    /// For a picture that this frame wants. The frame never waits for the painters' queue: while a painter holds it,
    /// the picture waits in the cache's own until the next call, or the frame's end. A frame that waits for a picture
    /// that no painter has begun paints it itself.
    void paintNow(const Picture& picture);
    /// For one that a later frame may want. The last to be asked for is painted first.
    void paintAhead(const Picture& picture);
    /// For one that some frame may want, after all that may be wanted sooner.
    void paintSometime(const Picture& picture);
    /// Sets the painters to those. Until a frame is drawn, they would compete with it for the cores and for the heap.
    /// What cannot be handed over at once, a later frame asks for again.
    void startPaintingAhead();

    /// Uploads what the last frame asked for and has been painted since: the smallest first, until `budget` bytes are
    /// spent or the clock reaches `until`, so that a screenful of new tiles is spread over several frames.
    void uploadAhead(SDL_Renderer* renderer, std::size_t budget,
                     std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max());
    /// Ends a frame by dropping the longest unused pictures until those that this frame did not ask for fit in `budget`
    /// bytes, where one that came back after a while, or a small one, counts as used some seconds later than it was.
    /// Answers how many bytes of painted pictures it let go.
    std::size_t trim(std::size_t budget);
    std::size_t bytes() const;

private:
    using Subject = std::variant<Tile, TextLine, Disc>;

    struct Entry {
        Picture picture;
        std::uint64_t lastUsed = 0;
        bool cameBack = false; ///< it was asked for again after frames in which it was not
    };

    template <class Make>
    Picture& findOrAdd(const Subject& subject, Make make);

    const Artist& artist_;
    std::map<Subject, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::vector<std::weak_ptr<Job>> toPaintNow_;
    std::vector<std::weak_ptr<Job>> toPaintAhead_;
    std::vector<std::weak_ptr<Job>> toPaintSometime_;
    // Two crews, so that what a frame waits for never queues behind what it does not.
    Workers urgent_;
    Workers ahead_;
};

} // namespace ember::sdl
