/*
 * Keeps hair and outfits on a fighter by copying its state in each step and then choosing a
 * picture for it. The style, form, pose and special settings are gathered into one Appearance,
 * which the layer kind's table function turns into a sprite. The last Appearance is remembered,
 * both to skip needless lookups and to let drawing announce the pictures that may come next.
 */
#include "overlays/layers.h"

#include "assets/layer_sprites.h"

namespace ember {
namespace {

/// A layer animates and turns as the body beneath it does, but for a few poses on the computer's side.
PoseRow motionOf(const FighterKind& wearer, Pose pose) {
    // Only the wearer's first pose table is read, whatever its form. The row is a copy, so the
    // changes below leave the fighter's own table alone.
    PoseRow row = wearer.poses.front()[static_cast<std::size_t>(pose)];
    if (&wearer != &objIABase) return row;
    if (pose == Pose::Blast) row.turn = Turn::ToOpponentElseLeft;
    if (pose == Pose::Special1 || pose == Pose::Charge) row.turn = Turn::ToOpponentElseRight;
    if (pose == Pose::Special1Hold) row.speed = perSecond(10);
    return row;
}

} // namespace

// The keys are listed down first, then up: P steps the hair by -1 and O by +1.
constinit const LayerKind objHair1{{"objHair1"},   objBase,          &Globals::hairNumber,
                                   hairStyleCount, playerHairSprite, {{hairSetting, Key::P, Key::O}}};
constinit const LayerKind objRopa1{
    {"objRopa1"}, objBase, &Globals::ropaNumber, outfitCount, playerOutfitSprite, {{outfitSetting, Key::I, Key::U}}};
constinit const LayerKind objHair2{
    {"objHair2"}, objIABase, &Globals::hair2Number, opponentHairStyleCount, opponentHairSprite};
constinit const LayerKind objRopa2{
    {"objRopa2"}, objIABase, &Globals::ropa2Number, opponentOutfitCount, opponentOutfitSprite};

// The step dereferences the wearer without a check, so a layer that has none must go.
void Layer::onCreate() {
    if (!room.exists(layerKind_.wearer.kind)) destroy();
}

void Layer::onKeyPress(Key key) {
    const auto& keys = layerKind_.keys;
    if (keys && (key == keys->down || key == keys->up)) stepSetting(game, keys->setting, key == keys->up ? 1 : -1);
}

void Layer::onStep() {
    const Fighter& wearer = *room.find<Fighter>(layerKind_.wearer.kind);
    // Following comes first, since dressing reads the copied pose and position and may replace the
    // copied frame speed.
    follow(wearer);
    if (const auto style = choiceAmong(layerKind_.styleCount, global.*layerKind_.style))
        dress(wearer, static_cast<int>(*style));
}

void Layer::follow(const Fighter& wearer) {
    moveTo(wearer.position());
    speed = wearer.speed;
    action = wearer.action;
    frame = wearer.frame;
    frameSpeed = wearer.frameSpeed;
    tint.blend = wearer.tint.blend;
    angle = wearer.angle;
    // Hair and outfit get the same depth here, so depth alone does not order them.
    if (&wearer.side == &playerSide) depth = wearer.depth - 1;
}

void Layer::dress(const Fighter& wearer, int style) {
    const bool onPlayer = &wearer.side == &playerSide;
    const Appearance look{style, wearer.form, poseShown(action, wearer.opponentIsRight()),
                          choiceAmong(special1Choices, onPlayer ? global.special1 : global.player2Special1),
                          choiceAmong(special2Choices, onPlayer ? global.special2 : global.player2Special2)};
    // The new look is stored even when the table has no answer for it, so the old picture then
    // stays until the look changes again.
    if (std::exchange(shown_, look) != look) sprite = layerKind_.spriteFor(look).value_or(sprite);

    const PoseRow motion = motionOf(layerKind_.wearer, action);
    if (motion.speed) frameSpeed = *motion.speed;
    scale.x = mirroringAfter(motion.turn, x, wearer.opponent().x, scale.x);
}

/// Its pictures are expected as its wearer's are: a layer begins a pose in the step that its wearer does.
void Layer::onDraw(Pen& pen) const {
    Object::onDraw(pen);
    if (!shown_) return;
    const Vec size = unmirroredScale();
    Appearance look = *shown_;
    // A transformation takes the next form in the middle of its pose.
    const Fighter* wearer = room.find<Fighter>(layerKind_.wearer.kind);
    if (wearer != nullptr && wearer->state == wearer->moves.transform) {
        ++look.form;
        if (const Sprite* next = layerKind_.spriteFor(look).value_or(SpriteRef{}))
            pen.expect(next, size, pictureAt(*next, frame), 2);
        // The form goes back to the present one, because the lambda below shares this look and
        // changes only its pose.
        look.form = shown_->form;
    }
    expectPoses(pen, size, frame, [&](Pose pose) {
        look.pose = pose;
        return PoseRow{.sprite = layerKind_.spriteFor(look).value_or(SpriteRef{}),
                       .speed = motionOf(layerKind_.wearer, pose).speed};
    });
}

std::vector<LayerMaker> baseFighterLayers() {
    return {[](Room& room) -> Instance& { return room.create<Layer>(objHair1); },
            [](Room& room) -> Instance& { return room.create<Layer>(objRopa1); }};
}

} // namespace ember
