/*
 * Lists the computer-side fighters for the tournament, in a fresh vector the caller may reorder.
 */
#include "opponents/opponents.h"

namespace ember {

std::vector<const FighterKind*> tournamentOpponents() {
    return {&objIABase,  &objIABoss1, &objIABoss2, &objIABoss5, &objIABoss6,  &objIAFinalBoss, &objIARealBoss,
            &objIARogue, &objIASting, &objIATelay, &objIAWhite, &objIANembra, &objIAPrimo};
}

} // namespace ember
