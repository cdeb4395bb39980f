#pragma once

#include <chrono>

#include "platform/sdl/tiler.h"
#include "platform/sdl/window.h"

namespace ember::sdl {

/// Draws in the window's port. Pictures are painted at the scale shown and set on whole device pixels, so they are
/// crisp at any size of window.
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
    /// How many tiles of the last frame were shown by a stand-in, while they were painted.
    int standInsShown() const { return standInsShown_; }

    void look(const Box& visible) override;
    void drawingsOf(std::uint64_t room, std::uint64_t drawer) override { tiler_.drawingsOf(room, drawer); }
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
    int standInsShown_ = 0;

    double zoom_ = 1;        ///< device pixels to one of the view's
    double settledZoom_ = 1; ///< the same in the settled port
    Vec offset_;             ///< where the view's origin lies on the device
};

} // namespace ember::sdl
