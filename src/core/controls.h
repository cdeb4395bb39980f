#pragma once

#include "platform/input.h"

// The controls that states read for themselves, where a connected pad has a say.

namespace ember {

/// Player one's pad button: that of slot 0 if a pad is there, else of slot 4; with no pad, `key`.
const Switch& firstPlayerControl(const Input& input, PadButton button, Key key);

/// A human second player's pad button or key, by which pads are connected. `keyWithoutPads` serves when none is.
const Switch& secondPlayerControl(const Input& input, PadButton button, Key keyWithoutPads);

inline const Switch& secondPlayerBlock(const Input& input) {
    return secondPlayerControl(input, PadButton::Face2, Key::K);
}

} // namespace ember
