// What the computer's side does between its moves.

#include "core/controls.h"
#include "core/states/actions.h"
#include "core/states/computer_states.h"

namespace ember {
namespace {

void approach(Fighter& f) {
    const Real distance = f.opponent().x - f.x;
    // Right under or over player one there is nowhere to walk to.
    if (distance < -10 || distance > 10) f.xspeed = 1.4 * f.run_speed * sign(distance);

    // A step onto player one's head is pushed straight back and stops the fall, so it would be taken for ever.
    const auto meetsAt = [&f](double y) { return f.room.overlaps(f.shapeAt({f.x + f.xspeed, y}), objPlayer1); };
    if (!meetsAt(f.y) && meetsAt(f.y + f.yspeed + f.grav)) f.xspeed = 0;
}

} // namespace

constinit const Routine IAState_Normal{[](Fighter& f) {
    f.yspeed += f.grav;
    f.xspeed = 0;
    if (f.fightIsOn() && f.takePose(Pose::Idle) && f.room.id != RoomId::Fight_Practice)
        f.arm(FighterTimer::Decision, 1);
    if (f.worldMode() == WorldMode::Intro) makeEntrance(f);
}};

constinit const Routine IAState_Move{[](Fighter& f) {
    f.xspeed = 0;
    f.yspeed += f.grav;
    if (f.fightIsOn()) {
        f.settleOnOpponent();
        if (f.gapTo(f.opponent()) > strikingGap) {
            approach(f);
        } else if (f.canAttack && f.tryEnter(f.grounded ? f.moves.attack : f.moves.airattack)) {
            return;
        }
    }
    if (!f.grounded) {
        f.action = Pose::Fall;
    } else if (f.xspeed != 0) {
        f.action = f.xspeed > 0 ? Pose::WalkRight : Pose::WalkLeft;
    }
}};

constinit const Routine IAState_Shoot{[](Fighter& f) {
    fireVolley(f, {.interval = 15, .muzzleSpeed = 60, .stepsInFront = true, .leavesOnItsLastBlast = true});
}};

constinit const Routine IAState_Block{guard};

constinit const Routine EnemyState_Normal{[](Fighter& f) {
    f.xspeed = 0;
    f.enter(IAState_Normal);
}};

constinit const Routine EnemyState_Block{[](Fighter& f) {
    guard(f);
    if (f.fightIsOn() && secondPlayerBlock(f.game.input()).released()) f.enter(EnemyState_Normal);
}};

constinit const Routine EnemyState_Shoot{
    [](Fighter& f) { fireVolley(f, {.interval = 15, .muzzleSpeed = 30, .ahead = 5, .leavesOnItsLastBlast = true}); }};

constinit const Routine EnemyState_Teleport{[](Fighter& f) { teleport(f, EnemyState_Normal); }};

} // namespace ember
