// A window of any size that another program asks for: the port fits in it but never outgrows the largest display,
// and neither does the window, so that no size costs the driver more memory than that display would. And the window
// opens, and stays, whole on its display.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/sdl/letterbox.h"
#include "window/virtual_display.h"

// Last, since Xlib's names and macros are not namespaced.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace ember::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using sdl::letterbox;

TEST(Letterbox, FitsThePortInTheWindowButNoLargerThanTheLargestDisplay) {
    constexpr Vec display{1920, 1080};
    const struct {
        Vec window;
        Vec largest;
        Box port;
    } cases[] = {
        {{1280, 720}, sdl::unbounded, {0, 0, 1280, 720}},
        {{900, 500}, display, {6, 0, 894, 500}},
        {{400, 1000}, display, {0, 387, 400, 612}},
        {{1920, 1080}, display, {0, 0, 1920, 1080}},
        {{16000, 9000}, display, {7040, 3960, 8960, 5040}},
        {{32767, 32767}, display, {15423, 15843, 17343, 16923}},
        {{32767, 700}, display, {15761, 0, 17005, 700}}, // held by the window's height, not the display's width
        {{32767, 32767}, sdl::unbounded, {0, 7168, 32767, 25599}},
    };
    for (const auto& [window, largest, port] : cases) {
        const Box placed = letterbox(window, largest);
        EXPECT_EQ(placed, port) << window.x << " x " << window.y << ": " << placed.left << "," << placed.top << " to "
                                << placed.right << "," << placed.bottom;
    }
}

/// The game's window, as the X server has it.
class ServersWindow {
public:
    ServersWindow() {
        if (!display_) throw std::runtime_error("cannot connect to the display");
    }
    ServersWindow(const ServersWindow&) = delete;
    ServersWindow& operator=(const ServersWindow&) = delete;
    ~ServersWindow() { XSetErrorHandler(handler_); }

    /// Whether the game has shown its window, which a window manager may have taken into a frame.
    bool find() {
        if (id_ == 0) id_ = shownWithin(XDefaultRootWindow(display()));
        return id_ != 0;
    }

    ::Window id() const { return id_; }

    Vec size() const {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display(), id(), &attributes);
        return {double(attributes.width), double(attributes.height)};
    }

    /// On the screen.
    Box place() const {
        ::Window child = 0;
        int left = 0;
        int top = 0;
        XTranslateCoordinates(display(), id(), XDefaultRootWindow(display()), 0, 0, &left, &top, &child);
        return Box::sized({double(left), double(top)}, size());
    }

    /// On the screen, with the frame that a window manager has put around it.
    Box outline() const {
        ::Window outermost = id();
        for (;;) {
            ::Window root = 0;
            ::Window parent = 0;
            ::Window* children = nullptr;
            unsigned count = 0;
            if (XQueryTree(display(), outermost, &root, &parent, &children, &count) == 0) break;
            if (children != nullptr) XFree(children);
            if (parent == root) break;
            outermost = parent;
        }
        XWindowAttributes attributes{};
        XGetWindowAttributes(display(), outermost, &attributes);
        const double border = attributes.border_width;
        return Box::sized({double(attributes.x), double(attributes.y)},
                          {attributes.width + 2 * border, attributes.height + 2 * border});
    }

    /// As a window manager that follows the conventions says once it has taken the screen.
    bool managed() const {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display(), XDefaultRootWindow(display()),
                           XInternAtom(display(), "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False, XA_WINDOW, &type,
                           &format, &count, &left, &data);
        if (data != nullptr) XFree(data);
        return count > 0;
    }

    /// As the game asks a window manager to hold it.
    std::optional<Vec> largestAllowed() const {
        XSizeHints hints{};
        long given = 0;
        XGetWMNormalHints(display(), id(), &hints, &given);
        if ((hints.flags & PMaxSize) == 0) return std::nullopt;
        return Vec{double(hints.max_width), double(hints.max_height)};
    }

    /// Has the display look as if a window manager ran, as one that follows the conventions announces itself.
    void pretendToBeAWindowManager() const {
        const ::Window own = XCreateSimpleWindow(display(), XDefaultRootWindow(display()), 0, 0, 1, 1, 0, 0, 0);
        XChangeProperty(display(), XDefaultRootWindow(display()),
                        XInternAtom(display(), "_NET_SUPPORTING_WM_CHECK", False), XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&own), 1);
        XSync(display(), False);
    }

    /// As a window manager that does not announce itself still does.
    void takeIntoAFrame() const {
        const ::Window frame =
            XCreateSimpleWindow(display(), XDefaultRootWindow(display()), 0, 0, 32767, 32767, 0, 0, 0);
        XMapWindow(display(), frame);
        XReparentWindow(display(), id(), frame, 0, 0);
        XSync(display(), False);
    }

private:
    static int ignoreError(Display*, XErrorEvent*) { return 0; }

    ::Window shownWithin(::Window parent) const {
        ::Window root = 0;
        ::Window ignored = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display(), parent, &root, &ignored, &children, &count) == 0) return 0;
        ::Window found = 0;
        for (unsigned index = 0; index < count && found == 0; ++index) {
            char* name = nullptr;
            XWindowAttributes attributes{};
            XGetWindowAttributes(display(), children[index], &attributes);
            if (XFetchName(display(), children[index], &name) != 0 && std::string_view(name) == "Emberfist" &&
                attributes.map_state == IsViewable) {
                found = children[index];
            }
            if (name != nullptr) XFree(name);
            if (found == 0) found = shownWithin(children[index]);
        }
        if (children != nullptr) XFree(children);
        return found;
    }

    Display* display() const { return display_.get(); }

    std::unique_ptr<Display, decltype(&XCloseDisplay)> display_{XOpenDisplay(nullptr), XCloseDisplay};
    /// Once the game has ended, its window is gone, and its size reads as nothing.
    XErrorHandler handler_ = XSetErrorHandler(ignoreError);
    ::Window id_ = 0;
};

/// The game on a virtual display of the given size, with no window manager unless it pretends to have one, kept away
/// from the player's own settings and speaker. As in a system's allocator, freed memory goes back at once.
class GameOnAScreen : public ::testing::Test {
protected:
    explicit GameOnAScreen(Vec screen) : display(screen) {
        if (mkdtemp(scratch.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
        for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "HOME"}) setenv(name, scratch.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("LSAN_OPTIONS", "detect_leaks=0", 1); // The desktop's own libraries leave a few blocks behind.
        setenv("ASAN_OPTIONS", "quarantine_size_mb=0", 1);
        for (const char* name : {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) unsetenv(name);
    }
    ~GameOnAScreen() override {
        game.reset();
        restore("HOME", home_);
        restore("ASAN_OPTIONS", sanitizer_);
        fs::remove_all(scratch);
    }

    /// The test build's, unless EMBERFIST_PROGRAM names another, such as a release build's.
    void start() {
        const char* other = getenv("EMBERFIST_PROGRAM");
        game.emplace(std::vector<std::string>{other != nullptr ? other : EMBERFIST_PROGRAM});
        ASSERT_TRUE(eventually([&] { return window.find() || !game->running(); })) << game->output();
        ASSERT_TRUE(game->running()) << game->output();
    }

    /// As another program asks, which does not wait to see whether it is granted.
    void ask(Vec size) const {
        xdotool({"windowsize", std::to_string(window.id()), std::to_string(int(size.x)), std::to_string(int(size.y))});
    }

    /// Whether the window was ever larger than `most` in a tenth of a second: longer than a frame takes.
    bool outgrows(Vec most) const {
        for (const auto until = std::chrono::steady_clock::now() + 100ms; std::chrono::steady_clock::now() < until;) {
            const Vec now = window.size();
            if (now.x > most.x || now.y > most.y) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    double residentMegabytes() { return game->settledResidentMegabytes(); }

    std::string scratch = fs::temp_directory_path() / "emberfist-XXXXXX";
    VirtualDisplay display;
    ServersWindow window;
    std::optional<Process> game;

private:
    static std::optional<std::string> read(const char* name) {
        const char* value = getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    std::optional<std::string> home_ = read("HOME");
    std::optional<std::string> sanitizer_ = read("ASAN_OPTIONS");
};

class OnAScreenOfThePortsSize : public GameOnAScreen {
protected:
    OnAScreenOfThePortsSize() : GameOnAScreen(portSize) {}
};

TEST_F(OnAScreenOfThePortsSize, GrantsAResizeOnlyWithinTheDisplay) {
    start();
    for (const Vec asked : {Vec{32767, 32767}, Vec{16000, 9000}, Vec{2000, 500}}) {
        ask(asked);
        EXPECT_FALSE(outgrows(portSize)) << asked.x << " x " << asked.y;
    }
    EXPECT_TRUE(eventually([&] { return window.size() == Vec{1280, 500}; }));
    ask({900, 500});
    EXPECT_TRUE(eventually([&] { return window.size() == Vec{900, 500}; }));
    ask({32767, 32767});
    EXPECT_TRUE(eventually([&] { return window.size() == portSize; }));
    EXPECT_TRUE(game->running()) << game->output();
}

class OnAFullHdScreen : public GameOnAScreen {
protected:
    static constexpr Vec screen{1920, 1080};

    OnAFullHdScreen() : GameOnAScreen(screen) {}
};

TEST_F(OnAFullHdScreen, TakesNoMoreMemoryInAWindowAskedToBeLargerThanTheDisplay) {
    start();
    ask(screen);
    ASSERT_TRUE(eventually([&] { return window.size() == screen; }));
    const double before = residentMegabytes();
    ask({16000, 9000});
    const double larger = residentMegabytes();
    ask({32767, 32767});
    const double largest = residentMegabytes();
    // Measured again, since on a busy machine the menu may take a while yet to hold all that it does.
    const double fillingTheScreen = std::max(before, residentMegabytes());
    std::cerr << before << " MB filling the screen, " << larger << " MB asked for 16000 x 9000, " << largest
              << " MB asked for 32767 x 32767, " << fillingTheScreen << " MB filling it at most\n";
    EXPECT_EQ(window.size(), screen);
    EXPECT_LE(larger, 1.1 * fillingTheScreen) << "against " << fillingTheScreen << " MB filling the screen";
    EXPECT_LE(largest, 1.1 * fillingTheScreen) << "against " << fillingTheScreen << " MB filling the screen";
    EXPECT_TRUE(game->running()) << game->output();
}

TEST_F(OnAFullHdScreen, UnderAWindowManagerAsksItToHoldTheWindowAndShrinksTheWindowThatOutgrowsIt) {
    window.pretendToBeAWindowManager();
    start();
    EXPECT_EQ(window.largestAllowed(), std::optional(screen));
    // A window manager that does not hold it, as this one does not, lets it grow for a moment.
    ask({16000, 9000});
    EXPECT_TRUE(eventually([&] { return window.size() == screen; })) << window.size().x << " x " << window.size().y;
    EXPECT_TRUE(game->running()) << game->output();
}

TEST_F(OnAFullHdScreen, LeavesResizesToAWindowManagerThatTakesTheWindowIntoAFrame) {
    start();
    window.takeIntoAFrame();
    // Else each would ask the other in turn for ever. The first request shows the game the frame; the next reach the
    // window, which grows for a moment.
    EXPECT_TRUE(eventually([&] {
        ask({16000, 9000});
        return outgrows(screen);
    }));
    EXPECT_TRUE(eventually([&] { return window.size() == screen; })) << window.size().x << " x " << window.size().y;
    EXPECT_TRUE(game->running()) << game->output();
}

/// Who looks after the windows: nobody, a program that only says it is a window manager, or openbox, which frames the
/// window and keeps it where the game puts it.
enum class Desktop { Bare, Announced, Openbox };

struct ScreenAndDesktop {
    Vec screen;
    Desktop desktop;
    const char* name;
};

/// The game on a screen of the given size, under the given desktop.
class OnAGivenScreen : public GameOnAScreen, public ::testing::WithParamInterface<ScreenAndDesktop> {
protected:
    OnAGivenScreen() : GameOnAScreen(GetParam().screen) {}

    void SetUp() override {
        if (GetParam().desktop == Desktop::Announced) window.pretendToBeAWindowManager();
        if (GetParam().desktop != Desktop::Openbox) return;
        windowManager.emplace(std::vector<std::string>{"openbox", "--sm-disable"});
        ASSERT_TRUE(eventually([&] { return window.managed() || !windowManager->running(); }));
        ASSERT_TRUE(windowManager->running()) << windowManager->output();
    }

    /// Frame and all.
    bool whollyOnTheScreen() const {
        const Box outline = window.outline();
        const Vec screen = GetParam().screen;
        return outline.left >= 0 && outline.top >= 0 && outline.right <= screen.x && outline.bottom <= screen.y;
    }

    std::string placed() const {
        const Box place = window.place();
        const Box outline = window.outline();
        std::ostringstream text;
        text << place.width() << " x " << place.height() << " at " << place.left << "," << place.top << ", framed "
             << outline.width() << " x " << outline.height() << " at " << outline.left << "," << outline.top;
        return text.str();
    }

    std::optional<Process> windowManager;
};

std::string nameOf(const ::testing::TestParamInfo<ScreenAndDesktop>& info) {
    return info.param.name;
}

class OpeningOnAScreen : public OnAGivenScreen {};

// A window of the port's size had opened centred on a display smaller than it, and was then shrunk where it lay: its
// left and top, title and all, lay off the display.

TEST_P(OpeningOnAScreen, OpensWhollyOnItCentredAndAtThePortsSizeWhereThatFits) {
    start();
    const Vec screen = GetParam().screen;
    // A window manager frames it once it is shown, and the game places it again then.
    const auto settled = [&] {
        const Box outline = window.outline();
        const Vec size = window.size();
        const Vec frame{outline.width() - size.x, outline.height() - size.y};
        const bool portFits = portSize.x + frame.x <= screen.x && portSize.y + frame.y <= screen.y;
        // Of the port's shape, in whole points, and as large as the screen lets it be.
        const bool fills = (outline.width() == screen.x || outline.height() == screen.y) &&
                           std::abs(size.y - size.x * portSize.y / portSize.x) < 1;
        const bool centred = std::abs(outline.left - (screen.x - outline.right)) <= 1 &&
                             std::abs(outline.top - (screen.y - outline.bottom)) <= 1;
        return whollyOnTheScreen() && centred && (portFits ? size == portSize : fills);
    };
    EXPECT_TRUE(eventually(settled)) << placed();
    EXPECT_TRUE(game->running()) << game->output();
}

INSTANTIATE_TEST_SUITE_P(Screens, OpeningOnAScreen,
                         ::testing::Values(ScreenAndDesktop{{800, 600}, Desktop::Bare, "Bare800x600"},
                                           ScreenAndDesktop{{1024, 768}, Desktop::Bare, "Bare1024x768"},
                                           ScreenAndDesktop{{1024, 600}, Desktop::Bare, "Bare1024x600"},
                                           ScreenAndDesktop{{1920, 1080}, Desktop::Bare, "Bare1920x1080"},
                                           ScreenAndDesktop{{800, 600}, Desktop::Openbox, "Openbox800x600"},
                                           ScreenAndDesktop{{1024, 768}, Desktop::Openbox, "Openbox1024x768"},
                                           ScreenAndDesktop{{1024, 600}, Desktop::Openbox, "Openbox1024x600"},
                                           ScreenAndDesktop{{1920, 1080}, Desktop::Openbox, "Openbox1920x1080"}),
                         nameOf);

class HeldToASmallScreen : public OnAGivenScreen {};

// Without a window manager the game grants the request within the display; under one that lets the window grow, it
// shrinks the window afterwards. Either way the window had stayed where it lay, reaching past the display.
TEST_P(HeldToASmallScreen, StaysWhollyOnIt) {
    start();
    ASSERT_TRUE(eventually([&] { return whollyOnTheScreen(); })) << placed();
    ask({16000, 9000});
    EXPECT_TRUE(eventually([&] { return window.size() == GetParam().screen && whollyOnTheScreen(); })) << placed();
    EXPECT_TRUE(game->running()) << game->output();
}

INSTANTIATE_TEST_SUITE_P(Screens, HeldToASmallScreen,
                         ::testing::Values(ScreenAndDesktop{{1024, 600}, Desktop::Bare, "Bare1024x600"},
                                           ScreenAndDesktop{{1024, 600}, Desktop::Announced, "Announced1024x600"}),
                         nameOf);

} // namespace
} // namespace ember::testing
