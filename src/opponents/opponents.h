#pragma once

#include <vector>

#include "core/base_fighter/base_fighter.h"

// The twelve fighters beside the Challenger, on the computer's side. Each has a file that holds its moves, the slots
// that they fill and the poses in which it departs from the usual. Its twin on the other side differs in many small
// values.

namespace ember {

extern const FighterKind objIABoss1;
extern const FighterKind objIABoss2;
extern const FighterKind objIABoss5;
extern const FighterKind objIABoss6;
extern const FighterKind objIAFinalBoss;
extern const FighterKind objIARealBoss;
extern const FighterKind objIARogue;
extern const FighterKind objIASting;
extern const FighterKind objIATelay;
extern const FighterKind objIAWhite;
extern const FighterKind objIANembra;
extern const FighterKind objIAPrimo;

/// All thirteen, as they stand before the tournament shuffles them.
std::vector<const FighterKind*> tournamentOpponents();

} // namespace ember
