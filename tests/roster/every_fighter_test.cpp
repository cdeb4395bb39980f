// What all twenty-six fighters must be able to do, in each of their forms and from either direction.

#include <gtest/gtest.h>

#include <cmath>

#include "roster/every_form.h"

namespace ember::testing {
namespace {

using States = std::vector<const State*>;

std::vector<TrialPlan> everyFormFromEitherSide() {
    return everyFormAt({strikingDistance, -strikingDistance});
}

/// Notes what the fighter is doing whenever its opponent loses health.
class HitLog {
public:
    explicit HitLog(const MoveTrial& trial) : trial_(trial) {}

    // Must run once after every step. The exchange makes the current health the new mark while
    // comparing it with the old one, so a loss is logged once, under the state the fighter is in
    // by then.
    void note() {
        if (trial_.opponent().hp < std::exchange(hp_, trial_.opponent().hp)) hits.push_back(trial_.fighter().state);
    }

    States hits;

private:
    const MoveTrial& trial_;
    Real hp_ = fullHealth;
};

/// Once in each hit, and between hits in the first step that finds the floor within reach. Bastion and Eclipse come
/// down from their fourth hit with only two steps of its window left.
bool timeToPress(const Fighter& f) {
    return f.isIn(f.side.normal) ? f.overlapsWallAt({f.x, f.y + 10}) : f.frame == 1;
}

States playersHits(const TrialPlan& plan, const States& chain, bool jumping) {
    MoveTrial trial(plan);
    HitLog log(trial);
    if (jumping) trial.hold(Key::W);
    // Stops as soon as the last link is entered; the run below then carries that state to its end,
    // so its hit is logged too. If four seconds pass first, whatever state the fighter is in is
    // run out instead, and the caller's comparison shows the gap.
    for (int step = 0; step < seconds(4) && !trial.fighter().isIn(*chain.back()); ++step) {
        timeToPress(trial.fighter()) ? trial.tap(Key::R) : trial.step();
        log.note();
    }
    EXPECT_TRUE(trial.run(*trial.fighter().state, [&log] { log.note(); }).ended);
    return log.hits;
}

/// Tries again, at another time of day, until the coin lets the whole chain run.
States computersHits(const TrialPlan& plan, const States& chain, bool jumping) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        MoveTrial trial(plan);
        HitLog log(trial);
        trial.clock.nanoseconds = attempt;
        // Y grows downwards, so this starts the fighter 20 above the floor without a jump.
        if (jumping) trial.fighter().y -= 20;
        const MoveOutcome outcome = trial.run(*chain.front(), [&log] { log.note(); });
        EXPECT_TRUE(outcome.ended);
        // Only the number of states is matched here; which of them hit is left to the caller. An
        // attempt that broke off early is dropped together with its log.
        if (outcome.states.size() == chain.size()) return log.hits;
    }
    // An empty log equals no chain, so running out of attempts fails the caller's check.
    return {};
}

TEST(EveryFighter, LandsEachHitOfItsGroundAndAirChains) {
    for (const TrialPlan& plan : everyFormFromEitherSide()) {
        SCOPED_TRACE(nameOf(plan));
        const MoveSlots& moves = plan.fighter->moves;
        const States ground{moves.attack, moves.attack2, moves.attack3, moves.attack4, moves.attack5};
        const States air{moves.airattack, moves.airattack2, moves.airattack3};
        // Player one's chain goes on by key presses and the computer's by chance, hence the two
        // ways to gather hits. The log must equal the chain itself, so a missed hit, a second hit
        // from one link or a wrong order fails.
        const auto hitsOf = plan.fighter->kind.is(objPlayer1) ? playersHits : computersHits;
        EXPECT_EQ(hitsOf(plan, ground, false), ground);
        EXPECT_EQ(hitsOf(plan, air, true), air);
    }
}

void expectSpecialLands(const TrialPlan& plan, Special which) {
    SCOPED_TRACE(nameOf(plan) + (which == Special::One ? ", special 1" : ", special 2"));
    MoveTrial trial(plan);
    // The specials of objBase are looked up under form 0 whatever form the plan names.
    const State* move = trial.fighter().moves.special(plan.fighter == &objBase ? 0 : plan.form, which);
    ASSERT_NE(move, nullptr);
    trial.fighter().enter(*move);
    trial.step();
    EXPECT_EQ(trial.fighter().action, which == Special::One ? Pose::Special1 : Pose::Special2);
    EXPECT_EQ(trial.mode(), trial.fighter().side.closeUp);

    const MoveOutcome outcome = trial.run(*move, [&trial] { EXPECT_NE(trial.fighter().sprite, nullptr); });
    EXPECT_GT(outcome.damage, 10);
    EXPECT_EQ(outcome.kiPaid, 100);
    EXPECT_TRUE(outcome.ended);
}

TEST(EveryFighter, LandsBothSpecialsFromNearAndFar) {
    for (TrialPlan plan : everyFormFromEitherSide()) {
        // copysign keeps the opponent on its side: a plan with a negative distance is tried again
        // at -300, not at 300.
        for (const double distance : {plan.distance, std::copysign(300, plan.distance)}) {
            plan.distance = distance;
            expectSpecialLands(plan, Special::One);
            expectSpecialLands(plan, Special::Two);
        }
    }
}

TEST(EveryFighter, ChargesInsideAnAura) {
    for (const TrialPlan& plan : everyFormFromEitherSide()) {
        SCOPED_TRACE(nameOf(plan));
        MoveTrial trial(plan);
        trial.run(*plan.fighter->moves.charge, {}, 30);
        // One ki for each of the 30 steps, with a single aura however long the charge lasts.
        EXPECT_EQ(trial.fighter().ki, plan.ki + 30);
        EXPECT_EQ(trial.count(trial.fighter().side.chargeAura), 1);
    }
}

TEST(EveryFighter, HasEachFrameAskForWhatItsSpecialsChargeAndTransformationShowNext) {
    for (const TrialPlan& plan : everyFormAt({300})) {
        const MoveSlots& moves = plan.fighter->moves;
        const int slotForm = plan.fighter == &objBase ? 0 : plan.form;
        // A last form has nothing to turn into, so its entry below is null and is skipped.
        const bool transforms = plan.form < plan.fighter->formMax && moves.transform != nullptr;
        for (const State* move : {moves.special(slotForm, Special::One), moves.special(slotForm, Special::Two),
                                  moves.charge, transforms ? moves.transform : nullptr}) {
            if (move == nullptr) continue;
            MoveTrial trial(plan);
            Foresight watch(trial);
            trial.run(
                *move, [&watch] { watch.look(); }, move == moves.charge ? seconds(1) : seconds(10));
            EXPECT_EQ(watch.unforeseen, std::set<std::string>{}) << nameOf(plan);
        }
    }
}

} // namespace
} // namespace ember::testing
