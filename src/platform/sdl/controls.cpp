/*
 * Turns SDL's events into the game's own input events. `gather` drains SDL's queue through `take`,
 * which sorts each event by type and passes it to a helper, and the helpers append to `events_` in
 * the order of arrival. `poll` gathers once more and hands over the lot, so events gathered
 * earlier in a frame are not lost. Changes of the window or the displays go to the window instead,
 * and a quit only sets a flag.
 */
#include "platform/sdl/controls.h"

#include <algorithm>
#include <utility>

namespace ember::sdl {
namespace {

// Counts on from `Key::A`, so the letters must follow one another in `Key` in alphabetical order.
Key letter(int placeInAlphabet) {
    return static_cast<Key>(static_cast<int>(Key::A) + placeInAlphabet);
}

/// A letter is the key that bears it. On a keyboard of another script, it is the key in that letter's usual place.
Key keyOf(const SDL_Keysym& key) {
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return letter(key.sym - SDLK_a);
    // Only symbols beyond ASCII go by place. On a Russian layout the key in the place of Q bears a
    // Cyrillic letter, and its scancode lies 16 after that of A, which gives Q. On a French one
    // the key in the place of M bears a comma, which is ASCII, and stays `Other`. Arrows have
    // large symbols too, but their scancodes are outside the letters.
    if (key.sym > SDLK_DELETE && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        return letter(key.scancode - SDL_SCANCODE_A);
    }
    switch (key.sym) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_F1: return Key::F1;
        case SDLK_F5: return Key::F5;
        default: return Key::Other;
    }
}

std::optional<PadButton> padButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::Face1;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::Face2;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::Face3;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Face4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        default: return std::nullopt;
    }
}

/// A finger on a trackpad moves the mouse; it does not point at a place in the window.
bool isTrackpad(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

} // namespace

Controls::Controls(Window& window) : window_(window) {
    // With both hints off, a finger does not arrive a second time as a mouse, nor the mouse as a
    // finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0"); // Face buttons go by their places.
    SDL_StopTextInput();                                         // An input method would swallow the letter keys.
    // SDL also announces the pads that are connected already, so they come in through `plug` like
    // later ones.
    SDL_Init(SDL_INIT_GAMECONTROLLER);                           // If this fails, there are merely no pads.
}

void Controls::gather() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) take(event);
}

std::vector<InputEvent> Controls::poll() {
    gather();
    // Leaves an empty list behind, so each event is handed over once.
    return std::exchange(events_, {});
}

void Controls::take(const SDL_Event& event) {
    using enum PointerEvent::Phase;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: takeKey(event.key); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are dropped, but motion is passed on whether or not a button is held.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            takeMouse(event.type == SDL_MOUSEBUTTONDOWN ? Down : Up, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION: takeMouse(Move, event.motion.x, event.motion.y); break;
        case SDL_FINGERDOWN: takeFinger(Down, event.tfinger); break;
        case SDL_FINGERMOTION: takeFinger(Move, event.tfinger); break;
        case SDL_FINGERUP: takeFinger(Up, event.tfinger); break;
        case SDL_CONTROLLERDEVICEADDED: plug(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: unplug(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: takePadButton(event.cbutton); break;
        case SDL_WINDOWEVENT: takeWindowEvent(event.window); break;
        case SDL_DISPLAYEVENT: window_.keepWithinDisplays(); break;
        case SDL_SYSWMEVENT: window_.take(*event.syswm.msg); break;
        case SDL_QUIT: quitRequested_ = true; break;
        default: break;
    }
}

void Controls::takeWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) events_.emplace_back(FocusLostEvent{});
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_.keepWithinDisplays();
}

void Controls::takeKey(const SDL_KeyboardEvent& event) {
    // A key held down sends repeats, which are dropped: the game gets one press and one release.
    if (event.repeat == 0) events_.emplace_back(KeyEvent{keyOf(event.keysym), event.type == SDL_KEYDOWN});
}

void Controls::takeMouse(PointerEvent::Phase phase, int x, int y) {
    events_.emplace_back(PointerEvent{phase, window_.toPort({double(x), double(y)})});
}

void Controls::takeFinger(PointerEvent::Phase phase, const SDL_TouchFingerEvent& event) {
    if (isTrackpad(event.touchId)) return;
    const Vec size = window_.size();
    // SDL gives a finger's place as a fraction of the window, so 0.5 across a window 800 wide
    // becomes 400 before it is mapped to the port. The finger's id tells several touches apart.
    events_.emplace_back(PointerEvent{phase, window_.toPort({event.x * size.x, event.y * size.y}), event.fingerId});
}

void Controls::takePadButton(const SDL_ControllerButtonEvent& event) {
    const Pad* pad = padWith(event.which);
    const auto button = padButtonOf(event.button);
    if (pad && button) events_.emplace_back(PadButtonEvent{pad->slot, *button, event.type == SDL_CONTROLLERBUTTONDOWN});
}

void Controls::plug(int device) {
    // A new pad takes the first free entry, so a third one gets slot 4. Here `device` is an index,
    // whereas the later events carry an instance id, hence the conversion. A pad that is held
    // already is passed over, or it would fill two slots.
    const auto vacant = std::ranges::find_if(pads_, [](const Pad& pad) { return !pad.controller; });
    if (vacant == pads_.end() || padWith(SDL_JoystickGetDeviceInstanceID(device))) return;
    vacant->controller.reset(SDL_GameControllerOpen(device));
    // If the pad cannot be opened, the entry stays vacant and the game hears nothing of it.
    if (vacant->controller) events_.emplace_back(PadPlugEvent{vacant->slot, true});
}

void Controls::unplug(SDL_JoystickID id) {
    if (Pad* pad = padWith(id)) {
        pad->controller.reset();
        events_.emplace_back(PadPlugEvent{pad->slot, false});
    }
}

Controls::Pad* Controls::padWith(SDL_JoystickID id) {
    const SDL_GameController* controller = SDL_GameControllerFromInstanceID(id);
    for (Pad& pad : pads_) {
        // An unknown id gives null, and so does a vacant entry; without the first test the two
        // would match.
        if (controller && pad.controller.get() == controller) return &pad;
    }
    return nullptr;
}

} // namespace ember::sdl
