/*
 * Runs an Xvfb server as a child and works the game's window on it. The constructor polls the
 * server's output for its display number, sets DISPLAY, and only then opens a connection of its
 * own. Through that connection it reads the screen and finds and closes the window, while focus
 * and resizing go to the xdotool program, which finds the server by the same DISPLAY.
 */
#include "window/virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace ember::testing {
namespace {

/// Once it is ready, the server prints a line with the free number that it has taken, perhaps after some warnings.
std::string numberIn(const std::string& output) {
    std::istringstream lines(output);
    // A line still without its newline is not `good()` and is left out, since the number may be
    // half written: the 1 of 12.
    for (std::string line; std::getline(lines, line).good();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return line;
    }
    return {};
}

} // namespace

struct VirtualDisplay::Connection {
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};

    Window root() const { return XDefaultRootWindow(display.get()); }

    /// The game's fills the screen, so it is the one under the pointer.
    Window window() const {
        Window ignoredRoot = 0;
        Window child = 0;
        int ignored = 0;
        unsigned buttons = 0;
        // Gives the root's child under the pointer, or 0 where there is none.
        XQueryPointer(display.get(), root(), &ignoredRoot, &child, &ignored, &ignored, &ignored, &ignored, &buttons);
        return child;
    }
};

VirtualDisplay::VirtualDisplay(Vec screen)
    : server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
               std::to_string(int(screen.x)) + 'x' + std::to_string(int(screen.y)) + "x24"}) {
    std::string number;
    eventually([&] {
        number = numberIn(server_.output());
        // A server that ends early stops the wait too, and the number may then still be empty.
        return !number.empty() || !server_.running();
    });
    if (number.empty()) throw std::runtime_error("Xvfb did not start: " + server_.output());
    // Must come before the connection, as XOpenDisplay(nullptr) reads DISPLAY.
    setenv("DISPLAY", (':' + number).c_str(), 1);
    connection_ = std::make_unique<Connection>();
    if (!connection_->display) throw std::runtime_error("cannot connect to Xvfb");
}

VirtualDisplay::~VirtualDisplay() = default;

Shot VirtualDisplay::capture() const {
    XImage* image =
        XGetImage(connection_->display.get(), connection_->root(), 0, 0, Shot::width, Shot::height, AllPlanes, ZPixmap);
    Shot shot;
    // Counts on rows of four bytes a pixel with no padding between them. The screen must be at
    // least the port's size, or XGetImage fails.
    std::memcpy(shot.pixels.data(), image->data, std::span(shot.pixels).size_bytes());
    XDestroyImage(image);
    return shot;
}

void VirtualDisplay::focusWindow() const {
    xdotool({"windowfocus", "--sync", std::to_string(connection_->window())});
}

void VirtualDisplay::closeWindow() const {
    Display* display = connection_->display.get();
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = connection_->window(),
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XSync(display, False);
}

void VirtualDisplay::resizeWindow(Vec size) const {
    // Only once it is shown: the game shows it only after making its renderer, and places it again as it does.
    xdotool({"search", "--sync", "--onlyvisible", "--name", "^Emberfist$", "windowmove", "--sync", "%1", "0", "0",
             "windowsize", "%1", std::to_string(int(size.x)), std::to_string(int(size.y))});
}

void VirtualDisplay::kill() {
    // Closed while the server still lives, since Xlib by default ends the whole process when it
    // finds its connection broken.
    connection_.reset();
    ::kill(server_.id(), SIGKILL);
    server_.exitCode();
}

void xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(std::move(arguments));
    // A missing exit code, as after a signal or a timeout, also differs from 0 and throws.
    if (tool.exitCode() != 0) throw std::runtime_error("xdotool failed: " + tool.output());
}

} // namespace ember::testing
