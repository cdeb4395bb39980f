#include "roster/roster.h"

namespace ember {

std::vector<const FighterKind*> playerFighters() {
    return {&objBase,  &objBoss1, &objBoss2, &objBoss5,  &objFinalBoss, &objRealBoss, &objRogue,
            &objSting, &objTelay, &objWhite, &objNembra, &objPrimo,     &objBoss6};
}

} // namespace ember
