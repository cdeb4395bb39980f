/*
 * Plays a game by hand: events are queued, and each step runs the game, then moves the fake clock
 * and speaker on.
 */
#include "support/headless_game.h"

#include "platform/viewport.h"

namespace ember::testing {

void HeadlessGame::step(int count) {
    for (; count > 0; --count) {
        game.step();
        clock.nanoseconds += 1'000'000'000 / roomSpeed;
        speaker.advance(perSecond(1));
    }
}

bool HeadlessGame::stepUntil(const std::function<bool()>& done, int limit) {
    // `done` is asked before each step, so none runs if it already holds, and once more after the
    // last.
    for (; limit > 0 && !done(); --limit) step();
    return done();
}

RecordingCanvas HeadlessGame::draw() {
    RecordingCanvas canvas;
    game.draw(canvas);
    return canvas;
}

void HeadlessGame::tap(Key key) {
    hold(key);
    release(key);
    step();
}

void HeadlessGame::point(PointerEvent::Phase phase, Vec inRoom) {
    // Converted by the view of this moment, so steps that move the view must run first.
    send(PointerEvent{phase, toPort(inRoom, room().visibleArea())});
}

void HeadlessGame::click(Vec inRoom) {
    point(PointerEvent::Phase::Down, inRoom);
    point(PointerEvent::Phase::Up, inRoom);
    step(2);
}

void HeadlessGame::touch(PointerEvent::Phase phase, Vec onScreen, std::int64_t finger) {
    send(PointerEvent{phase, toPort(onScreen, room().visibleScreen()), finger});
}

} // namespace ember::testing
