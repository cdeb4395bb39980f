// The four fighters that transform, and how the fighters look.

#include <gmock/gmock.h>

#include "core/decision_rule.h"
#include "opponents/opponents.h"
#include "roster/roster.h"
#include "support/move_trial.h"

namespace ember::testing {
namespace {

// Stops one step before the end, where the new form's sprite already shows while the form is still
// the old one, then takes the last step. That step alone must raise the form, and the ki must be
// paid in it.
TEST(Forms, TransformationShowsTheFormToComeAndPaysAtItsEnd) {
    struct Case {
        const FighterKind* fighter;
        int form;
        const char* shown;
        int steps; ///< 2.5 to a frame, or 3 for player one's Wisp, and one to begin
    };
    // Nine frames account for both objBoss5 and objIABoss5: 9 * 3 + 1 is 28 steps, while 9 * 2.5
    // is 22.5, which takes 23 whole steps, and one more makes 24.
    for (const auto& [fighter, form, shown, steps] : std::vector<Case>{
             {&objBoss2, 0, "Boss2Form1Entrance", 26},
             {&objBoss5, 0, "Boss5PellisEntrance", 28},
             {&objFinalBoss, 0, "FinalBoss1Entrance", 34},
             {&objFinalBoss, 1, "FinalBoss2Entrance", 34},
             {&objRealBoss, 0, "RealBoss1Entrance", 39},
             {&objIABoss2, 0, "Boss2Form1Entrance", 26},
             {&objIABoss5, 0, "Boss5PellisEntrance", 24},
             {&objIAFinalBoss, 0, "FinalBoss1Entrance", 34},
             {&objIAFinalBoss, 1, "FinalBoss2Entrance", 34},
             {&objIARealBoss, 0, "RealBoss1Entrance", 39},
         }) {
        SCOPED_TRACE(fighter->kind.name);
        MoveTrial trial({.fighter = fighter, .form = form});
        const State& transform = *fighter->moves.transform;
        trial.run(transform, {}, steps - 1);
        EXPECT_EQ(trial.fighter().sprite->name, shown);
        EXPECT_EQ(trial.fighter().form, form);
        EXPECT_EQ(trial.mode(), trial.fighter().side.closeUp);

        // The transformation is still running, so this goes on from where the run above stopped
        // rather than starting over.
        const MoveOutcome outcome = trial.run(transform, {}, 1);
        EXPECT_TRUE(outcome.ended);
        EXPECT_EQ(outcome.kiPaid, 100);
        EXPECT_EQ(trial.fighter().form, form + 1);
    }
}

// Each row lists the decisions with their repeats, since a decision listed twice is twice as much
// of the choice. Order does not matter, but the number of copies does: {Move, Charge} and {Move,
// Move, Charge} are different answers.
TEST(Forms, TransformingOpponentChoosesByDistanceKiAndFormsLeft) {
    using enum Decision;
    constexpr double near = strikingDistance;
    // The smallest step past striking distance that the table uses; at exactly that distance the
    // opponent still counts as near and gets Hit instead of Move.
    constexpr double far = strikingDistance + 1;
    struct Case {
        double distance;
        std::vector<Decision> open;
        // Just past the threshold: the rows with 100 still offer no special and no transformation,
        // and those with 101 do. The lower threshold is pinned the same way, as 29.5 gives no
        // Blast and 30 does.
        double ki = 101;
        bool lastForm = false;
        WorldMode mode = WorldMode::Fight;
        bool grounded = true;
    };
    const std::vector<Case> cases{
        {far, {Move, Charge}, 29.5},
        {far, {Move, Move, Charge, Blast}, 30},
        {far, {Move, Move, Charge, Blast}, 100},
        {far, {Move, Blast, Special1, Special2, Transform}},
        {.distance = far, .open = {Move, Blast, Special1}, .lastForm = true},
        {.distance = far, .open = {Move, Blast}, .mode = WorldMode::PlayerCloseUp},
        {.distance = far, .open = {Move}, .grounded = false},
        {.distance = far, .open = {Move, Move}, .ki = 100, .grounded = false},
        {near, {Hit}, 29.5},
        {near, {Hit, Hit, Blast}, 100},
        {near, {Hit, Hit, Blast, Transform}},
        {.distance = near, .open = {Hit, Hit, Blast, Special2}, .lastForm = true},
        {.distance = near, .open = {Hit, Hit}, .mode = WorldMode::PlayerCloseUp},
        {.distance = near, .open = {Hit}, .grounded = false},
    };
    for (const auto& [fighter, lastForm] :
         {std::pair(&objIABoss2, 1), {&objIABoss5, 1}, {&objIARealBoss, 1}, {&objIAFinalBoss, 2}}) {
        for (const Case& row : cases) {
            // The second to last form still has a transformation ahead and the last has none. For
            // objIAFinalBoss these are forms 1 and 2, for the others 0 and 1.
            const int form = row.lastForm ? lastForm : lastForm - 1;
            MoveTrial trial({.fighter = fighter, .form = form, .distance = row.distance, .ki = row.ki});
            // The mode and the footing are set by hand and no step follows, so the decisions are
            // read from exactly this situation.
            directorOf(trial.room()).special = row.mode;
            trial.fighter().grounded = row.grounded;
            // The row number counts from zero. It comes from the address of the row, so the loop
            // has to take the rows by reference.
            EXPECT_THAT(decisionsOpenTo(trial.fighter()), ::testing::UnorderedElementsAreArray(row.open))
                << fighter->kind.name << ", row " << &row - cases.data();
        }
    }
}

TEST(Forms, BallsAndAurasChangeWithTheForm) {
    struct Case {
        std::array<const FighterKind*, 2> twins;
        Slot slot;
        std::vector<std::string> byForm;
    };
    for (const auto& [twins, slot, byForm] : std::vector<Case>{
             {{&objBoss5, &objIABoss5}, &MoveSlots::charge, {"sAura", "sAuraRose"}},
             {{&objFinalBoss, &objIAFinalBoss}, &MoveSlots::charge, {"sAuraRose", "sAuraRose", "sOverrideAura"}},
             {{&objFinalBoss, &objIAFinalBoss},
              &MoveSlots::form0special1,
              {"YuvaneSpecial", "YuvaneSpecial", "YuvaneSpecial4"}},
             {{&objRealBoss, &objIARealBoss}, &MoveSlots::form0special1, {"RealBoss1", "RealBoss3"}},
             {{&objRealBoss, &objIARealBoss}, &MoveSlots::form0special2, {"RealBoss1", "RealBoss2"}},
         }) {
        for (const FighterKind* fighter : twins) {
            for (int form = 0; form <= fighter->formMax; ++form) {
                MoveTrial trial({.fighter = fighter, .form = form, .distance = 400});
                // The same slot is run in every form, so a difference in what is drawn comes from
                // the form and not from another move. By step 33 the ball or aura has to be on
                // screen.
                trial.run(*(fighter->moves.*slot), {}, 33);
                // Each list needs one name for every form, since at() throws when a form has none.
                // Other sprites may be in the frame as well.
                EXPECT_THAT(trial.draw().spriteNames(), ::testing::Contains(byForm.at(form))) << fighter->kind.name;
            }
        }
    }
}

// Reads the pose tables directly, without a trial. The player's and the computer's version of a
// fighter can differ: in form 1, Hurt3 is Boss5PellisDamage5 for objBoss5 and Boss5PellisDamage2
// for objIABoss5. An empty reference means that the pose has no sprite of its own.
TEST(Forms, PosesThatDepartFromTheUsualSprite) {
    struct Case {
        const FighterKind* fighter;
        int form;
        Pose pose;
        SpriteRef shown;
    };
    for (const auto& [fighter, form, pose, shown] : std::vector<Case>{
             {&objWhite, 0, Pose::Entrance, "WhiteAirIdle"},
             {&objIAWhite, 0, Pose::Win, "WhiteAirIdle"},
             {&objBoss2, 1, Pose::AirBlock, "Boss2Form1AirBlock"},
             {&objIABoss2, 1, Pose::AirBlock, "Boss2Form1Block"},
             {&objBoss2, 1, Pose::Entrance, {}},
             {&objBoss2, 1, Pose::Dead, "Boss2Dead"},
             {&objBoss5, 1, Pose::Hurt3, "Boss5PellisDamage5"},
             {&objIABoss5, 1, Pose::Hurt3, "Boss5PellisDamage2"},
             {&objFinalBoss, 1, Pose::Dead, "FinalBoss1Dead"},
             {&objIAFinalBoss, 1, Pose::Dead, "FinalBossDead"},
             {&objIAFinalBoss, 2, Pose::Dead, "FinalBoss2Dead"},
             {&objIARealBoss, 0, Pose::Hurt3, "RealBossDamage5"},
             {&objIARealBoss, 1, Pose::Hurt3, "RealBoss1Damage2"},
         }) {
        // The value of the pose is its index in the table, so the order of Pose and that of the
        // tables have to agree.
        EXPECT_EQ(fighter->poses.at(form).at(static_cast<std::size_t>(pose)).sprite, shown)
            << fighter->kind.name << ", pose " << static_cast<int>(pose);
    }
}

} // namespace
} // namespace ember::testing
