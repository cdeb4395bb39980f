#pragma once

#include "frontend/button.h"

namespace ember {

extern const ButtonKind objHairMinus, objHairPlus, objRopaMinus, objRopaPlus;
extern const ButtonKind objSpecial1Minus, objSpecial1Plus, objSpecial2Minus, objSpecial2Plus;

/// The base fighter's preview, and under it the controls that dress it and choose its special moves.
void placeCustomisation(Room& room);

} // namespace ember
