#include "platform/sdl/window.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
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

/// The headless drivers' one display is a made-up 1024 x 768, which bounds nothing.
bool displaysAreMadeUp() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "dummy" || driver == "offscreen";
}

/// What the window manager's frame adds around the window, in points: nothing where there is none, or until it tells.
struct Frame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

Frame frameOf(SDL_Window* window) {
    Frame frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
    return frame;
}

/// The port's shape in whole points, held by whichever of the width and the height of `room` runs out first, and no
/// larger than the port.
SDL_Point fitting(SDL_Point room) {
    const SDL_Point port{int(portSize.x), int(portSize.y)};
    SDL_Point size = room.x * port.y <= room.y * port.x ? SDL_Point{room.x, room.x * port.y / port.x}
                                                        : SDL_Point{room.y * port.x / port.y, room.y};
    if (size.x > port.x) size = port;
    return {std::max(size.x, smallestWidth), std::max(size.y, smallestHeight)};
}

/// The desktop's panels take their share of the display, and a window that opened at the port's size on a smaller
/// display lay partly off it, title and all. So the window opens at the largest size of the port's shape, up to the
/// port's own, whose frame fits in what the panels leave, centred there.
SDL_Rect openingPlace(int display, const Frame& frame) {
    SDL_Rect area{};
    if (displaysAreMadeUp() || SDL_GetDisplayUsableBounds(display, &area) != 0) {
        return {int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), int(portSize.x), int(portSize.y)};
    }
    const int aroundX = frame.left + frame.right;
    const int aroundY = frame.top + frame.bottom;
    const SDL_Point size = fitting({area.w - aroundX, area.h - aroundY});
    return {area.x + (area.w - aroundX - size.x) / 2 + frame.left, area.y + (area.h - aroundY - size.y) / 2 + frame.top,
            size.x, size.y};
}

/// Hidden, since making the renderer may replace it.
SDL_Window* openWindow() {
    const SDL_Rect place = openingPlace(0, {});
    return SDL_CreateWindow("Emberfist", place.x, place.y, place.w, place.h,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

/// The window opened as if it had no frame, since a window manager tells of its frame only once the window is shown.
/// Then it is placed again, frame and all.
void fitWithItsFrame(SDL_Window* window) {
    const Frame frame = frameOf(window);
    if (frame.top == 0 && frame.left == 0 && frame.bottom == 0 && frame.right == 0) return;
    const SDL_Rect place = openingPlace(SDL_GetWindowDisplayIndex(window), frame);
    SDL_Rect now{};
    SDL_GetWindowPosition(window, &now.x, &now.y);
    SDL_GetWindowSize(window, &now.w, &now.h);
    if (now.w != place.w || now.h != place.h) SDL_SetWindowSize(window, place.w, place.h);
    if (now.x != place.x || now.y != place.y) SDL_SetWindowPosition(window, place.x, place.y);
}

/// No larger than `most`, in whole points.
SDL_Point heldWithin(Vec size, Vec most) {
    return {int(std::min(size.x, most.x)), int(std::min(size.y, most.y))};
}

/// A window shrunk to `size` where it lay would leave whatever part of it lay off its display off it still. So it is
/// moved as little as brings it, frame and all, onto that display; where it cannot come on whole, its top left first,
/// since the title lies there.
void moveOntoItsDisplay(SDL_Window* window, SDL_Point size) {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return;
    const Frame frame = frameOf(window);
    SDL_Point now{};
    SDL_GetWindowPosition(window, &now.x, &now.y);
    const int x = std::max(display.x + frame.left, std::min(now.x, display.x + display.w - frame.right - size.x));
    const int y = std::max(display.y + frame.top, std::min(now.y, display.y + display.h - frame.bottom - size.y));
    if (x != now.x || y != now.y) SDL_SetWindowPosition(window, x, y);
}

/// The widest and the tallest of the displays, in points, since a window may fill either.
Vec largestDisplay() {
    if (displaysAreMadeUp()) return unbounded;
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

/// Until the window manager has given the window its size, at most a quarter of a second, so that the first frame is
/// drawn for the window as it will be shown: drawn before, it showed for its old size, cut and out of place.
void awaitItsSize(SDL_Window* window) {
    const auto x11 = x11Of(window);
    if (!x11) return;
    SDL_Point asked{};
    SDL_GetWindowSize(window, &asked.x, &asked.y);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    XWindowAttributes attributes{};
    while (XGetWindowAttributes(x11->info.x11.display, x11->info.x11.window, &attributes) != 0 &&
           (attributes.width != asked.x || attributes.height != asked.y) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        SDL_PumpEvents();
    }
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

Window::Window(const Bitmap& icon) : window_(openWindow()) {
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
    // A window manager tells of its frame in a property of the window, which SDL reads among the events.
    SDL_PumpEvents();
    fitWithItsFrame(handle());
#ifdef SDL_VIDEO_DRIVER_X11
    awaitItsSize(handle());
#endif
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
    const SDL_Point asked{event.xresizerequest.width, event.xresizerequest.height};
    SDL_SetWindowSize(handle(), asked.x, asked.y);
    const SDL_Point held = heldWithin({double(asked.x), double(asked.y)}, largest_);
    if (held.x != asked.x || held.y != asked.y) moveOntoItsDisplay(handle(), held);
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
        const SDL_Point shrunk = heldWithin(now, largest_);
        SDL_SetWindowSize(handle(), shrunk.x, shrunk.y);
        moveOntoItsDisplay(handle(), shrunk);
    }
}

} // namespace ember::sdl
