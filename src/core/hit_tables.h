#pragma once

#include <optional>

#include "core/fighter.h"

namespace ember {

/// What a hit takes and gives, and for how long it holds its victim.
struct Toll {
    double damage = 0;
    double victimKi = 0;
    double attackerKi = 0;
    int stun = 0; ///< steps
};

struct HitRule {
    Toll landed;
    const Sound* sound = nullptr;
    const State* reaction = nullptr;
    Toll blocked;
    std::optional<int> repeatedBlockStun; ///< where a victim that is already in block-stun is held differently
    bool countsForChain = true;

    FighterTimer stunTimer = FighterTimer::Stun;
    FighterTimer blockStunTimer = FighterTimer::BlockStun;
};

// Rows of the tables for what has no one kind of its own.
inline constexpr Kind anyBeam{"anyBeam"};
inline constexpr Kind anyBall{"anyBall"};

/// What a hit by `source` does to `victim`.
HitRule hitRuleFor(const Fighter& victim, const Kind& source);

} // namespace ember
