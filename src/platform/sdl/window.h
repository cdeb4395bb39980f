#pragma once

#include "platform/makers.h"
#include "platform/sdl/handle.h"

namespace ember::sdl {

/// The game's window. SDL runs for as long as it lives, so it comes before whatever else uses SDL, and goes last.
class Window {
public:
    /// Throws `std::runtime_error`, with one line for the player, if there is no display.
    explicit Window(const Bitmap& icon = {});

    SDL_Window* handle() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }

    /// In the points that the mouse moves by. A dense display has several device pixels to the point.
    Vec size() const;
    /// Where the port lies, in device pixels.
    Box port() const;
    /// The place in the port, in port pixels, of a point of the window.
    Vec toPort(Vec point) const;

    /// Beyond the largest display a window would cost memory for nothing, since the driver's buffers take its size and
    /// the pictures the port's. So the window manager is asked to let it grow no larger, and a window that has grown
    /// larger anyway is shrunk. The port never outgrows that display either. Called again whenever the window or the
    /// displays change.
    void keepWithinDisplays();
    /// Takes in what the desktop tells in its own terms: where there is no window manager, the requests of other
    /// programs to resize the window.
    void take(const SDL_SysWMmsg& message);

private:
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library();
    };

    Vec sizeInPixels() const;
    void redirectResizes(bool redirected);

    Library library_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Vec largest_; ///< the most that a display holds, in points
};

} // namespace ember::sdl
