/*
 * Declares the main menu's mode and link buttons and the function that fills its room.
 */
#pragma once

#include "frontend/button.h"

namespace ember {

extern const ButtonKind objSimpleMatch, objTournament, objPractice, objCredits;
extern const ButtonKind objTwitter, objInstagram, objTwitch;

void startMainMenu(Room& room);

} // namespace ember
