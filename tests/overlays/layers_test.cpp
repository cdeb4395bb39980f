/*
 * Checks the hair and outfit layers that are drawn over the fighters. The first tests ask the
 * layer kinds directly which sprite belongs to a look, without a fight. The rest run a fight with
 * layers in it and compare them with the body they follow: position, depth, frame, tint, and the
 * numbers in the global settings that select a style. A layer looks at its fighter during a step,
 * so a changed number or pose shows only after the next one.
 */
#include "overlays/layers.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <utility>

#include "assets/arena.h"
#include "assets/layer_sprites.h"
#include "core/state.h"
#include "support/fight.h"

namespace ember::testing {
namespace {

using ::testing::ElementsAre;

// Keeps two cases apart that are easily confused: no choice at all leaves the layer's last
// picture, while a choice of null clears it. The empty choice must be tested first, as it may not
// be dereferenced.
std::string nameOf(const SpriteChoice& choice) {
    return !choice ? "(kept)" : *choice == nullptr ? "(none)" : (*choice)->name;
}

TEST(LayerTables, FollowTheRuleAndItsExceptions) {
    // A look lists style, form, pose and the choices for the first and second special; those left
    // out are 0. So {2, 3, Pose::Special1Hold, 2} is style 2 in form 3 with choice 2. The number
    // in a sprite's name need not be the style: style 1 of the hair is drawn with Hair3, style 4
    // of the outfit with Ropa5.
    const struct {
        const LayerKind& layer;
        Appearance look;
        std::string sprite;
    } cases[] = {
        {objHair1, {0, 0, Pose::Idle}, "(none)"},
        {objHair1, {0, 0, Pose::Teleport}, "sTeleport"},
        {objHair1, {0, 2, Pose::Idle}, "Hair0Kirraldle"},
        {objHair1, {0, 4, Pose::Hurt2}, "(none)"},
        {objHair1, {3, 2, Pose::Idle}, "RasmirHairKirraIdle"},
        {objHair1, {4, 5, Pose::Entrance}, "HairQuaraEntrance"},
        {objHair1, {2, 3, Pose::Special1Hold, 2}, "TessunGodHairSpecial4Hold"},
        {objHair1, {5, 4, Pose::Special1, 3}, "Hair5BlueSpecial1"},
        {objHair1, {2, 0, Pose::Special2Hold, 0, 1}, "TessunHairSpecial6Hold"},
        {objHair1, {2, 1, Pose::Special2Hold, 0, 1}, "TessunKirraHairSpecial6"},
        {objHair1, {1, 3, Pose::Block}, "Hair3Block"},
        {objHair1, {1, 3, Pose::BlockStun}, "Hair3GodBlock"},
        {objHair1, {2, 4, Pose::Hurt1}, "TessunBlueHairDamage1"},
        {objHair1, {2, 5, Pose::Hurt1}, "(none)"},
        {objHair1, {5, 1, Pose::Hurt3}, "Hair5KirraDamage4"},
        {objHair1, {3, 3, Pose::DownAttack}, "RasmirHairGodIdle"},
        {objHair1, {1, 0, Pose::DownAttack}, "TessunHairCombo2Attack4"},
        {objHair1, {3, 4, Pose::DownAttack}, "RasmirHairCombo2Attack4"},
        {objHair1, {4, 2, Pose::DownAttack}, "(none)"},
        {objHair1, {5, 5, Pose::DownAttack}, "(none)"},
        {objHair1, {0, 3, Pose::Dead}, "(none)"},
        {objHair1, {3, 1, Pose::Dead}, "RasmirHairDead"},
        {objHair1, {0, 3, Pose::Hurt1}, "Hair0GodDamage1"},
        {objHair1, {2, 4, Pose::Hurt2}, "(none)"},
        {objHair1, {2, 0, Pose::Hurt4}, "TessunHairDamage5"},
        {objHair1, {1, 3, Pose::WalkRight}, "Hair3GodRight"},
        {objHair1, {6, 0, Pose::Special1Hold, 4}, "Hair6Special5"},
        {objHair1, {4, 4, Pose::Transform}, "(none)"},
        {objHair1, {4, 4, Pose::Teleport}, "sTeleport"},
        {objHair1, {6, 5, Pose::AirCharge}, "Hair6VeylAirIdle"},
        {objRopa1, {0, 0, Pose::Teleport}, "(none)"},
        {objRopa1, {4, 3, Pose::Idle}, "Ropa5Idle"},
        {objRopa1, {2, 0, Pose::Special1, 3}, "Ropa2Special2"},
        {objRopa1, {5, 0, Pose::Special1, 3}, "Ropa4Special1"},
        {objRopa1, {1, 0, Pose::Special1Hold, 3}, "Ropa1Special2Hold"},
        {objRopa1, {3, 0, Pose::Special1Hold, 4}, "Ropa3Special5"},
        {objRopa1, {3, 0, Pose::Special1}, "(kept)"},
        {objRopa1, {1, 0, Pose::Special2Hold, 0, 1}, "Ropa1Special6Hold"},
        {objRopa1, {6, 0, Pose::Special2Hold, 0, 1}, "Ropa6Special6"},
        {objRopa1, {6, 0, Pose::DownAttack}, "Ropa6Combo2Attack3"},
        {objRopa1, {2, 0, Pose::DownAttack}, "Ropa2Combo2Attack4"},
        {objRopa1, {6, 0, Pose::Teleport}, "sTeleport"},
        {objRopa1, {3, 0, Pose::Transform}, "(none)"},
        {objRopa1, {1, 0, Pose::Hurt3}, "Ropa1Damage4"},
        {objHair2, {2, 1, Pose::Hurt1}, "TessunHairDamage1"},
        {objHair2, {3, 1, Pose::Hurt2}, "RasmirHairKirraDamage5"},
        {objHair2, {3, 2, Pose::Special1, 0}, "(kept)"},
        {objHair2, {2, 0, Pose::Special2Hold, 0, 1}, "TessunHairSpecial6Hold"},
        {objHair2, {2, 1, Pose::Special2Hold, 0, 1}, "TessunKirraHairSpecial6"},
        {objHair2, {1, 1, Pose::Special1, 3}, "Hair3KirraSpecial1"},
        {objHair2, {2, 0, Pose::Hurt3}, "TessunHairDamage3"},
        {objHair2, {3, 4, Pose::Dead}, "RasmirHairDead"},
        {objHair2, {1, 0, Pose::Transform}, "Hair3Transform"},
        {objHair2, {3, 0, Pose::Transform}, "BaseTransform"},
        {objHair2, {0, 0, Pose::Teleport}, "(none)"},
        {objRopa2, {1, 0, Pose::Special1Hold, 3}, "Ropa1Special2Hold"},
        {objRopa2, {2, 0, Pose::Special1Hold, 3}, "Ropa2Special1Hold"},
        {objRopa2, {2, 0, Pose::Special1, 3}, "Ropa2Special2"},
        {objRopa2, {1, 0, Pose::Hurt4}, "Ropa1Damage4"},
        {objRopa2, {2, 0, Pose::AirCharge}, "Ropa2Idle"},
        {objHair2, {1, 1, Pose::AirCharge}, "Hair3Idle"},
        {objRopa2, {1, 0, Pose::Transform}, "BaseTransform"},
        {objRopa2, {2, 0, Pose::Hurt3}, "Ropa2Damage3"},
    };
    for (const auto& [layer, look, sprite] : cases) EXPECT_EQ(nameOf(layer.spriteFor(look)), sprite) << layer.name;
}

/// A name that the catalogue lacks throws, and `art_tests` paints every sprite of the catalogue that has an extent. The
/// hair of player one has 1,251 pictures of its own and the outfits 244, and both show the teleport.
TEST(LayerTables, YieldOnlySpritesThatHaveAPicture) {
    // A count of 0 means that the number of sprites is not checked for that layer; its sprites
    // must still have an extent.
    for (const auto& [layer, names] : {std::pair{&objHair1, 1252}, {&objRopa1, 245}, {&objHair2, 0}, {&objRopa2, 0}}) {
        // Holds pointers, so a sprite that serves several looks counts once.
        std::set<const Sprite*> yielded;
        for (int style = 0; style < layer->styleCount; ++style) {
            for (int form = 0; form <= 5; ++form) {
                for (std::size_t pose = 0; pose < poseCount; ++pose) {
                    // One loop walks both choices together; the remainder keeps the second within
                    // its own range.
                    for (std::size_t choice = 0; choice < special1Choices; ++choice) {
                        // A look that keeps its last picture is treated like one without a sprite
                        // and adds nothing to the set.
                        const Sprite* sprite =
                            layer->spriteFor({style, form, Pose(pose), choice, choice % special2Choices})
                                .value_or(SpriteRef{});
                        // The message reads the sprite's name, but it is built only on failure,
                        // and then the sprite is not null.
                        ASSERT_TRUE(sprite == nullptr || !sprite->extent.empty()) << sprite->name;
                        if (sprite != nullptr) yielded.insert(sprite);
                    }
                }
            }
        }
        if (names != 0) {
            EXPECT_EQ(std::ssize(yielded), names) << layer->name;
        }
    }
}

// A fight that starts with layers for player one's fighter only. Tests that need those of the
// computer create them on their own.
class LayersTest : public ::testing::Test, public Fight {
protected:
    // Style 6 is chosen before the first step, because the layers make their first choice in it.
    LayersTest() : Fight({.layers = baseFighterLayers()}) { global.hairNumber = global.ropaNumber = 6; }

    // Dereferences what find returns, so the room must still contain such a layer.
    Instance& hair() const { return *room().find(objHair1); }
    Instance& outfit() const { return *room().find(objRopa1); }
};

TEST_F(LayersTest, StayOnTheBodyAndInFrontOfItThroughAnyMove) {
    player().ki = 300;
    for (const Key key : {Key::W, Key::D, Key::G, Key::R, Key::H, Key::Z}) {
        tap(key);
        for (int count = 0; count < 50; ++count) {
            step();
            for (const Instance* layer : {&hair(), &outfit()}) {
                // The position and frame must match after every single step, not only once a move
                // has ended: a layer that lagged by one step would fail here.
                ASSERT_TRUE(layer->position() == player().position() && layer->frame == player().frame);
                // A smaller depth lies nearer the viewer, so one less than the body's puts the
                // layer just in front of it.
                ASSERT_TRUE(layer->scale == player().scale && layer->depth == player().depth - 1);
            }
        }
    }
    // The name shows that the player did transform and reach a special. Without this check the
    // loop could pass on a fighter that merely stood idle.
    EXPECT_EQ(hair().sprite->name, "Hair6KirraSpecial1Hold");
}

TEST_F(LayersTest, EachFrameExpectsWhatTheNextShowsOfThem) {
    player().ki = 300;
    step(); // in which they take their first looks
    Foresight watch(*this);
    for (const Key key : {Key::W, Key::D, Key::G, Key::R, Key::H, Key::Z, Key::X, Key::F}) {
        // Keys and steps go through the watch and not through the fight itself, so that it sees
        // each frame it has to compare.
        watch.tap(key);
        watch.step(seconds(3));
    }
    EXPECT_EQ(watch.unforeseen, std::set<std::string>{});
}

TEST_F(LayersTest, KeysStepWithoutBoundsAndAnUnknownStyleKeepsItsLastPicture) {
    // A file must exist for the keys to write to; its section may be empty.
    storage.files["Save.sav"] = "[Caracter]\n";
    step();
    tap(Key::O);
    tap(Key::I);
    hold(Key::T);
    step(2);
    // The body is blocking by now, but with an unknown style the hair keeps the idle picture it
    // had before.
    EXPECT_EQ(hair().sprite->name, "Hair6Idle");
    EXPECT_EQ(outfit().sprite->name, "Ropa4Block");
    // Cleared first, so that the 7 and 5 found afterwards can only have come from the file that
    // the keys wrote.
    global.hairNumber = global.ropaNumber = 0;
    loadSettings(game);
    EXPECT_TRUE(global.hairNumber == 7 && global.ropaNumber == 5);

    // P lowers the hair from 7 back to 6, a known style, and the layer catches up with the block
    // at once.
    tap(Key::P);
    EXPECT_EQ(hair().sprite->name, "Hair6Block");
}

TEST_F(LayersTest, KeysWriteNoFileThatIsNotThere) {
    global.ropaNumber = 3;
    // U raises the outfit from 3 to 4, which is drawn with Ropa5.
    tap(Key::U);
    EXPECT_EQ(outfit().sprite->name, "Ropa5Idle");
    global.ropaNumber = 0;
    // Lets the outfit take the empty look of style 0. Without this step it would still show
    // Ropa5Idle when the number falls to -1, and an unknown style would keep that picture.
    step();
    tap(Key::I);
    tap(Key::O);
    step();
    EXPECT_TRUE(global.ropaNumber == -1 && global.hairNumber == 7);
    EXPECT_EQ(outfit().sprite, nullptr);
    EXPECT_EQ(hair().sprite->name, "Hair6Idle");
    EXPECT_FALSE(storage.exists("Save.sav"));
}

TEST_F(LayersTest, TheHairIsDrawnOverTheOutfitAndALayerShowsNothingBeforeItsFirstChoice) {
    step();
    std::vector<std::string> onPlayer;
    for (const auto& drawing : draw().sprites) {
        // Layers share the body's exact position, so this picks out the body and its layers, in
        // the order in which they are drawn.
        if (drawing.transform.position == player().position()) onPlayer.emplace_back(drawing.sprite->name);
    }
    EXPECT_THAT(onPlayer, ElementsAre("BaseIdle", "Ropa6Idle", "Hair6Idle"));

    // Besides the numbers past either end, 2.5 lies in the range but is not whole, 1e300 fits no
    // integer, and a NaN equals nothing.
    for (const double outOfRange : {7.0, -1.0, 2.5, 6.0001, 1e300, std::nan("")}) {
        global.hairNumber = outOfRange;
        // A new layer has no earlier picture to keep, so it must stay empty, while the older hair
        // goes on showing Hair6Idle in the same step.
        const Instance& fresh = room().create<Layer>(objHair1);
        step();
        EXPECT_EQ(fresh.sprite, nullptr) << outOfRange;
        EXPECT_EQ(fresh.scale.x, 1);
        EXPECT_EQ(hair().sprite->name, "Hair6Idle");
    }
    // Off by 0.000005 this still counts as 6, while 6.0001 above did not. The layer created last,
    // empty until now, gets its first picture.
    global.hairNumber = 5.999995;
    step();
    EXPECT_EQ(room().all(objHair1).back()->sprite->name, "Hair6Idle");
}

TEST_F(LayersTest, OpponentsLayerFollowsOnlyTheComputersBaseFighter) {
    global.hair2Number = 3;
    auto& layer = room().create<Layer>(objHair2);
    // Set by hand to show that this layer keeps its own depth; those of player one take theirs
    // from the body.
    layer.depth = -5;
    step();
    EXPECT_EQ(layer.sprite->name, "RasmirHairIdle");
    EXPECT_TRUE(layer.position() == computer().position() && layer.depth == -5);

    // Here the layer has no computer's fighter to follow, and it is already gone when create
    // returns.
    EXPECT_FALSE(game.lastingRoom().create<Layer>(objRopa2).alive());
}

/// Holds its fighter in one pose, at an animation speed of its own that the pose may override.
template <std::size_t pose>
constinit const Routine holding{[](Fighter& f) {
    f.halt();
    f.takePose(Pose(pose));
    // Set after takePose, so that this speed stands whatever the pose brings. The tables below do
    // not contain 0.37, so a layer that shows it must have copied it; the tint and the angle are
    // odd values for the same reason.
    f.frameSpeed = 0.37;
    f.tint.blend = {40, 80, 120};
    f.angle = 7;
}};

template <std::size_t... poses>
constexpr std::array<const State*, poseCount> holdingAny(std::index_sequence<poses...> /*all*/) {
    // One state for each index, in order, so that holdingPose[i] holds Pose(i).
    return {&holding<poses>...};
}
constexpr auto holdingPose = holdingAny(std::make_index_sequence<poseCount>{});

/// Where the other fighter stands.
enum class Stand : std::uint8_t { Left, Right, Level };
// Indexed by Stand, so the order must match the enumerators.
constexpr std::array<const char*, 3> standing{"left", "right", "level"};
/// Sprites face left, so a tie leaves a scale of 1 for one rule and -1 for the other.
enum Turning : char { Kept = 'k', TowardElseLeft = 'l', TowardElseRight = 'r' };

/// How a layer animates and faces in each pose. A speed of 0 is the fighter's. (The hair keeps the fighter's in the
/// second ground hit too, where the body runs at ten frames a second.)
struct Motion {
    // A fighter's own speed is written as 0, so a layer that really stood still could not be
    // expressed here.
    double speed;
    Turning turn;
};
using Motions = std::array<Motion, poseCount>;

constexpr Motion tenASecond{perSecond(10), Kept};

// Starts with ten frames a second and no turning for each pose, then overwrites the exceptions.
// The indices are the values of Pose, so a pose inserted in that enumeration would shift them.
constexpr Motions onPlayerOne = [] {
    Motions motions;
    motions.fill(tenASecond);
    motions[0] = {0, TowardElseLeft};
    // Only the turning changes here; the speed stays at ten a second.
    for (const int pose : {1, 2, 3, 8}) motions[pose].turn = TowardElseLeft;
    motions[4] = motions[5] = {1.0 / 6, TowardElseLeft};
    motions[6] = {perSecond(12), TowardElseLeft};
    motions[25] = {0.4, TowardElseRight};
    for (const int hurt : {26, 27, 28, 29}) motions[hurt] = {0.08, Kept};
    motions[30] = motions[33] = {0, Kept};
    motions[31] = {0.16, Kept};
    motions[32] = {perSecond(12), Kept};
    return motions;
}();

// The computer's layers break a tie the other way in several poses. With the fighters level, pose
// 0 gives a scale of -1 here but 1 on player one.
constexpr Motions onComputer = [] {
    Motions motions;
    motions.fill(tenASecond);
    for (const int pose : {0, 1, 4, 5, 7, 8, 25}) motions[pose].turn = TowardElseRight;
    for (const int pose : {2, 3, 6}) motions[pose].turn = TowardElseLeft;
    // Pose 0 loses only its speed and keeps the turning set above.
    motions[0].speed = motions[30].speed = motions[33].speed = 0;
    motions[4].speed = motions[5].speed = perSecond(5);
    motions[24].speed = motions[25].speed = perSecond(14);
    for (const int pose : {26, 27, 28, 29, 31}) motions[pose].speed = 0.08;
    motions[32].speed = perSecond(12);
    return motions;
}();

TEST_F(LayersTest, AnimateAndFaceByTheirPoseAndCopyTheBodysTint) {
    global.hair2Number = 3;
    global.ropa2Number = 2;
    const struct {
        const LayerKind& layer;
        Fighter& wearer;
        Fighter& other;
        const Motions& motions;
    } layers[] = {{objHair1, player(), computer(), onPlayerOne},
                  {objRopa1, player(), computer(), onPlayerOne},
                  {objHair2, computer(), player(), onComputer},
                  {objRopa2, computer(), player(), onComputer}};
    room().create<Layer>(objHair2);
    room().create<Layer>(objRopa2);

    // Level puts the other fighter at the same x but 300 higher, so that neither is to the left or
    // right. It is halted as well, so that it does not drift off that place during the step.
    const auto standOn = [](Fighter& other, const Fighter& wearer, Stand side) {
        constexpr double apart = 150;
        const double x = side == Stand::Left ? wearer.x - apart : side == Stand::Right ? wearer.x + apart : wearer.x;
        other.moveTo({x, side == Stand::Level ? arena::standingY - 300 : arena::standingY});
        other.halt();
    };
    for (const auto& [kind, wearer, other, motions] : layers) {
        const Instance& layer = *room().find(kind);
        for (std::size_t pose = 0; pose < poseCount; ++pose) {
            // The first two pairs tell a layer that turns from one that keeps its side: from left
            // to right, Kept stays at 1 and both others go to -1. The third tells the tie rules
            // apart: level after right gives 1 only for TowardElseLeft.
            for (const auto& [before, now] :
                 {std::pair{Stand::Left, Stand::Right}, {Stand::Right, Stand::Left}, {Stand::Right, Stand::Level}}) {
                SCOPED_TRACE(std::string(kind.name) + " in pose " + std::to_string(pose) + " turning from " +
                             standing[int(before)] + " to " + standing[int(now)]);
                // Returns both fighters to known places, so that no pose inherits a position from
                // the one before.
                place(900, 1000);
                standOn(other, wearer, before);
                // The idle pose turns in both tables, so one step in it brings the layer to the
                // starting side. A pose that keeps its side has nothing else to be judged by.
                wearer.enter(*holdingPose[static_cast<std::size_t>(Pose::Idle)]);
                step();
                ASSERT_EQ(layer.scale.x, before == Stand::Left ? 1 : -1);

                standOn(other, wearer, now);
                wearer.enter(*holdingPose[pose]);
                step();
                const auto [speed, turn] = motions[pose];
                // A scale of -1 faces right. Kept repeats the starting side, whereas the two
                // turning rules look only at where the other fighter stands now.
                const double expected = turn == Kept             ? (before == Stand::Left ? 1 : -1)
                                        : turn == TowardElseLeft ? (now == Stand::Right ? -1 : 1)
                                                                 : (now == Stand::Left ? 1 : -1);
                EXPECT_EQ(layer.scale.x, expected);
                EXPECT_DOUBLE_EQ(layer.frameSpeed, speed == 0 ? 0.37 : speed);
                EXPECT_TRUE(layer.tint.blend == wearer.tint.blend && layer.angle == 7);
                // The walks are drawn facing left.
                if (pose == 2 || pose == 3) {
                    // With the other fighter on the right the picture is mirrored, so the name
                    // must be the opposite one: pose 2 then shows Right and pose 3 shows Left.
                    // Left and level both leave it unmirrored, and pose 2 shows Left.
                    const bool left = (pose == 2) != (now == Stand::Right);
                    EXPECT_TRUE(layer.sprite->name.ends_with(left ? "Left" : "Right")) << layer.sprite->name;
                }
            }
        }
    }
}

} // namespace
} // namespace ember::testing
