/*
 * Feeds made-up SDL events and virtual pads to Controls and checks what its poll() hands back.
 * Describe turns each event into a short string, so that a test compares a whole poll, in order,
 * with a list. SDL's event queue is shared by the process, so events left over from a window or a
 * resize are polled away before a test pushes its own.
 */
#include "platform/sdl/controls.h"

#include <gmock/gmock.h>

#include <sstream>

#include "sdl/unseen_window.h"

namespace ember::sdl {
namespace {

using testing::ElementsAre;

struct Describe {
    std::ostream& out;

    // Counts letters from 'A', so Key must begin with them in order: 0 prints A and 25 prints Z. A
    // '!' stands for a key that is neither a letter nor Key::Other.
    void operator()(const KeyEvent& event) const {
        const int key = static_cast<int>(event.key);
        out << (event.down ? '+' : '-')
            << (event.key <= Key::Z       ? char('A' + key)
                : event.key == Key::Other ? '?'
                                          : '!');
    }
    void operator()(const PointerEvent& event) const {
        out << std::array{"down ", "move ", "up "}[static_cast<int>(event.phase)] << event.finger << " at "
            << event.position.x << ',' << event.position.y;
    }
    void operator()(const PadPlugEvent& event) const { out << (event.connected ? "+pad " : "-pad ") << event.slot; }
    void operator()(const PadButtonEvent& event) const {
        out << "pad " << event.slot << (event.down ? " +" : " -") << static_cast<int>(event.button);
    }
    void operator()(const FocusLostEvent&) const { out << "focus lost"; }
};

class ControlsTest : public testing::Test {
protected:
    ControlsTest() { controls.poll(); }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    std::vector<std::string> polled() {
        std::vector<std::string> descriptions;
        for (const InputEvent& event : controls.poll()) {
            std::ostringstream out;
            std::visit(Describe{out}, event);
            descriptions.push_back(out.str());
        }
        return descriptions;
    }

    // Declared before the controls that are made with it, and so destroyed after them.
    Window window = unseenWindow();
    Controls controls{window};
};

TEST_F(ControlsTest, MouseAndFingersReachThePortThroughTheLetterbox) {
    SDL_SetWindowSize(window.handle(), 640, 800); // The port is at half size, under a bar of 220 px.
    controls.poll();
    const Uint32 id = SDL_GetWindowID(window.handle());
    // Expected to yield nothing, as only the left button acts as a pointer.
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .windowID = id, .button = SDL_BUTTON_RIGHT}});
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .windowID = id, .button = SDL_BUTTON_LEFT, .x = 160, .y = 400}});
    push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25, .y = 0.5, .windowID = id}});
    push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 8, .x = 0.75, .y = 0.625, .windowID = id}});
    push({.tfinger = {.type = SDL_FINGERMOTION, .fingerId = 7, .x = 0, .y = 0.25, .windowID = id}});
    push({.tfinger = {.type = SDL_FINGERUP, .fingerId = 8, .x = 1, .y = 0.5, .windowID = id}});
    // The mouse lands at 160 / 0.5 = 320 and (400 - 220) / 0.5 = 360. Fingers come as fractions of
    // the window, so 0.25 of 640 and 0.5 of 800 give the same point. The move to y = 200 is 20 px
    // inside the bar and comes out as -40, not clamped.
    EXPECT_THAT(polled(), ElementsAre("down -1 at 320,360", "down 7 at 320,360", "down 8 at 960,560", "move 7 at 0,-40",
                                      "up 8 at 1280,360"));
}

TEST_F(ControlsTest, KeysGoByTheirLettersAndDoNotRepeat) {
    constexpr SDL_Keycode cyrillicEf = 0x444;
    push({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_Y, SDLK_z}}});
    push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {SDL_SCANCODE_Y, SDLK_z}}});
    push({.key = {.type = SDL_KEYUP, .keysym = {SDL_SCANCODE_Y, SDLK_z}}});
    // A keycode that is no Latin letter falls back on the key's place, here A, whereas above the
    // keycode Z won over the place Y.
    push({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_A, cyrillicEf}}});
    push({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_SPACE, SDLK_SPACE}}});
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // What is gathered ahead of a poll must still come out of it, once and in order.
    controls.gather();
    EXPECT_THAT(polled(), ElementsAre("+Z", "-Z", "+A", "+?", "focus lost"));
}

TEST_F(ControlsTest, PadsTakeTheFirstFreeSlotAsTheyComeAndGo) {
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real pad is plugged in";
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const auto plug = [] {
        return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, SDL_CONTROLLER_BUTTON_MAX, 0);
    };
    for (int count = 0; count < 5; ++count) plug();
    // The fifth pad finds no slot and is not reported.
    EXPECT_THAT(polled(), ElementsAre("+pad 0", "+pad 1", "+pad 4", "+pad 5"));

    SDL_Joystick* third = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(2));
    SDL_JoystickSetVirtualButton(third, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    EXPECT_THAT(polled(), ElementsAre("pad 4 +2"));

    // The fifth pad does not move into the freed slot by itself; the next one plugged in gets it.
    SDL_JoystickDetachVirtual(1);
    EXPECT_THAT(polled(), ElementsAre("-pad 1"));
    plug();
    EXPECT_THAT(polled(), ElementsAre("+pad 1"));
}

} // namespace
} // namespace ember::sdl
