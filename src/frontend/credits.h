/*
 * Declares the exit button of the credits and the function that fills their room.
 */
#pragma once

#include "frontend/button.h"

namespace ember {

extern const ButtonKind objCreditsExit;

void startCredits(Room& room);

} // namespace ember
