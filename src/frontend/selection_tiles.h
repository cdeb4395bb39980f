#pragma once

#include "frontend/screen.h"

namespace ember {

inline constexpr Kind objCharacters{"objCharacters"};

/// One fighter on a selection screen. Its own sprite is the fighter's face.
class SelectionTile : public Instance {
public:
    SelectionTile(Room& room, Vec at);

    const Sprite* spriteFace = nullptr; ///< the portrait
    const Sprite* spriteName = nullptr;
    const FighterKind* Character1 = nullptr; ///< the fighter as player one
    const FighterKind* Character2 = nullptr; ///< and as the computer
};

/// All thirteen, in the mode's own order.
void placeTiles(Room& room, GameMode mode);

/// The tile of a fighter of either side; none for no fighter.
const SelectionTile* tileOf(const Room& room, const FighterKind* fighter);
const SelectionTile* tileNearest(const Room& room, Vec point);
bool pointerIsOverATile(const Room& room);

} // namespace ember
