/*
 * Moves the game from room to room, and steps and draws the one that is open. Requests to move
 * only set an id or a flag, and `step` acts on them before anything else, so a room is not
 * replaced while its own code runs. `enter` then resumes a waiting room from its slot or builds a
 * new one.
 */
#include "platform/runtime.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ember {

void Runtime::addRoom(RoomPlan plan) {
    slots_.push_back({std::move(plan)});
}

std::size_t Runtime::indexOf(RoomId id) const {
    const auto found = std::ranges::find(slots_, id, [](const Slot& slot) { return slot.plan.id; });
    if (found == slots_.end()) throw std::out_of_range("no room has the id " + std::to_string(static_cast<int>(id)));
    return found - slots_.begin();
}

void Runtime::step() {
    // A restart outdoes a `goTo` made before the same step, since it overwrites `nextRoom_`.
    if (restartingGame_) beginGame();
    // A room's start may itself move on.
    while (nextRoom_) enter(*std::exchange(nextRoom_, std::nullopt));

    input_.advance(host.input.poll(), room_->virtualKeys());
    if (adverts.covering()) {
        adverts.step(input_);
        // The press that dismisses an advert must not reach the room behind it.
        input_.forgetTouches();
        return;
    }

    const std::vector<Notification> notifications = adverts.takeNotifications();
    lastingRoom_->step(notifications);
    room_->step(notifications);
}

void Runtime::draw(Canvas& canvas) {
    Pen pen(canvas, textStyle_);
    if (adverts.covering()) {
        canvas.look(Box::sized({}, portSize), portSize.x);
        adverts.draw(pen);
    } else if (room_) {
        room_->draw(canvas, pen, background(room_->id));
    }
}

void Runtime::goToNextRoom() {
    const std::size_t next = indexOf(room_->id) + 1;
    if (next < slots_.size()) goTo(slots_[next].plan.id);
}

void Runtime::restartRoom() {
    // Unmarked first, or `enter` would set the old room aside and at once resume it, and its start
    // would not run.
    setKept(room_->id, false);
    goTo(room_->id);
}

void Runtime::setKept(RoomId id, bool kept) {
    Slot& slot = slots_[indexOf(id)];
    slot.kept = kept;
    if (!kept) slot.waiting.reset();
}

void Runtime::beginGame() {
    restartingGame_ = false;
    host.speaker.stopAll();
    textStyle_ = {};
    room_.reset();
    for (const Slot& slot : slots_) setKept(slot.plan.id, false);
    nextRoom_ = slots_.at(0).plan.id;
    lastingRoom_ = std::make_unique<Room>(*this, *nextRoom_, Vec{});
}

void Runtime::enter(RoomId id) {
    input_.forgetTouches();
    if (room_) {
        Slot& left = slots_[indexOf(room_->id)];
        if (left.kept) left.waiting = std::move(room_);
    }

    Slot& slot = slots_[indexOf(id)];
    // The room being left was put aside above, so entering a kept room that is already open takes
    // it straight back. One that is not kept is destroyed by this assignment.
    room_ = std::move(slot.waiting);
    if (room_) return;
    room_ = std::make_unique<Room>(*this, id, slot.plan.size);
    slot.plan.start(*room_);
}

} // namespace ember
