#pragma once

#include <vector>

#include "core/pose.h"
#include "core/side.h"

namespace ember {

/// The moves that the generic states and the chains enter. An empty slot is never entered.
struct MoveSlots {
    const State* attack = nullptr;
    const State* attack2 = nullptr;
    const State* attack3 = nullptr;
    const State* attack4 = nullptr;
    const State* attack5 = nullptr;
    const State* attackdown = nullptr;
    const State* airattack = nullptr;
    const State* airattack2 = nullptr;
    const State* airattack3 = nullptr;
    const State* charge = nullptr;
    const State* transform = nullptr;
    const State* form0special1 = nullptr;
    const State* form0special2 = nullptr;
    const State* form1special1 = nullptr;
    const State* form1special2 = nullptr;
    const State* form2special1 = nullptr;
    const State* form2special2 = nullptr;

    /// Null for a form that has no slots.
    const State* special(int form, Special which) const;
    bool holdsAsSpecial(const State* state) const;
};

using Slot = const State* MoveSlots::*;

/// Moves that belong together, each in the slot that it was made for, but that no fighter has.
struct MoveSet {
    std::string_view name;
    MoveSlots moves;
};

/// One of the twenty-six fighters: all that sets it apart from the others of its side.
struct FighterKind {
    Kind kind; ///< its parent is `objPlayer1` or `objPlayer2`
    int formMax = 0;
    std::optional<double> grav; ///< where it is not the side's usual
    MoveSlots moves;
    /// One table a form; the last also serves any further form.
    std::vector<PoseTable> poses;
};

} // namespace ember
