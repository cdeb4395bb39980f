/*
 * Turns the keyboard into the fighter's input flags and adds what only the player's side does:
 * recovering from stuns and pausing. Movement follows keys that are held, while actions answer to
 * a press.
 */
#include "core/player_fighter.h"

#include "core/controls.h"
#include "core/states/player_states.h"

namespace ember {

void PlayerFighter::sampleInput() {
    const Input& keys = game.input();
    input_left = keys[Key::A].held();
    input_right = keys[Key::D].held();
    input_down = keys[Key::S].held();
    input_jump = keys[Key::W].held();
    input_attack = keys[Key::R].pressed();
    input_ki = keys[Key::F].pressed();
    input_block = keys[Key::T].pressed();
    input_charge = keys[Key::Y].pressed();
    input_teleport = keys[Key::G].pressed();
    input_transform = keys[Key::H].pressed();
    input_special1 = keys[Key::Z].pressed();
    input_special2 = keys[Key::X].pressed();
    input_pause = keys[Key::Escape].pressed();
}

void PlayerFighter::onTimer(TimerId timer) {
    Fighter::onTimer(timer);
    if (timer == FighterTimer::Stun) enter(PlayerState_Normal);
    if (timer == FighterTimer::BlockStun) {
        // Read afresh as held, since `input_block` reports only the press and cannot tell whether
        // the block is being kept up.
        const bool stillBlocking = firstPlayerControl(game.input(), PadButton::Face2, Key::T).held();
        enter(stillBlocking ? PlayerState_Block : PlayerState_Normal);
    }
}

void PlayerFighter::onStep() {
    Fighter::onStep();
    if (input_pause) pause();
}

void PlayerFighter::pause() {
    // The room is marked as kept before the game leaves it for the menu.
    global.Rpersistent = true;
    game.setKept(room.id, true);
    speaker.pause(music2);
    game.goTo(RoomId::PauseMenu);
}

} // namespace ember
