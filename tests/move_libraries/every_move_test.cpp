// Every move of the three libraries, put into its slot of every fighter of its side and run to its end.

#include <gtest/gtest.h>

#include <set>

#include "extra_opponent_moves/extra_opponent_moves.h"
#include "extra_player_moves/extra_player_moves.h"
#include "opponents/opponents.h"
#include "roster/roster.h"
#include "second_player_moves/second_player_moves.h"
#include "support/move_trial.h"

namespace ember::testing {
namespace {

// One library of moves as a test parameter. The sets and fighters are given as functions, so they
// are fetched when a test runs and not when it is registered. The state count is the number of
// different states in all the sets together, and the last member tells how to bring a charge to
// its end.
struct Library {
    std::string name;
    std::vector<const MoveSet*> (*sets)();
    std::vector<const FighterKind*> (*fighters)();
    std::size_t stateCount;
    void (*endCharge)(MoveTrial& trial);
};

// GoogleTest finds this by its name and uses it for the suffix of the test's name, so the text
// must be unique and hold only letters, digits or underscores.
void PrintTo(const Library& library, std::ostream* out) {
    *out << library.name;
}

void tapLater(MoveTrial& trial, Key key) {
    trial.hold(key);
    trial.release(key);
}

// Decides what a move must have achieved by its end, as the switch in the check spells out.
enum class Sort { Hit, Charge, Transformation, Special };

struct NamedSlot {
    std::string_view name;
    Slot slot;
    Sort sort = Sort::Hit;
};

// Slots that give no sort are hits. A slot left out of this table would not be tried, and a state
// used only there would be missing from the state count.
constexpr auto slots = std::to_array<NamedSlot>({
    {"attack", &MoveSlots::attack},
    {"attack2", &MoveSlots::attack2},
    {"attack3", &MoveSlots::attack3},
    {"attack4", &MoveSlots::attack4},
    {"attack5", &MoveSlots::attack5},
    {"attackdown", &MoveSlots::attackdown},
    {"airattack", &MoveSlots::airattack},
    {"airattack2", &MoveSlots::airattack2},
    {"airattack3", &MoveSlots::airattack3},
    {"charge", &MoveSlots::charge, Sort::Charge},
    {"transform", &MoveSlots::transform, Sort::Transformation},
    {"form0special1", &MoveSlots::form0special1, Sort::Special},
    {"form0special2", &MoveSlots::form0special2, Sort::Special},
    {"form1special1", &MoveSlots::form1special1, Sort::Special},
    {"form1special2", &MoveSlots::form1special2, Sort::Special},
    {"form2special1", &MoveSlots::form2special1, Sort::Special},
    {"form2special2", &MoveSlots::form2special2, Sort::Special},
});

class EveryMove : public ::testing::TestWithParam<Library> {
protected:
    // Runs one move of one set from the given plan and judges the outcome by the slot's sort. The
    // plan is taken by value, since its moves are replaced here.
    static void check(const MoveSet& set, const NamedSlot& slot, TrialPlan plan) {
        SCOPED_TRACE(::testing::Message() << set.name << " " << slot.name << " on " << plan.fighter->kind.name
                                          << ", form " << plan.form << ", from " << plan.distance);
        // Alone in the slots, so that no hit chains on into another.
        plan.moves.emplace().*slot.slot = set.moves.*slot.slot;
        MoveTrial trial(plan);
        int steps = 0;
        const MoveOutcome outcome = trial.run(*(set.moves.*slot.slot), [&] {
            // A charge is told to stop once, on its 20th step. The counter moves only for charges,
            // because the sort is tested first.
            if (slot.sort == Sort::Charge && ++steps == 20) GetParam().endCharge(trial);
        });
        EXPECT_TRUE(outcome.ended);

        switch (slot.sort) {
            // Some hits name only two forms, and strike nothing in a third.
            case Sort::Hit: EXPECT_TRUE(outcome.losses.size() == 1 || plan.form > 1); break;
            // The steps before the charge was stopped must have brought at least 10 ki.
            case Sort::Charge: EXPECT_GE(trial.fighter().ki, plan.ki + 10); break;
            case Sort::Transformation: EXPECT_EQ(trial.fighter().form, plan.form + 1); break;
            // Specials may hurt in one blow or in many small ones, so only the total is checked,
            // not the number of losses as for a hit.
            case Sort::Special: EXPECT_GT(outcome.damage, 0); break;
        }
    }

    template <class Visit>
    static void forEachMove(Visit visit) {
        for (const MoveSet* set : GetParam().sets()) {
            for (const NamedSlot& slot : slots) {
                // A set need not fill every slot, and an empty one is a null pointer, which must
                // not be run.
                if (set->moves.*slot.slot != nullptr) visit(*set, slot);
            }
        }
    }
};

TEST_P(EveryMove, WorksFromBothDirectionsInEachForm) {
    std::set<const State*> states;
    forEachMove([&](const MoveSet& set, const NamedSlot& slot) {
        // A state shared by several sets or slots counts once here, so the size is that of the
        // library and not the number of runs.
        states.insert(set.moves.*slot.slot);
        for (const int form : {0, 1, 2}) {
            for (const double distance : {strikingDistance, -strikingDistance}) {
                // The first fighter stands in for all, as the next test goes through the others.
                check(set, slot, {.fighter = GetParam().fighters().front(), .form = form, .distance = distance});
            }
        }
    });
    EXPECT_EQ(states.size(), GetParam().stateCount);
}

/// What differs between fighters is how many frames their poses have, and how fast they run.
TEST_P(EveryMove, EndsOnEveryFighter) {
    for (const FighterKind* fighter : GetParam().fighters()) {
        for (int form = 0; form < static_cast<int>(fighter->poses.size()); ++form) {
            forEachMove([&](const MoveSet& set, const NamedSlot& slot) {
                // A fighter in its last form has nothing to change into, so with a highest form of
                // 2 the change is tried from forms 0 and 1. Form 0 is tried even where the highest
                // form is 0.
                const bool outOfForms = slot.sort == Sort::Transformation && form > 0 && form == fighter->formMax;
                if (!outOfForms) check(set, slot, {.fighter = fighter, .form = form});
            });
        }
    }
}

// The two player libraries end a charge with a key, Y or L. The opponents' library does it by
// letting the move timer run out one step later.
INSTANTIATE_TEST_SUITE_P(Libraries, EveryMove,
                         ::testing::Values(Library{"ExtraPlayer", extraPlayerMoveSets, playerFighters, 157,
                                                   [](MoveTrial& trial) { tapLater(trial, Key::Y); }},
                                           Library{"SecondPlayer", secondPlayerMoveSets, tournamentOpponents, 104,
                                                   [](MoveTrial& trial) { tapLater(trial, Key::L); }},
                                           Library{
                                               "ExtraOpponent", extraOpponentMoveSets, tournamentOpponents, 158,
                                               [](MoveTrial& trial) { trial.fighter().arm(FighterTimer::Move, 1); }}),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace ember::testing
