#include "core/computer_fighter.h"

#include "core/controls.h"
#include "core/decision_rule.h"
#include "core/states/computer_states.h"

namespace ember {

/// The second keyboard layout. Only moves written for a human second player heed it.
void ComputerFighter::sampleInput() {
    const Input& keys = game.input();
    input_left = keys.heldDirectly(Key::Left);
    input_right = keys.heldDirectly(Key::Right);
    input_up = keys.heldDirectly(Key::Up);
    input_down = keys.heldDirectly(Key::Down);
    input_jump = keys[Key::Up].pressed();
    input_attack = keys[Key::J].pressed();
    input_ki = keys[Key::B].pressed();
    input_block = keys[Key::K].pressed();
    input_charge = keys[Key::L].pressed();
    input_teleport = keys[Key::N].pressed();
    input_transform = keys[Key::M].pressed();
    input_special1 = keys[Key::C].pressed();
    input_special2 = keys[Key::V].pressed();
    input_pause = keys[Key::Enter].pressed();
}

void ComputerFighter::onTimer(TimerId timer) {
    Fighter::onTimer(timer);
    if (timer == FighterTimer::Move) endTimedMove();
    if (timer == FighterTimer::Decision) decide(*this);
    if (timer == FighterTimer::BlockStun) {
        enter(secondPlayerBlock(game.input()).held() ? EnemyState_Block : EnemyState_Normal);
    }
}

/// The timer may outlive the charge or volley that armed it. It then cuts short whatever runs instead, except a move
/// that holds the close-up, which nothing else would give back.
void ComputerFighter::endTimedMove() {
    stopChargeSounds();
    if (moves.holdsAsSpecial(state) || state == moves.transform) return;
    if (isIn(EnemyState_Special1Hold) || isIn(EnemyState_Special2Hold)) return;
    arm(FighterTimer::Decision, 10);
    enter(IAState_Normal);
}

} // namespace ember
