#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "platform/host.h"
#include "platform/makers.h"

namespace ember::sdl {

/// The host that players get: a window, a speaker, controls, and a folder of their own for the game's files.
class Desktop {
public:
    /// Steps the game once and draws it.
    using Frame = std::function<void(Canvas&)>;

    /// Throws `std::runtime_error`, with one line for the player, if there is no display. The artist and the
    /// synthesiser must outlive the desktop. `keptFile` names the file that the game writes in the player's folder: if
    /// it plainly cannot be saved, the desktop says so in one line as it starts.
    Desktop(const Artist& artist, const Synthesiser& synthesiser, std::span<const Sound* const> soundsInOrderOfNeed,
            const Bitmap& icon, std::string_view keptFile);
    ~Desktop();

    Host host();

    /// The window has been closed, or the process has been told to end.
    bool quitRequested() const;

    /// Shows a frame at the room speed until a quit is requested.
    void run(const Frame& frame);

    /// The parts of one turn of `run`, for a caller that keeps time itself.
    void compose(const Frame& frame);
    void present();
    /// Sleeps until the next step is due. Just before it, what the painters have finished for the last frame is
    /// uploaded, which the next frame would otherwise do as it draws.
    void awaitStep(std::chrono::steady_clock::time_point due);

    /// Whether the last frame waited for a picture to be painted.
    bool frameWaited() const;
    /// How many of the last frame's pictures did not reach the window as painted for it.
    int picturesUnshown() const;

private:
    struct Devices;
    std::unique_ptr<Devices> devices_;
};

} // namespace ember::sdl
