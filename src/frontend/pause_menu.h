/*
 * Declares the pause menu's two buttons and the function that places them.
 */
#pragma once

#include "frontend/button.h"

namespace ember {

extern const ButtonKind objResume, objPauseExit;

void startPauseMenu(Room& room);

} // namespace ember
