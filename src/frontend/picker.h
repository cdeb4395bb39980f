#pragma once

#include "frontend/selection_tiles.h"

namespace ember {

inline constexpr Kind objSelect1{"objSelect1"};

inline constexpr Vec playerPortraitAt{150, 85};
inline constexpr Vec computerPortraitAt{490, 85};

/// Follows the pointer, picks player one's fighter and then the computer's, and draws their portraits.
class Picker : public Object {
public:
    explicit Picker(Room& room) : Object(room, objSelect1) {}

    const SelectionTile* selected = nullptr;  ///< follows the pointer until player one has picked
    const SelectionTile* selected2 = nullptr; ///< follows it from then on, even after the computer's pick
    const Sprite* sprite2 = SpriteRef("PlaceholderPortrait");
    bool alreadySelect = false;
    bool alreadySelect2 = false;
    bool canSelect = true;

    bool bothPicked() const { return alreadySelect && alreadySelect2; }

protected:
    void onTimer(TimerId /*timer*/) override { canSelect = true; }
    void onStep() override;
    void onDraw(Pen& pen) const override;

private:
    void followPointer();
    void pick();
};

inline Picker& pickerOf(const Room& room) {
    return *room.find<Picker>(objSelect1);
}

} // namespace ember
