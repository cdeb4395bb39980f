/*
 * Turns the pointer's events into a button's action: respondTo drops the triggers its plan does
 * not name. The look is worked out afresh at each draw, so it follows the globals that spent()
 * reads.
 */
#include "frontend/button.h"

#include "assets/sounds.h"

namespace ember {

ButtonAction goingTo(RoomId room) {
    return [room](Game& game) { game.goTo(room); };
}

// The plan is kept by reference, so the ButtonKind must outlive the button.
Button::Button(Room& room, const ButtonKind& plan, Vec at) : Object(room, plan.kind, at), plan_(plan) {
    sprite = plan.sprite;
}

void Button::respondTo(Trigger trigger) {
    if (trigger != plan_.trigger) return;
    if (plan_.clicks) speaker.play(soundSelect, 1);
    if (!spent()) plan_.act(game);
}

ButtonLook Button::look() const {
    if (spent()) return ButtonLook::Spent;
    if (!shape().contains(room.pointerPosition())) return ButtonLook::Resting;
    return game.input().pointer().held() ? ButtonLook::Pressed : ButtonLook::Hovered;
}

void Button::onDraw(Pen& pen) const {
    pen.sprite(sprite, frameOf(look()), transform());
}

} // namespace ember
