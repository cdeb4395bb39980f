#pragma once

#include "frontend/selection_tiles.h"

namespace ember {

inline constexpr Kind objSelect2{"objSelect2"};

/// A second way to pick the computer's fighter, with a gamepad's button or Enter. It needs the tiles and the picker of
/// a selection screen, and its pick does not bring up the start button. No screen places it at present.
class PadSelector : public Object {
public:
    PadSelector(Room& room, Vec at) : Object(room, objSelect2, at) {}

    const SelectionTile* selected = nullptr;

protected:
    void onCreate() override;
    void onKeyPress(Key key) override;
    void onStep() override;
    void onDraw(Pen& pen) const override;
};

} // namespace ember
