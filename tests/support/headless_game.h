#pragma once

#include <functional>

#include "core/game.h"
#include "support/fake_host.h"

namespace ember::testing {

/// A game on the fake host, with no rooms yet, and the hands to play it with. A key or a finger acts in the next step.
class HeadlessGame : public FakeHost {
public:
    /// With no advert service of the caller's, `adverts` records the requests.
    explicit HeadlessGame(AdvertService* service = nullptr) : game(host(), service != nullptr ? *service : adverts) {}

    RecordingAdverts adverts;
    Game game;
    Globals& global = game.global;

    Room& room() const { return game.room(); }

    void step(int count = 1);
    /// Steps until `done` holds, and says whether it did within `limit` steps.
    bool stepUntil(const std::function<bool()>& done, int limit = seconds(20));
    RecordingCanvas draw();

    void send(const InputEvent& event) { input.pending.push_back(event); }
    void hold(Key key) { send(KeyEvent{key, true}); }
    void release(Key key) { send(KeyEvent{key, false}); }
    /// Presses the key and lets go, then runs the step of the press.
    void tap(Key key);

    /// The mouse, at a point of the room.
    void point(PointerEvent::Phase phase, Vec inRoom);
    /// Presses and releases the mouse button there, and runs both steps.
    void click(Vec inRoom);
    /// A finger, at a point of the screen layer.
    void touch(PointerEvent::Phase phase, Vec onScreen, std::int64_t finger = 0);
};

} // namespace ember::testing
