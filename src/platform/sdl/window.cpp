#include "platform/sdl/window.h"

#include <string_view>

#include "platform/sdl/letterbox.h"
#include "platform/sdl/pixels.h"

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

} // namespace

Window::Library::Library() {
    allowOnlyRealDisplays();
    // A window that is not full screen has no business switching off the desktop's compositor.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    require(SDL_Init(SDL_INIT_VIDEO) == 0, "no display to open a window on");
}

Window::Library::~Library() {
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
    SDL_SetWindowMinimumSize(handle(), smallestWidth, smallestHeight);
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
    return letterbox(sizeInPixels());
}

Vec Window::toPort(Vec point) const {
    const Box area = port();
    const Vec pixel = point * (sizeInPixels().x / size().x);
    return (pixel - Vec{area.left, area.top}) * (portSize.x / area.width());
}

} // namespace ember::sdl
