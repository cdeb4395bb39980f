#pragma once

#include <memory>

#include "window/process.h"
#include "window/shot.h"

namespace ember::testing {

/// An Xvfb, by default of the port's size, which the game's window then fills. It sets DISPLAY for the programs started
/// after it.
class VirtualDisplay {
public:
    explicit VirtualDisplay(Vec screen = portSize);
    ~VirtualDisplay();

    Shot capture() const;

    // There is no window manager, so these stand in for one.
    void focusWindow() const;
    /// As the window's close button does.
    void closeWindow() const;
    /// And moves it into the top left corner. Shots still show only a corner of the port's size.
    void resizeWindow(Vec size) const;

    /// Kills the server, as a crash of it would end it, once this side has let go of it. Nothing is shown after.
    void kill();

private:
    struct Connection; // Keeps Xlib's macros to one file.

    Process server_;
    std::unique_ptr<Connection> connection_;
};

/// Throws `std::runtime_error` if it fails.
void xdotool(std::vector<std::string> arguments);

} // namespace ember::testing
