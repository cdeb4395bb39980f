#include "core/controls.h"

namespace ember {

const Switch& firstPlayerControl(const Input& input, PadButton button, Key key) {
    for (const int slot : {0, 4}) {
        if (input.pad(slot).connected) return input.pad(slot)[button];
    }
    return input[key];
}

const Switch& secondPlayerControl(const Input& input, PadButton button, Key keyWithoutPads) {
    const auto connected = [&input](int slot) { return input.pad(slot).connected; };
    // When player one has taken the only pad, the second player takes over its keys.
    if (connected(1)) return input.pad(1)[button];
    if (connected(0)) return connected(4) ? input.pad(4)[button] : input[Key::T];
    if (connected(5)) return input.pad(5)[button];
    return input[connected(4) ? Key::T : keyWithoutPads];
}

} // namespace ember
