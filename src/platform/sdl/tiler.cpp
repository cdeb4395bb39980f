#include "platform/sdl/tiler.h"

#include <algorithm>
#include <utility>

#include "platform/sdl/pixels.h"

namespace ember::sdl {
namespace {

constexpr std::size_t scalesRemembered = 4;

/// An animation seldom moves on by more pictures than this in one step.
constexpr int picturesAhead = 2;

/// How far back an animation may be shown while its next picture is painted: a step or two late at most.
constexpr int picturesBehind = 3;

/// How far around the view a large picture is painted ahead, as a share of the view. A teleport or a close-up moves
/// the view sideways by up to half its width at once; up and down it moves less.
constexpr Vec lookAround{0.5, 0.25};

/// What a tile shows, in the sprite's pixels.
Box areaOf(const TileGrid& grid, const Tile& tile) {
    return grid.pixelsOf(tile).scaled(1.0 / tile.scale);
}

Placement clippedTo(const Box& area, Placement placement) {
    placement.clip = placement.clip.within(snapped(area, placement.transform));
    return placement;
}

} // namespace

void Tiler::draw(const Sprite& sprite, int picture, float scale, const Placement& placement) {
    const TileGrid grid(sprite, scale);
    const Box inSight = placement.partInSight();
    if (!inSight.overlaps(sprite.extent)) return;

    remember(sprite, scale);
    if (!grid.isOnePiece()) {
        const Vec margin{inSight.width() * lookAround.x, inSight.height() * lookAround.y};
        paintAhead(grid.tilesOver(inSight.grown(margin), picture));
    }
    for (int later = picture + picturesAhead; later > picture; --later) {
        paintAhead(grid.tilesOver(inSight, later % (sprite.frames * sprite.picturesPerFrame)));
    }
    lastDrawn_.reset();
    for (const Tile& tile : grid.tilesOver(inSight, picture)) {
        // A painted tile too waits for its turn to be uploaded, so that a screenful of them is spread over frames.
        if (!cache_.hasReady(tile) &&
            (drawAtAnotherScale(grid, tile, placement) || drawAnEarlierPicture(tile, placement) ||
             (grid.isOnePiece() && drawWhatWasShownBefore(sprite, placement)))) {
            // The frame goes on without it, and the urgent crew paints it for a later one.
            cache_.paintNow(cache_.pictureOf(tile));
            ++standIns_;
        } else if (drawer_ != 0 && roomGoesOn() && !cache_.hasPainted(tile)) {
            cache_.paintNow(cache_.pictureOf(tile));
            ++standIns_; // by nothing
        } else {
            drawTile(tile, placement);
        }
    }
    if (!grid.isOnePiece()) return;
    auto& shown = shownNow_[drawer_];
    const auto place = static_cast<std::size_t>(drawing_);
    if (shown.size() <= place) shown.resize(place + 1);
    shown[place] = lastDrawn_;
}

int Tiler::endFrame() {
    std::swap(shownBefore_, shownNow_);
    shownNow_.clear(); // keeping its buckets for the next frame
    roomBefore_ = std::exchange(room_, 0);
    drawer_ = 0;
    drawing_ = -1;
    return std::exchange(standIns_, 0);
}

bool Tiler::drawWhatWasShownBefore(const Sprite& sprite, const Placement& placement) {
    const auto found = shownBefore_.find(drawer_);
    const auto place = static_cast<std::size_t>(drawing_);
    if (!roomGoesOn() || found == shownBefore_.end() || found->second.size() <= place) return false;
    const std::optional<Tile>& before = found->second[place];
    // Another sprite of the same shape, such as another pose, stands in where this one will be.
    if (!before || before->sprite->extent != sprite.extent || !cache_.hasReady(*before)) return false;
    drawTile(*before, placement);
    return true;
}

void Tiler::paintAhead(const std::vector<Tile>& tiles) {
    for (const Tile& tile : tiles) cache_.paintAhead(cache_.pictureOf(tile));
}

void Tiler::drawTile(const Tile& tile, Placement placement) {
    lastDrawn_ = tile;
    Picture& picture = cache_.pictureOf(tile);
    cache_.paintNow(picture);
    placement.transform.scale = placement.transform.scale * (1.0 / tile.scale);
    list_.add(picture, placement);
}

bool Tiler::drawAtAnotherScale(const TileGrid& grid, const Tile& tile, const Placement& placement) {
    if (placement.transform.angle != 0) return false;
    const Placement clipped = clippedTo(areaOf(grid, tile), placement);
    std::vector<float> scales(recentScales_.begin(), recentScales_.end());
    if (const auto found = scalesOf_.find(tile.sprite); found != scalesOf_.end())
        scales.push_back(found->second.second);
    for (const float scale : scales) {
        if (scale == tile.scale || scale == 0) continue;
        const auto others = TileGrid(*tile.sprite, scale).tilesOver(clipped.partInSight(), tile.picture);
        if (!std::ranges::all_of(others, [&](const Tile& other) { return cache_.hasReady(other); })) continue;
        for (const Tile& other : others) drawTile(other, clipped);
        return true;
    }
    return false;
}

bool Tiler::drawAnEarlierPicture(const Tile& tile, const Placement& placement) {
    const int pictures = tile.sprite->frames * tile.sprite->picturesPerFrame;
    for (int back = 1; back <= std::min(picturesBehind, pictures - 1); ++back) {
        Tile earlier = tile;
        earlier.picture = (tile.picture - back + pictures) % pictures;
        if (!cache_.hasReady(earlier)) continue;
        drawTile(earlier, placement);
        return true;
    }
    return false;
}

void Tiler::remember(const Sprite& sprite, float scale) {
    auto& [now, before] = scalesOf_[&sprite];
    if (now != scale) before = std::exchange(now, scale);
    if (TileGrid(sprite, scale).isOnePiece()) return;
    std::erase(recentScales_, scale);
    recentScales_.push_front(scale);
    if (recentScales_.size() > scalesRemembered) recentScales_.pop_back();
}

} // namespace ember::sdl
