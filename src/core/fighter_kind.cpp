/*
 * Looks up a fighter's special moves by form and tells whether a state is one of them.
 */
#include "core/fighter_kind.h"

namespace ember {

const State* MoveSlots::special(int form, Special which) const {
    const bool first = which == Special::One;
    switch (form) {
        case 0: return first ? form0special1 : form0special2;
        case 1: return first ? form1special1 : form1special2;
        case 2: return first ? form2special1 : form2special2;
        default: return nullptr;
    }
}

bool MoveSlots::holdsAsSpecial(const State* state) const {
    // Null compares equal to an empty slot, so a null state gives true while one of the six is
    // unfilled.
    return state == form0special1 || state == form0special2 || state == form1special1 || state == form1special2 ||
           state == form2special1 || state == form2special2;
}

} // namespace ember
