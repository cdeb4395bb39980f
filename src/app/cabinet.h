#pragma once

#include "art/studio.h"
#include "platform/sdl/desktop.h"
#include "sound/workshop.h"

namespace ember {

/// All that a game is played on: the desktop, with Emberfist's pictures and sounds behind it.
class Cabinet {
public:
    /// Throws `std::runtime_error`, with one line for the player, if there is no display.
    Cabinet();

    sdl::Desktop& desktop() { return desktop_; }

private:
    art::Studio studio_;
    sound::Workshop workshop_;
    sdl::Desktop desktop_;
};

} // namespace ember
