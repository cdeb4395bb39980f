#include "overlays/layers.h"

#include <gmock/gmock.h>

#include "assets/layer_sprites.h"
#include "support/fight.h"

namespace ember::testing {
namespace {

std::string nameOf(const SpriteChoice& choice) {
    return !choice ? "(kept)" : *choice == nullptr ? "(none)" : (*choice)->name;
}

TEST(LayerTables, FollowTheRuleAndItsExceptions) {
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
        {objRopa1, {0, 0, Pose::Teleport}, "(none)"},
        {objRopa1, {4, 3, Pose::Idle}, "Ropa5Idle"},
        {objRopa1, {2, 0, Pose::Special1, 3}, "Ropa2Special2"},
        {objRopa1, {5, 0, Pose::Special1, 3}, "Ropa4Special1"},
        {objRopa1, {1, 0, Pose::Special1Hold, 3}, "Ropa1Special2Hold"},
        {objRopa1, {3, 0, Pose::Special1Hold, 4}, "Ropa3Special5"},
        {objRopa1, {3, 0, Pose::Special1}, "(kept)"},
        {objHair2, {2, 1, Pose::Hurt1}, "TessunHairDamage1"},
        {objHair2, {3, 1, Pose::Hurt2}, "RasmirHairKirraDamage5"},
        {objHair2, {3, 2, Pose::Special1, 0}, "(kept)"},
        {objHair2, {1, 1, Pose::AirCharge}, "Hair3Idle"},
        {objRopa2, {1, 0, Pose::Transform}, "BaseTransform"},
        {objRopa2, {2, 0, Pose::Hurt3}, "Ropa2Damage3"},
    };
    for (const auto& [layer, look, sprite] : cases) EXPECT_EQ(nameOf(layer.spriteFor(look)), sprite) << layer.name;
}

/// A name that the catalogue lacks throws.
TEST(LayerTables, YieldOnlySpritesThatHaveAPicture) {
    for (const LayerKind* layer : {&objHair1, &objRopa1, &objHair2, &objRopa2}) {
        for (int style = 0; style < layer->styleCount; ++style) {
            for (int form = 0; form <= 5; ++form) {
                for (std::size_t pose = 0; pose < poseCount; ++pose) {
                    for (std::size_t choice = 0; choice < special1Choices; ++choice) {
                        const Sprite* sprite =
                            layer->spriteFor({style, form, Pose(pose), choice, choice % special2Choices})
                                .value_or(SpriteRef{});
                        ASSERT_TRUE(sprite == nullptr || !sprite->extent.empty()) << sprite->name;
                    }
                }
            }
        }
    }
}

class LayersTest : public ::testing::Test, public Fight {
protected:
    LayersTest() : Fight({.layers = baseFighterLayers()}) { global.hairNumber = global.ropaNumber = 6; }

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
                ASSERT_TRUE(layer->position() == player().position() && layer->frame == player().frame);
                ASSERT_TRUE(layer->scale == player().scale && layer->depth == player().depth - 1);
            }
        }
    }
    EXPECT_EQ(hair().sprite->name, "Hair6KirraSpecial1Hold");
}

TEST_F(LayersTest, KeysStepWithoutBoundsAndAnUnknownStyleKeepsItsLastPicture) {
    storage.files["Save.sav"] = "[Caracter]\n";
    step();
    tap(Key::O);
    tap(Key::I);
    hold(Key::T);
    step(2);
    EXPECT_EQ(hair().sprite->name, "Hair6Idle");
    EXPECT_EQ(outfit().sprite->name, "Ropa4Block");
    global.hairNumber = global.ropaNumber = 0;
    loadSettings(game);
    EXPECT_TRUE(global.hairNumber == 7 && global.ropaNumber == 5);

    tap(Key::P);
    EXPECT_EQ(hair().sprite->name, "Hair6Block");
}

TEST_F(LayersTest, OpponentsLayerFollowsOnlyTheComputersBaseFighter) {
    global.hair2Number = 3;
    auto& layer = room().create<Layer>(objHair2);
    layer.depth = -5;
    step();
    EXPECT_EQ(layer.sprite->name, "RasmirHairIdle");
    EXPECT_TRUE(layer.position() == computer().position() && layer.depth == -5);

    EXPECT_FALSE(game.lastingRoom().create<Layer>(objRopa2).alive());
}

} // namespace
} // namespace ember::testing
