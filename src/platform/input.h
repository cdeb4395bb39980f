#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/host.h"

namespace ember {

/// A key or a button as the steps see it. It changes at most once a step, so a tap shorter than a step is still a press
/// in one step and a release in the next.
class Switch {
public:
    bool held() const { return held_; }
    bool pressed() const { return changed_ && held_; }
    bool released() const { return changed_ && !held_; }

    /// Records what the real control has just done.
    void set(bool down);
    /// Moves on to the next step.
    void advance();

private:
    bool held_ = false;
    bool changed_ = false;
    int changesToCome_ = 0;
};

struct Pad {
    bool connected = false;
    std::array<Switch, padButtonCount> buttons;

    const Switch& operator[](PadButton button) const { return buttons[static_cast<std::size_t>(button)]; }
};

/// A part of the port that holds a key down for as long as a touch lies in it.
struct VirtualKey {
    Key key;
    Box area;
};

/// The controls as they stand during one step. Positions are in port pixels.
class Input {
public:
    /// Takes in what has happened since the last step.
    void advance(std::span<const InputEvent> events, std::span<const VirtualKey> virtualKeys);
    /// Lets go of every touch and of the mouse button without anyone seeing a release.
    void forgetTouches();

    /// The keyboard's key or a virtual one.
    const Switch& operator[](Key key) const { return keys_[static_cast<std::size_t>(key)]; }
    /// The keyboard itself, as it is right now.
    bool heldDirectly(Key key) const { return keyboard_[static_cast<std::size_t>(key)]; }
    const Pad& pad(int slot) const { return pads_.at(slot); }

    /// The mouse's left button, or the first finger to touch.
    const Switch& pointer() const { return pointer_; }
    Vec pointerPosition() const { return pointerPosition_; }
    /// Every finger that is down, and the mouse while its button is.
    const std::map<std::int64_t, Vec>& touches() const { return touches_; }

    bool anyPressed() const;

private:
    void take(const KeyEvent& event);
    void take(const PointerEvent& event);
    void take(const PadPlugEvent& event);
    void take(const PadButtonEvent& event);
    void take(FocusLostEvent event);
    void movePointerButton(bool down);
    void refreshKeys(std::span<const VirtualKey> virtualKeys);
    void advancePointer();

    std::array<bool, keyCount> keyboard_{};
    std::array<Switch, keyCount> keys_;
    std::array<Pad, padSlotCount> pads_;
    std::map<std::int64_t, Vec> touches_;

    Switch pointer_;
    std::optional<std::int64_t> pointerFinger_;
    std::deque<Vec> pointerChangesToCome_; ///< where each press and release happened
    Vec latestPointerPosition_;
    Vec pointerPosition_;
};

} // namespace ember
