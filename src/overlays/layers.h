#pragma once

#include <vector>

#include "core/base_fighter/base_fighter.h"
#include "core/settings_file.h"
#include "overlays/layer_tables.h"

namespace ember {

/// Hair or an outfit, on one side.
struct LayerKind : Kind {
    const FighterKind& wearer;
    Real Globals::*style;
    int styleCount;
    SpriteChoice (*spriteFor)(const Appearance&);

    /// Keys that step the style in the middle of a fight, without bounds.
    struct Keys {
        const Setting& setting;
        Key down;
        Key up;
    };
    std::optional<Keys> keys;
};

extern const LayerKind objHair1;
extern const LayerKind objRopa1;
// For the computer's base fighter, which wears neither in play.
extern const LayerKind objHair2;
extern const LayerKind objRopa2;

/// Copies its wearer's place, pose and frame in every step, and shows a picture of its own for them. While the style is
/// out of range it keeps the last picture that it had.
class Layer : public Object {
public:
    Layer(Room& room, const LayerKind& kind) : Object(room, kind), layerKind_(kind) {}

    Pose action = Pose::Entrance;

protected:
    void onCreate() override;
    void onKeyPress(Key key) override;
    void onStep() override;
    void onDraw(Pen& pen) const override;

private:
    void follow(const Fighter& wearer);
    void dress(const Fighter& wearer, int style);

    const LayerKind& layerKind_;
    std::optional<Appearance> shown_; ///< what the sprite was last chosen for
};

/// What player one's base fighter wears: the hair, over the outfit.
std::vector<LayerMaker> baseFighterLayers();

} // namespace ember
