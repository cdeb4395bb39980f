#pragma once

#include <optional>
#include <vector>

#include "support/fight.h"

namespace ember::testing {

/// Between the centres of two fighters that stand the striking gap apart.
inline constexpr double strikingDistance = 34;

struct TrialPlan {
    const FighterKind* fighter = &objBase; ///< of either side; it meets the other side's base fighter
    std::optional<MoveSlots> moves;        ///< in place of its own
    int form = 0;
    double distance = strikingDistance; ///< to an opponent on its right, or on its left if negative
    double ki = 200;
};

struct MoveOutcome {
    Real damage;
    Real kiPaid; ///< what its hits earn in other steps does not offset this
    int steps = 0;
    bool ended = false;               ///< in its side's normal state, with the fight on
    std::vector<const State*> states; ///< the move, then each state that followed it, short of the normal one
    std::vector<Real> losses;         ///< the opponent's, for each step in which it lost health
    const State* reaction = nullptr;  ///< the opponent's state after the first of them
};

/// One fighter that faces an idle opponent in the middle of the arena.
class MoveTrial : public Fight {
public:
    explicit MoveTrial(const TrialPlan& plan = {});

    Fighter& fighter() const { return fighterOf(room(), side_); }
    Fighter& opponent() const { return fighterOf(room(), side_.other); }

    /// Enters the move and steps until the fighter is back in its normal state, calling `watch` after each step.
    MoveOutcome run(const State& move, const std::function<void()>& watch = {}, int limit = seconds(10));

private:
    const Side& side_;
};

} // namespace ember::testing
