#include "core/decision_rule.h"

#include "core/fighter.h"
#include "core/states/computer_states.h"

namespace ember {
namespace {

using enum Decision;
using Decisions = std::vector<Decision>;

constexpr double lowKi = 30;
constexpr int chargeSteps = 30;
constexpr int volleySteps = 20;

/// With ki to spare, on the ground, for a fighter with one form.
Decisions baseRule(const Fighter& f, bool far) {
    if (!f.fightIsOn()) return {far ? Move : Hit};
    return far ? Decisions{Move, Blast, Special1, Special2} : Decisions{Hit, Hit, Blast, Special1};
}

/// The same for a fighter that transforms.
Decisions transformingRule(const Fighter& f, bool far) {
    if (!f.fightIsOn()) return far ? Decisions{Move, Blast} : Decisions{Hit, Hit};
    if (f.form >= f.formMax) return far ? Decisions{Move, Blast, Special1} : Decisions{Hit, Hit, Blast, Special2};
    return far ? Decisions{Move, Blast, Special1, Special2, Transform} : Decisions{Hit, Hit, Blast, Transform};
}

const State* stateFor(const Fighter& f, Decision decision) {
    const int form = f.formMax > 0 ? f.form : 0;
    switch (decision) {
        case Move: return &IAState_Move;
        case Charge: return f.moves.charge;
        case Blast: return &IAState_Shoot;
        case Hit: return f.grounded ? f.moves.attack : f.moves.airattack;
        case Special1: return f.moves.special(form, Special::One);
        case Special2: return f.moves.special(form, Special::Two);
        case Transform: return f.moves.transform;
    }
    return nullptr;
}

} // namespace

Decisions decisionsOpenTo(const Fighter& computer) {
    const bool far = computer.gapTo(computer.opponent()) > strikingGap;
    const bool grounded = computer.grounded;
    // Exactly 30 counts as middle: a ki in no band would decide nothing, and leave a stun that never ends.
    if (computer.ki < lowKi) return far ? (grounded ? Decisions{Move, Charge} : Decisions{Move}) : Decisions{Hit};
    if (computer.ki <= specialCost) {
        if (!grounded) return far ? Decisions{Move, Move} : Decisions{Hit};
        return far ? Decisions{Move, Move, Charge, Blast} : Decisions{Hit, Hit, Blast};
    }
    if (!grounded) return {far ? Move : Hit};
    return computer.formMax > 0 ? transformingRule(computer, far) : baseRule(computer, far);
}

void decide(Fighter& computer) {
    if (computer.room.id == RoomId::Fight_Practice) return computer.enter(IAState_Normal);

    computer.reseed();
    computer.yspeed += 0.55;
    const Decisions open = decisionsOpenTo(computer);
    const Decision decision = open[computer.draw(open.size())];
    if (decision == Charge) computer.arm(FighterTimer::Move, chargeSteps);
    if (decision == Blast) computer.arm(FighterTimer::Move, volleySteps);

    // Nothing else would end a stun or ask again, so a draw of an empty slot is drawn anew in the next step.
    if (!computer.tryEnter(stateFor(computer, decision))) computer.arm(FighterTimer::Decision, 1);
}

} // namespace ember
