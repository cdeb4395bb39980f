#pragma once

#include <cstddef>
#include <optional>

#include "platform/host.h"
#include "platform/makers.h"
#include "platform/sdl/handle.h"
#include "platform/sdl/workers.h"

namespace ember::sdl {

/// A bitmap that some thread paints, and that becomes a texture when it is first drawn.
class Picture {
public:
    /// Given `shown`, only those of the bitmap's pixels are drawn; the ones around them serve filtering.
    explicit Picture(std::function<Bitmap()> paint, std::optional<Box> shown = {});

    /// None once the picture has been drawn.
    const std::shared_ptr<Order<Bitmap>>& painting() const { return painting_; }
    bool isPainted() const { return !painting_ || painting_->isDone(); }
    /// The memory that it takes, which is none until it is painted.
    std::size_t bytes() const;

    /// Waits for the painting if need be. `transform` leads from the bitmap's pixels to the device's.
    void draw(SDL_Renderer* renderer, const Transform& transform, const Tint& tint);

private:
    void upload(SDL_Renderer* renderer, Bitmap& bitmap);
    void applyTint(const Tint& tint);

    std::shared_ptr<Order<Bitmap>> painting_;
    std::optional<Box> shown_;
    Box bounds_;
    Handle<SDL_Texture, SDL_DestroyTexture> texture_;
    bool premultiplied_ = true;
};

} // namespace ember::sdl
