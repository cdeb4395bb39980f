#include "platform/sdl/picture_cache.h"

#include <algorithm>

#include "platform/sdl/pixels.h"

namespace ember::sdl {
namespace {

/// The main thread has a core of its own, and paints too while it waits.
unsigned spareCores() {
    return std::clamp(std::thread::hardware_concurrency(), 2U, 8U) - 1;
}

/// Each painter has a heap of its own, which holds what it painted until that is uploaded, and its free memory apart
/// from the others'. Two painting ahead kept up as well as four in the tour of `make bench`, side by side: a stand-in
/// showed in 716 and 720 of 8025 frames, against 725 and 732, and the peak was 197 and 198 MB, against 202 and 203.
unsigned paintersAhead() {
    return std::max(spareCores() / 3, 1U);
}

/// A picture that comes back, such as an idle pose's or a spark's, is likely to come back again, and one of an
/// animation played once is not: so the first is kept as though it had been used this many frames later.
constexpr std::uint64_t returnsKept = seconds(3);

/// A painter's time goes mostly on its paths, not its pixels, so a small picture takes about as long to paint again
/// as a large one, for far less memory: one of this many bytes is kept as though it had been used a second later, and
/// one of half as many, two seconds later.
constexpr double bytesKeptASecond = 512 * 1024;
constexpr double longestKept = seconds(60);

/// The frame after the last use as which the cache counts an entry's when it lets go of the oldest.
std::uint64_t countedAsUsed(std::uint64_t lastUsed, bool cameBack, std::size_t bytes) {
    const double forSize = std::min(longestKept, seconds(1) * bytesKeptASecond / std::max<double>(bytes, 1));
    return lastUsed + (cameBack ? returnsKept : 0) + static_cast<std::uint64_t>(forSize);
}

bool awaitsAPainter(const Picture& picture) {
    return picture.painting() && !picture.painting()->isBegun();
}

/// Whether or not it has been uploaded.
bool isPainted(const Picture& picture) {
    return !picture.painting() || picture.awaitsUpload();
}

} // namespace

PictureCache::PictureCache(const Artist& artist)
    : artist_(artist), urgent_(spareCores(), Workers::Urgency::Now), ahead_(paintersAhead()) {}

template <class Make>
Picture& PictureCache::findOrAdd(const Subject& subject, Make make) {
    auto found = entries_.find(subject);
    if (found == entries_.end()) found = entries_.emplace(subject, Entry{make(), frame_}).first;
    Entry& entry = found->second;
    entry.cameBack = entry.cameBack || entry.lastUsed + 1 < frame_;
    entry.lastUsed = frame_;
    return found->second.picture;
}

Picture& PictureCache::pictureOf(const Tile& tile) {
    return findOrAdd(tile, [&] {
        const TileGrid grid(*tile.sprite, tile.scale);
        const double frame = double(tile.picture) / tile.sprite->picturesPerFrame;
        const Box part = grid.partToPaint(tile);
        return Picture([=, this] { return artist_.paint(*tile.sprite, frame, tile.scale, part); }, grid.pixelsOf(tile));
    });
}

Picture& PictureCache::pictureOf(std::string_view line, const Font& font, float scale) {
    const TextLine subject{std::string(line), font.name, font.size, scale};
    return findOrAdd(subject, [&] { return Picture([=, this] { return artist_.letter(subject.text, font, scale); }); });
}

Picture& PictureCache::pictureOf(Disc circle) {
    return findOrAdd(circle, [&] { return Picture([=] { return disc(circle.radius); }); });
}

bool PictureCache::hasReady(const Tile& tile) const {
    const auto found = entries_.find(tile);
    return found != entries_.end() && !found->second.picture.painting();
}

void PictureCache::paintNow(const Picture& picture) {
    if (awaitsAPainter(picture)) toPaintNow_.emplace_back(picture.painting());
    urgent_.tryToDoLast(toPaintNow_);
}

void PictureCache::paintAhead(const Picture& picture) {
    if (awaitsAPainter(picture)) toPaintAhead_.push_back(picture.painting());
}

void PictureCache::paintSometime(const Picture& picture) {
    if (awaitsAPainter(picture)) toPaintSometime_.push_back(picture.painting());
}

void PictureCache::startPaintingAhead() {
    // Whatever is left here, the next frame asks for again if it still wants it.
    if (!urgent_.tryToDoLast(toPaintNow_)) toPaintNow_.clear();
    if (!ahead_.tryToDoNext(toPaintAhead_)) toPaintAhead_.clear();
    if (!ahead_.tryToDoLast(toPaintSometime_)) toPaintSometime_.clear();
}

void PictureCache::uploadAhead(SDL_Renderer* renderer, std::size_t budget,
                               std::chrono::steady_clock::time_point until) {
    std::vector<Picture*> painted;
    for (auto& [subject, entry] : entries_) {
        if (entry.lastUsed + 1 == frame_ && entry.picture.awaitsUpload()) painted.push_back(&entry.picture);
    }
    std::ranges::sort(painted, {}, &Picture::bytes);
    for (std::size_t spent = 0; Picture * picture : painted) {
        if (spent >= budget || std::chrono::steady_clock::now() >= until) break;
        spent += picture->bytes();
        picture->upload(renderer);
    }
}

std::size_t PictureCache::trim(std::size_t budget) {
    struct Unused {
        std::uint64_t countedAsUsed;
        std::size_t bytes;
        decltype(entries_)::iterator row;
    };
    std::vector<Unused> unused;
    std::size_t held = 0;
    for (auto row = entries_.begin(); row != entries_.end(); ++row) {
        const Entry& entry = row->second;
        if (entry.lastUsed == frame_) continue;
        const std::size_t bytes = entry.picture.bytes();
        unused.push_back({countedAsUsed(entry.lastUsed, entry.cameBack, bytes), bytes, row});
        held += bytes;
    }
    std::size_t letGo = 0;
    // Most frames are within the budget, and only count.
    if (held > budget) {
        std::ranges::sort(unused, {}, &Unused::countedAsUsed);
        for (const Unused& oldest : unused) {
            if (held <= budget) break;
            if (isPainted(oldest.row->second.picture)) letGo += oldest.bytes;
            held -= oldest.bytes;
            entries_.erase(oldest.row);
        }
    }
    ++frame_;
    return letGo;
}

std::size_t PictureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [subject, entry] : entries_) total += entry.picture.bytes();
    return total;
}

} // namespace ember::sdl
