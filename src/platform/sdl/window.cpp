#include "platform/sdl/window.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/sdl/letterbox.h"
#include "platform/sdl/pixels.h"

// Last, since Xlib's names and macros are not namespaced.
#include <SDL_syswm.h>

namespace ember::sdl {
namespace {

constexpr int smallestWidth = 320;
constexpr int smallestHeight = 180;

/// Left to itself, SDL settles for a window that nobody can see. SDL_VIDEODRIVER still overrides this choice.
void allowOnlyRealDisplays() {
    if (std::string_view(SDL_GetPlatform()) != "Linux") return;
    const bool mayHaveWayland = SDL_getenv("XDG_RUNTIME_DIR") != nullptr; // Without it, merely trying prints an error.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, mayHaveWayland ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
}

/// Waiting for the display prevents tearing, but a slow display would hold the game below its speed.
bool refreshesFasterThanTheGame(SDL_Window* window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode.refresh_rate > roomSpeed;
}

void setIcon(SDL_Window* window, Bitmap icon) {
    if (icon.pixels.empty()) return;
    straightenAlpha(icon);
    const Handle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, bytesPerPixel * 8, icon.width * bytesPerPixel, pixelFormat));
    SDL_SetWindowIcon(window, surface.get());
}

/// The widest and the tallest of the displays, in points, since a window may fill either. The headless drivers' one
/// display is a made-up 1024 x 768, which bounds nothing.
Vec largestDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "dummy" || driver == "offscreen") return unbounded;
    Vec largest;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) != 0) continue;
        largest = {std::max(largest.x, double(bounds.w)), std::max(largest.y, double(bounds.h))};
    }
    return largest.x > 0 && largest.y > 0 ? largest : unbounded;
}

#ifdef SDL_VIDEO_DRIVER_X11

/// When the display goes away, Xlib would end the process with `exit`, which destroys what is static. `quick_exit`
/// destroys nothing, and still has every change saved and the sound faded out first.
[[noreturn]] int endWithoutTheDisplay(Display* /*display*/) {
    std::cerr << "emberfist: the display has gone away\n";
    std::quick_exit(EXIT_FAILURE);
}

/// The window as the X server knows it, if it is on one.
std::optional<SDL_SysWMinfo> x11Of(SDL_Window* window) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return info;
}

std::atomic<::Window> gamesWindow = None; ///< once it is made
XErrorHandler othersHandler = nullptr;    ///< what Xlib, or SDL before it, does with every other error

/// Another program may destroy the window, as `xdotool windowclose` does, and Xlib then reports the next request about
/// it as an error, for which it would end the process with `exit`. So the game ends as it does when the display goes
/// away instead.
int endWithoutTheWindow(Display* display, XErrorEvent* error) {
    const ::Window window = gamesWindow;
    const bool gone = window != None && error->resourceid == window &&
                      (error->error_code == BadWindow || error->error_code == BadDrawable);
    if (!gone) return othersHandler(display, error);
    std::cerr << "emberfist: the window has gone away\n";
    std::quick_exit(EXIT_FAILURE);
}

/// From the moment that the window is on the server, as it is once the renderer has been made for it.
void endWhenTheWindowGoes(SDL_Window* window) {
    if (const auto x11 = x11Of(window)) gamesWindow = x11->info.x11.window;
}

/// One that follows the conventions of the last thirty years owns a selection for the screen, or names its own window
/// on the root. One that does neither still gives itself away by taking the game's window into a frame.
bool hasWindowManager(Display* display) {
    const std::string selection = "WM_S" + std::to_string(DefaultScreen(display));
    if (XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != None) return true;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), 0,
                       1, False, XA_WINDOW, &type, &format, &count, &left, &data);
    if (data != nullptr) XFree(data);
    return count > 0;
}

/// As a window manager does, whether or not it says so otherwise.
bool isInAFrame(Display* display, ::Window window) {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return false;
    if (children != nullptr) XFree(children);
    return parent != root;
}

int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

#endif

} // namespace

Window::Library::Library() {
    allowOnlyRealDisplays();
    // A window that is not full screen has no business switching off the desktop's compositor.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    require(SDL_Init(SDL_INIT_VIDEO) == 0, "no display to open a window on");
#ifdef SDL_VIDEO_DRIVER_X11
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        XSetIOErrorHandler(endWithoutTheDisplay);
        othersHandler = XSetErrorHandler(endWithoutTheWindow);
    }
#endif
}

Window::Library::~Library() {
#ifdef SDL_VIDEO_DRIVER_X11
    // Before SDL puts back whatever came before its own.
    if (othersHandler != nullptr) XSetErrorHandler(std::exchange(othersHandler, nullptr));
    gamesWindow = None;
#endif
    SDL_Quit();
}

Window::Window(const Bitmap& icon)
    : window_(SDL_CreateWindow("Emberfist", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(portSize.x), static_cast<int>(portSize.y),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN)) {
    require(window_ != nullptr, "cannot open a window");
    const Uint32 flags = refreshesFasterThanTheGame(handle()) ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_.reset(SDL_CreateRenderer(handle(), -1, flags));
    require(renderer_ != nullptr, "cannot draw in the window");
#ifdef SDL_VIDEO_DRIVER_X11
    endWhenTheWindowGoes(handle());
#endif
    SDL_SetWindowMinimumSize(handle(), smallestWidth, smallestHeight);
    keepWithinDisplays();
    redirectResizes(true);
    setIcon(handle(), icon);
    // Shown only now, because making the renderer may replace the window.
    SDL_ShowWindow(handle());
}

Vec Window::size() const {
    SDL_Point size{};
    SDL_GetWindowSize(handle(), &size.x, &size.y);
    return {double(size.x), double(size.y)};
}

Vec Window::sizeInPixels() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer(), &size.x, &size.y);
    return {double(size.x), double(size.y)};
}

Box Window::port() const {
    const Vec pixels = sizeInPixels();
    return letterbox(pixels, largest_ * (pixels.x / size().x));
}

Vec Window::toPort(Vec point) const {
    const Box area = port();
    const Vec pixel = point * (sizeInPixels().x / size().x);
    return (pixel - Vec{area.left, area.top}) * (portSize.x / area.width());
}

// Without a window manager, any program may give the window any size, and a resize that came in the moment between the
// game's looking at the window and the OpenGL driver's taking its size would have the driver draw a frame at that size:
// at 32705 x 32705 or more, more than Mesa's software driver can address, which crashes it. So there the X server is
// asked to pass such requests to the game instead, which grants them within the displays. A window manager resizes
// the window itself, and would be asked in turn, so once one has taken the window into a frame, the requests are left
// to it. SDL swallows the news of a frame that came while the window was shown, so a request is what tells.
void Window::redirectResizes([[maybe_unused]] bool redirected) {
#ifdef SDL_VIDEO_DRIVER_X11
    const auto x11 = x11Of(handle());
    if (!x11 || (redirected && hasWindowManager(x11->info.x11.display))) return;
    Display* display = x11->info.x11.display;
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, x11->info.x11.window, &attributes);
    const long others = attributes.your_event_mask & ~ResizeRedirectMask;
    // Only one program may redirect a window's resizes; were another to, the game would shrink the window afterwards.
    XSync(display, False);
    const auto handler = XSetErrorHandler(ignoreError);
    XSelectInput(display, x11->info.x11.window, redirected ? others | ResizeRedirectMask : others);
    XSync(display, False);
    XSetErrorHandler(handler);
    SDL_EventState(SDL_SYSWMEVENT, redirected ? SDL_ENABLE : SDL_DISABLE);
#endif
}

void Window::take([[maybe_unused]] const SDL_SysWMmsg& message) {
#ifdef SDL_VIDEO_DRIVER_X11
    const auto x11 = x11Of(handle());
    if (message.subsystem != SDL_SYSWM_X11 || !x11) return;
    const XEvent& event = message.msg.x11.event;
    if (event.type != ResizeRequest || event.xresizerequest.window != x11->info.x11.window) return;
    if (isInAFrame(x11->info.x11.display, x11->info.x11.window)) redirectResizes(false);
    // SDL holds it to the largest display.
    SDL_SetWindowSize(handle(), event.xresizerequest.width, event.xresizerequest.height);
#endif
}

void Window::keepWithinDisplays() {
    largest_ = largestDisplay();
    if (largest_ == unbounded) return;
    const SDL_Point most{int(largest_.x), int(largest_.y)};
    SDL_Point allowed{};
    SDL_GetWindowMaximumSize(handle(), &allowed.x, &allowed.y);
    if (allowed.x != most.x || allowed.y != most.y) SDL_SetWindowMaximumSize(handle(), most.x, most.y);
    const Vec now = size();
    if (now.x > largest_.x || now.y > largest_.y) {
        SDL_SetWindowSize(handle(), int(std::min(now.x, largest_.x)), int(std::min(now.y, largest_.y)));
    }
}

} // namespace ember::sdl
