#pragma once

#include "assets/catalogue.h"
#include "assets/screen_layout.h"
#include "core/game.h"

// What the front end's screens have in common.

namespace ember {

/// Whatever can be pressed lies between these, at depth 0.
inline constexpr int sceneryDepth = 10;
inline constexpr int overlayDepth = -10;

/// Has the next fight open as round one.
void resetRounds(Globals& global);

/// Places a picture that does nothing. Each lies behind those placed before it.
void decorate(Room& room, SpriteRef sprite, Vec at = {}, double frame = 0);

/// Places sparks that drift up the screen, behind the scenery placed before them.
void kindleEmbers(Room& room);

} // namespace ember
