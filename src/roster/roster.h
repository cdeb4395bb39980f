#pragma once

#include <vector>

#include "core/base_fighter/base_fighter.h"

// The twelve fighters beside the Challenger, on player one's side. Each has a file that holds its moves, the slots that
// they fill and the poses in which it departs from the usual. Its twin on the other side differs in many small values.

namespace ember {

extern const FighterKind objBoss1;
extern const FighterKind objBoss2;
extern const FighterKind objBoss5;
extern const FighterKind objFinalBoss;
extern const FighterKind objRealBoss;
extern const FighterKind objRogue;
extern const FighterKind objSting;
extern const FighterKind objTelay;
extern const FighterKind objWhite;
extern const FighterKind objNembra;
extern const FighterKind objPrimo;
extern const FighterKind objBoss6;

/// All thirteen, the Challenger first.
std::vector<const FighterKind*> playerFighters();

} // namespace ember
