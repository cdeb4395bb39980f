// How each pose dresses the Challenger on either side: sprite, animation speed and mirroring.

#include <gtest/gtest.h>

#include "core/base_fighter/base_moves.h"
#include "support/fight.h"

namespace ember::testing {
namespace {

/// The pose that the fighter under test is put in, step after step.
Pose shown = Pose::Idle;
// Writes the shared variable into the action of whichever fighter runs it. Both fighters of a
// fight enter it, so one assignment to that variable decides the pose of both. With constinit the
// build fails if this ever needs run-time initialisation.
constinit const Routine Posing{[](Fighter& f) { f.action = shown; }};

/// A speed and a mirroring that no pose sets, so that what a pose leaves alone can be seen.
constexpr double stateSpeed = 0.123;
constexpr double leftAlone = 0.5;

// The two facing rules differ only when both fighters share an x: Faces then gives +1 and
// FacesTiesLeft gives -1. That is why the tables have to be checked at an offset of 0 as well.
enum class Mirror : std::uint8_t {
    Kept,
    Faces,         ///< -1 while the opponent's x is greater, else +1
    FacesTiesLeft, ///< +1 while the opponent's x is smaller, else -1
};

// One line of a pose table. Poses listed together must look exactly alike, and each of them is
// still checked separately.
struct Row {
    std::vector<Pose> poses;
    std::string_view sprite;     ///< empty: no sprite at all
    std::optional<double> speed; ///< frames a step; none: the state's own
    Mirror mirror;
};

/// What the fighter is left with by the pose.
struct Look {
    // Empty when the fighter has no sprite after the step.
    std::string name;
    double speed;
    double mirroring;
};

// Builds a new fight, marks the fighter with known values, runs a single step in the given pose
// and reads back what the pose changed. The offset is the opponent's x less the fighter's, so a
// positive one puts the opponent on the right.
Look dressedFor(Pose pose, bool computer, double opponentOffset) {
    Fight fight;
    fight.placeApart(200);
    Fighter& fighter = computer ? fight.computer() : fight.player();
    Fighter& opponent = fighter.opponent();
    // At an offset of 0 both would stand on the very same point, so the opponent is put at a y
    // that is 100 less. The x values still tie, and the tie is what matters here.
    opponent.moveTo({fighter.x + opponentOffset, opponentOffset == 0 ? fighter.y - 100 : fighter.y});
    opponent.enter(Posing); // stands still wherever it is put
    // Has to come before the step, because the routine reads the variable when it runs.
    shown = pose;
    fighter.enter(Posing);
    // The three marks are set after entering the state, so that nothing done on entry can
    // overwrite them. No row of the two tables expects this sprite, so a pose that failed to
    // change it would be noticed.
    fighter.sprite = &spriteNamed("sBigBang");
    fighter.frameSpeed = stateSpeed;
    fighter.scale.x = leftAlone;
    fight.step();
    // A pose may take the sprite away altogether, as the computer's Transform does, so the pointer
    // is tested before its name is read.
    return {fighter.sprite != nullptr ? std::string(fighter.sprite->name) : "", fighter.frameSpeed, fighter.scale.x};
}

// Works out the expected scale.x. At 100 both facing rules give -1, at -100 both give 1, and Kept
// returns the mark that was set before the step.
double mirroringBy(Mirror mirror, double opponentOffset) {
    switch (mirror) {
        case Mirror::Kept: return leftAlone;
        case Mirror::Faces: return opponentOffset > 0 ? -1 : 1;
        case Mirror::FacesTiesLeft: return opponentOffset < 0 ? 1 : -1;
    }
    // Each enumerator has returned by now. A value outside the enum ends here, and 0 equals none
    // of the expected results, so the check would fail.
    return 0;
}

// Runs each pose of each row at three offsets, in a new fight each time. A row without a speed
// expects the mark of 0.123 to survive the step.
void expectDressed(const std::vector<Row>& rows, bool computer) {
    for (const Row& row : rows) {
        for (const Pose pose : row.poses) {
            // Opponent to the right, to the left, and level in x.
            for (const double offset : {100.0, -100.0, 0.0}) {
                SCOPED_TRACE(::testing::Message() << "pose " << int(pose) << ", opponent at " << offset);
                const Look look = dressedFor(pose, computer, offset);
                EXPECT_EQ(look.name, row.sprite);
                EXPECT_NEAR(look.speed, row.speed.value_or(stateSpeed), 1e-9);
                // Compared exactly, since 1, -1 and 0.5 have exact binary values. The speeds are
                // quotients and need a tolerance.
                EXPECT_EQ(look.mirroring, mirroringBy(row.mirror, offset));
            }
        }
    }
}

// Ten frames over thirty steps, about 0.333 of a frame a step. The 10.0 matters: dividing two
// integers would give 0.
constexpr double tenASecond = 10.0 / 30;

// Charge is the one row here that resolves a tie to -1; the other turning poses give +1. Entrance,
// Dead and Win set no speed of their own.
TEST(Poses, PlayerOnesChallengerWearsItsTable) {
    using enum Pose;
    using enum Mirror;
    expectDressed(
        {
            {{Entrance}, "BaseEntrance", std::nullopt, Faces},
            {{Idle}, "BaseIdle", tenASecond, Faces},
            {{Rise}, "BaseUp", 0.16666666666666666, Faces},
            {{Fall}, "BaseDown", 0.16666666666666666, Faces},
            {{Blast}, "BaseShoot", 12.0 / 30, Faces},
            {{Hit1}, "BaseCombo1Attack1", tenASecond, Kept},
            {{Hit2}, "BaseCombo1Attack2", tenASecond, Kept},
            {{Hit3}, "BaseCombo1Attack3", tenASecond, Kept},
            {{Hit4}, "BaseCombo1Attack4", tenASecond, Kept},
            {{Hit5}, "BaseCombo1Attack5", tenASecond, Kept},
            {{DownAttack}, "BaseCombo2Attack4", tenASecond, Kept},
            {{AirHit1}, "BaseCombo2Attack1", tenASecond, Kept},
            {{AirHit2}, "BaseCombo2Attack2", tenASecond, Kept},
            {{AirHit3}, "BaseCombo2Attack3", tenASecond, Kept},
            {{AirBlock, AirBlockStun}, "BaseAirBlock", tenASecond, Kept},
            {{Block, BlockStun}, "BaseBlock", tenASecond, Kept},
            {{AirCharge}, "BaseCharge", tenASecond, Kept},
            {{Charge}, "BaseCharge", 0.4, FacesTiesLeft},
            {{Hurt1}, "BaseDamage1", 0.08, Kept},
            {{Hurt2}, "BaseDamage2", 0.08, Kept},
            {{Hurt3}, "BaseDamage4", 0.08, Kept},
            {{Hurt4}, "BaseDamage5", 0.08, Kept},
            {{Dead}, "BaseDead", std::nullopt, Kept},
            {{Teleport}, "sTeleport", 0.16, Kept},
            {{Transform}, "BaseTransform", 12.0 / 30, Kept},
            {{Win}, "BaseWin", std::nullopt, Kept},
        },
        false);
}

// Here a tie gives -1 for each pose that turns. Transform leaves no sprite at all, which the table
// writes as an empty name, yet it still sets a speed.
TEST(Poses, ComputersChallengerWearsItsTable) {
    using enum Pose;
    using enum Mirror;
    expectDressed(
        {
            {{Entrance}, "BaseEntrance", std::nullopt, FacesTiesLeft},
            {{Idle}, "BaseIdle", tenASecond, FacesTiesLeft},
            {{Rise}, "BaseUp", 5.0 / 30, FacesTiesLeft},
            {{Fall}, "BaseDown", 5.0 / 30, FacesTiesLeft},
            {{Blast}, "BaseShoot", tenASecond, Kept},
            {{Special1}, "BaseSpecial1", tenASecond, Kept},
            {{Special2}, "BaseSpecial7", tenASecond, FacesTiesLeft},
            {{Special1Hold}, "BaseSpecial1Hold", 12.0 / 30, Kept},
            {{Special2Hold}, "BaseSpecial7Hold", tenASecond, Kept},
            {{Hit1}, "BaseCombo1Attack1", tenASecond, Kept},
            {{Hit5}, "BaseCombo1Attack5", tenASecond, Kept},
            {{DownAttack}, "BaseCombo2Attack4", tenASecond, Kept},
            {{AirHit1}, "BaseCombo2Attack1", tenASecond, Kept},
            {{AirHit3}, "BaseCombo2Attack3", tenASecond, Kept},
            {{AirBlock, AirBlockStun, Block, BlockStun}, "BaseBlock", tenASecond, Kept},
            {{AirCharge, Charge}, "BaseCharge", 14.0 / 30, Kept},
            {{Hurt1}, "BaseDamage1", 0.08, Kept},
            {{Hurt2}, "BaseDamage4", 0.08, Kept},
            {{Hurt3, Hurt4}, "BaseDamage3", 0.08, Kept},
            {{Dead}, "BaseDead", std::nullopt, Kept},
            {{Teleport}, "sTeleport", 0.08, Kept},
            {{Transform}, "", 12.0 / 30, Kept},
            {{Win}, "BaseWin", std::nullopt, Kept},
        },
        true);
}

TEST(Poses, WalkSpritesAreSwappedWhileTheOpponentIsToTheRight) {
    // Player one's walks turn toward the opponent; the computer's sprite and mirroring go together.
    const struct {
        bool computer;
        Pose pose;
        // Opponent's x less the walker's. A tie is treated like an opponent on the left: WalkLeft
        // at 0 expects BaseLeft with +1, the same as at -100.
        double offset;
        std::string_view sprite;
        double mirroring;
    } cases[] = {
        {false, Pose::WalkLeft, 100, "BaseRight", -1}, {false, Pose::WalkLeft, -100, "BaseLeft", 1},
        {false, Pose::WalkRight, 100, "BaseLeft", -1}, {false, Pose::WalkRight, -100, "BaseRight", 1},
        {false, Pose::WalkLeft, 0, "BaseLeft", 1},     {true, Pose::WalkLeft, 100, "BaseRight", -1},
        {true, Pose::WalkLeft, -100, "BaseLeft", 1},   {true, Pose::WalkRight, 100, "BaseLeft", -1},
        {true, Pose::WalkRight, -100, "BaseRight", 1}, {true, Pose::WalkLeft, 0, "BaseLeft", 1},
    };
    for (const auto& [computer, pose, offset, sprite, mirroring] : cases) {
        SCOPED_TRACE(::testing::Message() << computer << " pose " << int(pose) << " at " << offset);
        const Look look = dressedFor(pose, computer, offset);
        EXPECT_EQ(look.name, sprite);
        EXPECT_NEAR(look.speed, tenASecond, 1e-9);
        EXPECT_EQ(look.mirroring, mirroring);
    }
}

// Choices run from 0 to 5 and so pass the end of both tables: 5 is too high for the first special,
// 4 and 5 for the second.
TEST(Poses, SpecialPosesShowTheChosenSpecials) {
    const std::array<std::string_view, 5> firsts{"BaseSpecial1", "BaseSpecial3", "BaseSpecial4", "BaseSpecial2",
                                                 "BaseSpecial5"};
    const std::array<std::string_view, 4> secondSpecials{"BaseSpecial7", "BaseSpecial6", "BaseSpecial8",
                                                         "BaseSpecial9"};
    for (std::size_t choice = 0; choice < 6; ++choice) {
        // The arrays have different lengths and therefore different types; viewing both as spans
        // lets one loop walk them. The flag says whether "Hold" is added to the sprite's name.
        for (const auto& [pose, table, hold] :
             {std::tuple{Pose::Special1, std::span<const std::string_view>(firsts), false},
              {Pose::Special1Hold, std::span(firsts), true},
              {Pose::Special2, std::span(secondSpecials), false},
              {Pose::Special2Hold, std::span(secondSpecials), true}}) {
            SCOPED_TRACE(::testing::Message() << "pose " << int(pose) << ", choice " << choice);
            Fight fight;
            fight.placeApart(200);
            // Both settings get the same choice, so it applies whichever of them the pose reads.
            fight.global.special1 = fight.global.special2 = double(choice);
            shown = pose;
            fight.player().enter(Posing);
            fight.player().sprite = &spriteNamed("sBigBang");
            fight.player().scale.x = leftAlone;
            fight.step();
            // A choice out of range leaves the sprite as it was.
            const std::string expected =
                choice < table.size() ? std::string(table[choice]).append(hold ? "Hold" : "") : "sBigBang";
            EXPECT_EQ(fight.player().sprite->name, expected);
            // The speed is set even when the choice is out of range and the sprite stays.
            EXPECT_NEAR(fight.player().frameSpeed, tenASecond, 1e-9);
            // The opponent stands to the right, hence -1. Of these four poses only Special2 turns
            // the fighter.
            EXPECT_EQ(fight.player().scale.x, pose == Pose::Special2 ? -1 : leftAlone);
        }
    }
}

} // namespace
} // namespace ember::testing
