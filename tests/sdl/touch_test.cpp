/*
 * Pushes SDL finger events at the places of touch keys and checks how the player's fighter answers
 * in a running fight. An event goes from SDL's queue through Controls, which yields InputEvents,
 * and step sends those to the fight before advancing it. A finger call therefore has no effect
 * until the next step.
 */
#include <gtest/gtest.h>

#include "assets/touch_layout.h"
#include "core/heads_up_display.h"
#include "core/states/player_states.h"
#include "platform/sdl/controls.h"
#include "sdl/unseen_window.h"
#include "support/fight.h"

namespace ember::sdl {
namespace {

/// A fight whose only input is what SDL reports of fingers on the window.
class TouchFight : public ::testing::Test {
protected:
    void finger(SDL_EventType type, SDL_FingerID id, Key over) {
        // The key must be in touchKeys, as the search result is used unchecked. SDL gives touches
        // as fractions of the window: on a screen 640 wide, x 160 becomes 0.25.
        const Vec at = std::ranges::find(touchKeys, over, &TouchKey::key)->area.centre();
        SDL_Event event{.tfinger = {.type = type,
                                    .fingerId = id,
                                    .x = static_cast<float>(at.x / fightScreenSize.x),
                                    .y = static_cast<float>(at.y / fightScreenSize.y),
                                    .windowID = SDL_GetWindowID(window.handle())}};
        SDL_PushEvent(&event);
    }

    void step(int count) {
        for (const InputEvent& event : controls.poll()) fight.send(event);
        fight.step(count);
    }

    Window window = unseenWindow();
    // Built from window, so it has to be declared after it.
    Controls controls{window};
    testing::Fight fight;
};

TEST_F(TouchFight, OneThumbWalksWhileTheOtherJumpsAndBlocks) {
    constexpr SDL_FingerID left = 7;
    constexpr SDL_FingerID right = 8;
    fight.place(800, 1150);
    const Fighter& player = fight.player();
    const Vec start = player.position();

    finger(SDL_FINGERDOWN, left, Key::D);
    finger(SDL_FINGERDOWN, right, Key::W);
    step(5);
    EXPECT_GT(player.x, start.x + 30);
    EXPECT_LT(player.y, start.y - 20);

    // Neither thumb lifts here: sliding alone must leave the old key and press the new one.
    finger(SDL_FINGERMOTION, right, Key::T);
    finger(SDL_FINGERMOTION, left, Key::A);
    step(seconds(2));
    EXPECT_TRUE(player.isIn(PlayerState_Block));

    const Real blockedAt = player.x;
    finger(SDL_FINGERUP, right, Key::T);
    step(5);
    EXPECT_LT(player.x, blockedAt - 30) << "the finger that stayed down still walks";

    finger(SDL_FINGERUP, left, Key::A);
    step(1);
    EXPECT_EQ(player.xspeed, 0);
}

} // namespace
} // namespace ember::sdl
