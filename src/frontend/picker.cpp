/*
 * Moves with the pointer and turns releases over a tile into picks, first for player one and then
 * for the computer. Once both are made, a further release over a tile replaces the computer's
 * fighter.
 */
#include "frontend/picker.h"

#include "assets/sounds.h"

namespace ember {
namespace {

enum class PickerTimer : std::uint8_t { Unlock };

/// Keeps a double click from picking for both sides.
constexpr int lockSteps = 10;

} // namespace

void Picker::onStep() {
    followPointer();
    if (!game.input().pointer().released() || !canSelect) return;
    // A release that misses the tiles also locks picking for ten steps.
    canSelect = false;
    arm(PickerTimer::Unlock, lockSteps);
    if (pointerIsOverATile(room)) pick();
}

void Picker::followPointer() {
    moveTo(room.pointerPosition());
    // The result is used unchecked, so the room must hold at least one tile.
    const SelectionTile* nearest = tileNearest(room, position());
    (alreadySelect ? selected2 : selected) = nearest;
    (alreadySelect ? sprite2 : sprite) = nearest->spriteFace;
}

void Picker::pick() {
    game.playEffect(soundSelect, 0);
    if (alreadySelect) {
        alreadySelect2 = true;
        global.player2Character = selected2->Character2;
    } else {
        alreadySelect = true;
        global.player1Character = selected->Character1;
    }
}

void Picker::onDraw(Pen& pen) const {
    constexpr double size = screen::portraitScale;
    // The negative width mirrors player one's portrait.
    pen.sprite(sprite, 0, {playerPortraitAt, {-size, size}});
    if (alreadySelect) pen.sprite(sprite2, 0, {computerPortraitAt, {size, size}});
}

} // namespace ember
