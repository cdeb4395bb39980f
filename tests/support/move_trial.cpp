/*
 * Measures one move of a fighter by comparing its ki and the opponent's health around each step,
 * from entering the move to the side's normal state or the limit.
 */
#include "support/move_trial.h"

namespace ember::testing {
namespace {

bool isPlayerOnes(const FighterKind& kind) {
    return kind.kind.is(objPlayer1);
}

FightPlan fightFor(const FighterKind& kind) {
    return isPlayerOnes(kind) ? FightPlan{.player = &kind} : FightPlan{.computer = &kind};
}

} // namespace

MoveTrial::MoveTrial(const TrialPlan& plan)
    : Fight(fightFor(*plan.fighter)), side_(isPlayerOnes(*plan.fighter) ? playerSide : computerSide) {
    Fighter& f = fighter();
    f.moves = plan.moves.value_or(f.moves);
    f.form = plan.form;
    f.ki = plan.ki;
    // The distance is seen from the trial's fighter, while `placeApart` counts from player one: a
    // computer fighter with -150 passes 150, so player one stands at 825 and it at 975.
    placeApart(&side_ == &playerSide ? plan.distance : -plan.distance);
}

MoveOutcome MoveTrial::run(const State& move, const std::function<void()>& watch, int limit) {
    Fighter& f = fighter();
    MoveOutcome outcome;
    f.enter(move);
    for (; outcome.steps < limit && !f.isIn(side_.normal); ++outcome.steps) {
        if (outcome.states.empty() || !f.isIn(*outcome.states.back())) outcome.states.push_back(f.state);
        // Compared over a whole step, so one that pays 50 and earns 10 counts as 40 paid.
        const Real ki = f.ki;
        const Real hp = opponent().hp;
        step();
        if (f.ki < ki) outcome.kiPaid += ki - f.ki;
        if (opponent().hp < hp) {
            outcome.losses.emplace_back(hp - opponent().hp);
            outcome.damage += outcome.losses.back();
            if (outcome.reaction == nullptr) outcome.reaction = opponent().state;
        }
        if (watch) watch();
    }
    outcome.ended = f.isIn(side_.normal) && f.fightIsOn();
    return outcome;
}

} // namespace ember::testing
