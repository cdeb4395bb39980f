/*
 * Turns batches of raw events into controls that change at most once a step. Each event updates
 * the keyboard, touches, pads or pointer, and the keys are then worked out anew from keyboard and
 * touches together. Only after the whole batch does each switch take one waiting change, if it has
 * any, so that quick taps are played out over the following steps.
 */
#include "platform/input.h"

#include <algorithm>

namespace ember {
namespace {

/// Two whole taps may wait their turn. More, after a stall, would go on acting long after the player has let go.
constexpr int mostChangesToCome = 4;

bool isPadSlot(int slot) {
    return slot >= 0 && slot < padSlotCount;
}

void releaseButtons(Pad& pad) {
    for (Switch& button : pad.buttons) button.set(false);
}

} // namespace

void Switch::set(bool down) {
    // An odd number of waiting changes ends opposite to the present state. A repeated down or up
    // therefore adds nothing.
    const bool endsUpDown = held_ != (changesToCome_ % 2 == 1);
    // With four waiting, the newest is taken back instead of a fifth being added: 3 and 5 changes
    // end in the same state.
    if (down != endsUpDown) changesToCome_ += changesToCome_ < mostChangesToCome ? 1 : -1;
}

void Switch::advance() {
    changed_ = changesToCome_ > 0;
    if (!changed_) return;
    --changesToCome_;
    held_ = !held_;
}

void Input::advance(std::span<const InputEvent> events, std::span<const VirtualKey> virtualKeys) {
    for (const InputEvent& event : events) {
        std::visit([this](const auto& happening) { take(happening); }, event);
        // Done after each event, since a key that goes down and up within one batch would
        // otherwise show no press.
        refreshKeys(virtualKeys);
    }
    for (Switch& key : keys_) key.advance();
    for (Pad& pad : pads_) {
        for (Switch& button : pad.buttons) button.advance();
    }
    advancePointer();
}

void Input::forgetTouches() {
    touches_.clear();
    // A fresh switch reports no release, whereas keys that only a touch held get an ordinary one
    // through refreshKeys.
    pointer_ = {};
    pointerFinger_.reset();
    pointerChangesToCome_.clear();
    refreshKeys({});
}

bool Input::anyPressed() const {
    const auto anyOf = [](const auto& switches) { return std::ranges::any_of(switches, &Switch::pressed); };
    return pointer_.pressed() || anyOf(keys_) || std::ranges::any_of(pads_, anyOf, &Pad::buttons);
}

void Input::take(const KeyEvent& event) {
    keyboard_[static_cast<std::size_t>(event.key)] = event.down;
}

void Input::take(const PointerEvent& event) {
    using enum PointerEvent::Phase;
    if (event.phase == Up) {
        touches_.erase(event.finger);
    } else if (event.phase == Down || touches_.contains(event.finger)) {
        touches_[event.finger] = event.position;
    }

    // While one finger has the pointer, the others count only as touches.
    if (pointerFinger_ && *pointerFinger_ != event.finger) return;
    latestPointerPosition_ = event.position;
    if (event.phase == Down && !pointerFinger_) {
        pointerFinger_ = event.finger;
        movePointerButton(true);
    } else if (event.phase == Up && pointerFinger_) {
        pointerFinger_.reset();
        movePointerButton(false);
    }
}

void Input::take(const PadPlugEvent& event) {
    if (!isPadSlot(event.slot)) return;
    pads_[event.slot].connected = event.connected;
    releaseButtons(pads_[event.slot]);
}

void Input::take(const PadButtonEvent& event) {
    if (!isPadSlot(event.slot) || !pads_[event.slot].connected) return;
    pads_[event.slot].buttons[static_cast<std::size_t>(event.button)].set(event.down);
}

void Input::take(FocusLostEvent /*event*/) {
    // Cleared first, because forgetTouches works the keys out from it.
    keyboard_ = {};
    for (Pad& pad : pads_) releaseButtons(pad);
    forgetTouches();
}

void Input::movePointerButton(bool down) {
    pointer_.set(down);
    // Keeps in step with the switch, which drops a whole tap when too many are waiting.
    if (pointerChangesToCome_.size() < mostChangesToCome) {
        pointerChangesToCome_.push_back(latestPointerPosition_);
    } else {
        pointerChangesToCome_.pop_back();
    }
}

void Input::refreshKeys(std::span<const VirtualKey> virtualKeys) {
    auto down = keyboard_;
    for (const auto& [finger, position] : touches_) {
        for (const auto& [key, area] : virtualKeys) {
            if (area.contains(position)) down[static_cast<std::size_t>(key)] = true;
        }
    }
    for (std::size_t key = 0; key < keys_.size(); ++key) keys_[key].set(down[key]);
}

void Input::advancePointer() {
    pointer_.advance();
    if (pointerChangesToCome_.empty()) {
        pointerPosition_ = latestPointerPosition_;
        return;
    }
    // A press or release is reported where it happened: after a press at (10, 10) and a move to
    // (50, 50) in one batch, this step gives (10, 10) and the next (50, 50).
    pointerPosition_ = pointerChangesToCome_.front();
    pointerChangesToCome_.pop_front();
}

} // namespace ember
