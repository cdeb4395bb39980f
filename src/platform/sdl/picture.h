#pragma once

#include <cstddef>
#include <optional>

#include "platform/host.h"
#include "platform/makers.h"
#include "platform/sdl/handle.h"
#include "platform/sdl/workers.h"

namespace ember::sdl {

/// Where and how something is drawn on the device.
struct Placement {
    Transform transform; ///< from its own pixels to the device's
    Tint tint;
    Box clip;

    /// What shows through the clip, in its own pixels.
    Box partInSight() const;
};

/// A bitmap that some thread paints, and that becomes a texture by the time it is first drawn.
class Picture {
public:
    /// Given `shown`, only those of the bitmap's pixels are drawn; the ones around them serve filtering. A picture
    /// without is drawn whole.
    explicit Picture(std::function<Bitmap()> paint, std::optional<Box> shown = {});

    /// None once the picture has been uploaded.
    const std::shared_ptr<Order<Bitmap>>& painting() const { return painting_; }
    bool awaitsUpload() const { return painting_ && painting_->isDone(); }
    /// The memory that it takes; while it is painted, what a tile will take at most, and none for any other picture.
    std::size_t bytes() const;

    // These wait for the painting if need be.
    void upload(SDL_Renderer* renderer);
    /// Answers whether it went to the renderer as painted: false only if it was never uploaded.
    bool draw(SDL_Renderer* renderer, const Placement& placement);

private:
    void applyTint(const Tint& tint);
    Bitmap takePainted();

    std::shared_ptr<Order<Bitmap>> painting_;
    std::optional<Box> shown_;
    Box bounds_;
    Handle<SDL_Texture, SDL_DestroyTexture> texture_;
    bool premultiplied_ = true;
};

} // namespace ember::sdl
