#pragma once

#include <chrono>

#include "platform/sdl/tiler.h"
#include "platform/sdl/window.h"

namespace ember::sdl {

/// Draws in the window's port. Pictures are painted at the scale of the room's sharpest view and set on whole device
/// pixels, so they are crisp at any size of window; a wider view draws them smaller.
class WindowCanvas : public Canvas {
public:
    WindowCanvas(const Window& window, const Artist& artist);

    /// A frame's drawing goes between these two. After `finish` the frame is ready to be presented.
    void begin();
    void finish();
    /// For once the frame is on the screen, and before the next begins.
    void idle();
    /// For the time just before the next frame: readies the window to be drawn in, and uploads what the last frame
    /// asked for and the painters have finished since, until the clock reaches `until`.
    void prepare(std::chrono::steady_clock::time_point until);
    /// Whether the last frame waited for a picture to be painted.
    bool waited() const { return outcome_.waited; }
    /// How many of the last frame's pictures did not reach the window as painted for it.
    int unshown() const { return outcome_.unshown; }

    void look(const Box& visible, double sharpest) override;
    void expect(const Sprite& sprite, Vec scale, int first, int count) override;
    void drawSprite(const Sprite& sprite, int picture, const Transform& transform, const Tint& tint) override;
    void drawLine(std::string_view line, Vec corner, const Font& font, Color color) override;
    void fillBox(const Box& box, const Tint& tint) override;
    void fillCircle(Vec centre, double radius, const Tint& tint) override;

private:
    Vec toDevice(Vec point) const;
    Transform toDevice(const Transform& transform) const;
    /// `scale` is the picture's pixels to one of the view's.
    void drawWhole(Picture& picture, Vec origin, double scale, const Tint& tint);

    const Window& window_;
    PictureCache cache_;
    DrawList list_;
    Tiler tiler_{cache_, list_};

    Box port_;
    Box settledPort_; ///< what pictures are painted for; it lags behind `port_` while the window is being resized
    int framesSinceResize_ = 0;
    int framesSinceHandingBack_ = 0;
    bool picturesLetGo_ = false; ///< by the cache in the last frame
    DrawList::Outcome outcome_;

    double zoom_ = 1;      ///< device pixels to one of the view's
    double paintZoom_ = 1; ///< the same for the pictures: in the settled port, and for the room's sharpest view
    Vec offset_;           ///< where the view's origin lies on the device
};

} // namespace ember::sdl
