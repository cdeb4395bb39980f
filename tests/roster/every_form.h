#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "opponents/opponents.h"
#include "roster/roster.h"
#include "support/move_trial.h"

namespace ember::testing {

/// All twenty-six fighters in each of their forms, at each distance from their opponent: negative for one on the left.
inline std::vector<TrialPlan> everyFormAt(std::initializer_list<double> distances) {
    std::vector<TrialPlan> plans;
    for (const auto& kinds : {playerFighters(), tournamentOpponents()}) {
        for (const FighterKind* kind : kinds) {
            for (int form = 0; form <= kind->formMax; ++form) {
                for (const double distance : distances) {
                    plans.push_back({.fighter = kind, .form = form, .distance = distance});
                }
            }
        }
    }
    return plans;
}

inline std::string nameOf(const TrialPlan& plan) {
    return std::string(plan.fighter->kind.name) + " in form " + std::to_string(plan.form) + " at " +
           std::to_string(plan.distance);
}

} // namespace ember::testing
