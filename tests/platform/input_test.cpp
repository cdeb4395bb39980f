/*
 * Feeds made-up events to the input state and checks what a game would see of its keys, pointer
 * and pads. The tests pass events through step, which hands them over together with the same three
 * on-screen keys, and then read the switches. A press or a release shows for a single step, so the
 * order of steps and checks matters.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

using enum PointerEvent::Phase;

class InputTest : public ::testing::Test {
protected:
    void step(const std::vector<InputEvent>& events = {}) { input.advance(events, virtualKeys); }

    /// What the next steps see of a switch: Pressed, Held, Released, or a dot for nothing.
    std::string watch(const Switch& control, int steps) {
        std::string seen;
        // Reads before it steps, so the first letter is the state that the caller's last step left
        // behind.
        for (; steps > 0; --steps, step())
            seen += control.pressed() ? 'P' : control.held() ? 'H' : control.released() ? 'R' : '.';
        return seen;
    }

    Input input;
    // W and A overlap between y 40 and 60, which lets one finger hold both.
    std::vector<VirtualKey> virtualKeys{
        {Key::W, {0, 0, 100, 60}}, {Key::A, {0, 40, 100, 100}}, {Key::R, {500, 0, 600, 100}}};
};

TEST_F(InputTest, TapShorterThanAStepIsAPressAndThenARelease) {
    step({KeyEvent{Key::R, true}, KeyEvent{Key::R, false}});
    EXPECT_EQ(watch(input[Key::R], 3), "PR.");

    step({PointerEvent{Down, {550, 50}, 1}, PointerEvent{Up, {550, 50}, 1}});
    EXPECT_EQ(watch(input[Key::R], 3), "PR.");
}

TEST_F(InputTest, TapsThatPileUpInAStallDoNotActForLong) {
    std::vector<InputEvent> events(41);
    for (std::size_t change = 0; change < events.size(); ++change) events[change] = KeyEvent{Key::R, change % 2 == 0};
    step(events);
    // The 41 changes are 21 presses and 20 releases. One tap and the final press are all that
    // remain of them, where a step for each change would keep the key flickering for 41 steps.
    EXPECT_EQ(watch(input[Key::R], 6), "PRPHHH");
}

TEST_F(InputTest, ClickActsWhereItHappenedThoughTheMouseHasMovedOn) {
    step({PointerEvent{Down, {200, 200}}, PointerEvent{Up, {201, 200}}, PointerEvent{Move, {900, 600}}});
    EXPECT_TRUE(input.pointer().pressed());
    EXPECT_EQ(input.pointerPosition(), (Vec{200, 200}));
    step();
    EXPECT_TRUE(input.pointer().released());
    EXPECT_EQ(input.pointerPosition(), (Vec{201, 200}));
    step();
    EXPECT_EQ(input.pointerPosition(), (Vec{900, 600}));
}

TEST_F(InputTest, FingersHoldKeysApartAndOnlyTheFirstIsThePointer) {
    step({PointerEvent{Down, {50, 50}, 1}, PointerEvent{Down, {550, 50}, 2}});
    EXPECT_TRUE(input[Key::W].pressed() && input[Key::A].pressed() && input[Key::R].pressed());
    EXPECT_EQ(input.pointerPosition(), (Vec{50, 50}));

    step({PointerEvent{Move, {50, 80}, 1}, PointerEvent{Up, {550, 50}, 2}});
    // At y 80 the first finger has left W, which ends at 60, but is still on A, which reaches to
    // 100.
    EXPECT_TRUE(input[Key::W].released() && input[Key::A].held() && input[Key::R].released());
    EXPECT_TRUE(input.pointer().held());
}

TEST_F(InputTest, KeyHeldBothWaysIsReleasedByTheLastToLetGo) {
    step({KeyEvent{Key::R, true}, PointerEvent{Down, {550, 50}, 1}});
    step({KeyEvent{Key::R, false}});
    EXPECT_TRUE(input[Key::R].held());
    // The keyboard has let go, and the finger that still holds the key does not count as direct.
    EXPECT_FALSE(input.heldDirectly(Key::R));
    step({PointerEvent{Up, {550, 50}, 1}});
    EXPECT_TRUE(input[Key::R].released());
}

TEST_F(InputTest, LosingFocusReleasesEverythingAndClicksNothing) {
    step({KeyEvent{Key::T, true}, PointerEvent{Down, {550, 50}, 1}});
    step({FocusLostEvent{}});
    EXPECT_TRUE(input[Key::T].released() && input[Key::R].released());
    // The first dot is the very step in which focus was lost: the pointer goes up without
    // reporting a release, which a button could take for a click.
    EXPECT_EQ(watch(input.pointer(), 2), "..");
}

TEST_F(InputTest, UnpluggedPadLetsGoAndUnknownSlotsAreIgnored) {
    step({PadPlugEvent{4, true}, PadButtonEvent{4, PadButton::Face2, true}, PadPlugEvent{99, true},
          PadButtonEvent{-1, PadButton::Face1, true}});
    EXPECT_TRUE(input.anyPressed());
    step({PadPlugEvent{4, false}});
    EXPECT_FALSE(input.pad(4).connected);
    EXPECT_TRUE(input.pad(4)[PadButton::Face2].released());
}

} // namespace
} // namespace ember
