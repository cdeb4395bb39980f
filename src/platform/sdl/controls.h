#pragma once

#include <array>

#include "platform/host.h"
#include "platform/sdl/window.h"

namespace ember::sdl {

/// The keyboard, the mouse, fingers and pads, and the player's wish to quit. It also keeps the window within the
/// displays as either changes, since it is what sees SDL's events.
class Controls : public InputSource {
public:
    explicit Controls(Window& window);

    /// Takes in SDL's events and keeps them for `poll`.
    void gather();
    std::vector<InputEvent> poll() override;

    /// Whether the window was closed, or the process was sent SIGINT or SIGTERM.
    bool quitRequested() const { return quitRequested_; }

private:
    struct Pad {
        int slot;
        Handle<SDL_GameController, SDL_GameControllerClose> controller;
    };

    void take(const SDL_Event& event);
    void takeWindowEvent(const SDL_WindowEvent& event);
    void takeKey(const SDL_KeyboardEvent& event);
    void takeMouse(PointerEvent::Phase phase, int x, int y);
    void takeFinger(PointerEvent::Phase phase, const SDL_TouchFingerEvent& event);
    void takePadButton(const SDL_ControllerButtonEvent& event);
    void plug(int device);
    void unplug(SDL_JoystickID id);
    Pad* padWith(SDL_JoystickID id);

    Window& window_;
    std::array<Pad, 4> pads_{{{0}, {1}, {4}, {5}}};
    std::vector<InputEvent> events_;
    bool quitRequested_ = false;
};

} // namespace ember::sdl
