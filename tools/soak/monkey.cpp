/*
 * Feeds a headless game random keys, touches and pad events. The choices are all drawn from
 * `state_` through `below`, so adding, dropping or reordering a draw changes what a seed does from
 * there on. `held_` remembers between calls which keys are down.
 */
#include "monkey.h"

#include "platform/split_mix.h"

namespace ember::soak {
namespace {

using enum Key;
using Phase = PointerEvent::Phase;

/// Attack is listed often enough for whole chains to happen. The last few belong to the layers and the second layout.
constexpr std::array tappedKeys{R, R, R, R, R, R, R, R, R, R, W, G, H, Z, Z, X, X, F, T, O, P, U, I, J, Down};
constexpr std::array heldKeys{A, D, A, D, W, S, T, F, Y, Y};

} // namespace

std::size_t Monkey::below(std::size_t count) {
    return splitMix(state_) % count;
}

void Monkey::fight() {
    if (oneIn(patience_)) {
        const Key key = tappedKeys[below(tappedKeys.size())];
        // Twice makes a tap. A key that is already held, as W, T and F can be, is let go and
        // pressed again instead.
        toggleKey(key);
        toggleKey(key);
    }
    if (oneIn(3 * patience_)) toggleKey(heldKeys[below(heldKeys.size())]);
    if (oneIn(40)) useAFinger();
    if (oneIn(100)) useAPad();
    if (oneIn(400)) toggleKey(Escape);
    if (oneIn(150)) {
        hands_.send(FocusLostEvent{});
        // Without this, the next toggle of a key held until now would send a release instead of a
        // press.
        held_ = {};
    }
}

void Monkey::browse() {
    if (oneIn(3)) {
        const Vec point = somewhereInThePort();
        hands_.send(PointerEvent{Phase::Down, point});
        if (!oneIn(4)) hands_.send(PointerEvent{Phase::Up, point});
    }
    if (oneIn(20)) useAFinger();
    if (oneIn(100)) useAPad();
    if (oneIn(10)) toggleKey(static_cast<Key>(below(keyCount)));
}

/// Now and then over a letterbox bar.
Vec Monkey::somewhereInThePort() {
    // From -20 to 1299 across and from -20 to 739 down. The braces fix the order of the two draws.
    return {double(below(1320)) - 20, double(below(760)) - 20};
}

void Monkey::toggleKey(Key key) {
    bool& held = held_[static_cast<std::size_t>(key)];
    held = !held;
    hands_.send(KeyEvent{key, held});
}

void Monkey::useAFinger() {
    constexpr std::array phases{Phase::Down, Phase::Move, Phase::Up, Phase::Up};
    hands_.send(PointerEvent{phases[below(phases.size())], somewhereInThePort(), static_cast<std::int64_t>(below(3))});
}

void Monkey::useAPad() {
    const int slot = static_cast<int>(below(padSlotCount));
    if (oneIn(3)) return hands_.send(PadPlugEvent{slot, oneIn(2)});
    hands_.send(PadButtonEvent{slot, static_cast<PadButton>(below(padButtonCount)), oneIn(2)});
}

} // namespace ember::soak
