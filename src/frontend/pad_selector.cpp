/*
 * Stores the computer's fighter from the tile nearest this object when the confirming input fires.
 * It stays on its starting tile until the picker holds player one's choice, then follows the
 * pointer.
 */
#include "frontend/pad_selector.h"

#include "assets/sounds.h"
#include "frontend/picker.h"

namespace ember {
namespace {

// The connected pads decide which single input counts, and the order of the tests is the priority.
// Pad 1 wins outright. Pads 0 and 4 together listen to pad 4, but either without the other listens
// to Enter, unless pad 5 stands in for a missing pad 0.
bool selectFired(const Input& input) {
    const auto connected = [&input](int slot) { return input.pad(slot).connected; };
    const auto pressedOn = [&input](int slot) { return input.pad(slot)[PadButton::Face1].pressed(); };
    if (connected(1)) return pressedOn(1);
    if (connected(0)) return connected(4) ? pressedOn(4) : input[Key::Enter].pressed();
    if (connected(5)) return pressedOn(5);
    return connected(4) ? input[Key::Enter].pressed() : input.pointer().released();
}

} // namespace

void PadSelector::onCreate() {
    moveTo(tileNearest(room, position())->position());
}

void PadSelector::onKeyPress(Key key) {
    if (key == Key::F1) game.goToNextRoom();
}

void PadSelector::onStep() {
    if (pickerOf(room).alreadySelect) moveTo(room.pointerPosition());
    selected = tileNearest(room, position());
    if (!selectFired(game.input()) || !pointerIsOverATile(room)) return;
    game.playEffect(soundSelect, 0);
    global.player2Character = selected->Character2;
}

void PadSelector::onDraw(Pen& pen) const {
    if (game.input().pad(4).connected) pen.text("Gamepad 4", {490, 175});
    if (game.input().pad(5).connected) pen.text("Gamepad 5", {490, 195});
}

} // namespace ember
