/*
 * Lays the virtual keys over the screen and draws three half-transparent pictures there: the keys
 * at all times, and two lights that come and go with player one's ki and form. Each picture tests
 * its condition afresh whenever it is drawn.
 */
#include "core/touch_controls.h"

#include "assets/touch_layout.h"
#include "core/fighter.h"

namespace ember {
namespace {

const SpriteRef sTouchKeys = "sTouchKeys";
const SpriteRef sSpecialReady = "sSpecialReady";
const SpriteRef sTransformReady = "sTransformReady";

/// A see-through picture over the screen, shown while something is true of player one.
class TouchPicture : public Instance {
public:
    using Condition = bool (*)(const Fighter& player);

    TouchPicture(Room& room, const Kind& kind, SpriteRef picture, int layer, Condition shown)
        : Instance(room, kind), shown_(shown) {
        sprite = picture;
        // A higher layer gets a lower depth, so the lights at -2 lie over the keys at -1.
        depth = -layer;
    }

protected:
    void onDraw(Pen& /*pen*/) const override {}
    void onDrawScreen(Pen& pen) const override {
        if (shown_(fighterOf(room, playerSide))) {
            pen.sprite(sprite, 0, transform(), {tint.blend, 0.5});
        } else {
            // Asked for while hidden, so that it is painted before it has to show.
            pen.expect(sprite, scale);
        }
    }

private:
    Condition shown_;
};

} // namespace

void placeTouchControls(Room& room) {
    for (const auto& [key, area] : touchKeys) room.addVirtualKey(key, area);
    room.create<TouchPicture>(objGUI, sTouchKeys, 1, [](const Fighter&) { return true; });
    room.create<TouchPicture>(objSpecial1, sSpecialReady, 2, [](const Fighter& f) { return f.ki >= specialCost; });
    // Stays dark at the last form, however much ki there is.
    room.create<TouchPicture>(objTransform, sTransformReady, 2,
                              [](const Fighter& f) { return f.ki >= specialCost && f.form < f.formMax; });
}

} // namespace ember
