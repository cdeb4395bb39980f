// How fighters reel from a hit. Speeds are pixels a step; `away` is from the opponent. A reaction moves its fighter
// only while the fight is on, and none ends by itself: the stun that the hit armed does that.

#include "core/effects.h"
#include "core/states/computer_states.h"
#include "core/states/player_states.h"

namespace ember {
namespace {

void recoil(Fighter& f, Pose pose) {
    if (f.takePose(pose)) f.faceForRetreat();
}

/// Moves steadily away, and upward by `rise`.
void fly(Fighter& f, Pose pose, double away, double rise) {
    recoil(f, pose);
    f.halt();
    if (!f.fightIsOn()) return;
    f.yspeed = -rise;
    f.drift(away);
}

/// Gains speed from whatever it had when it was hit, and keeps that speed through a close-up.
void slide(Fighter& f, Pose pose, double awayGain) {
    recoil(f, pose);
    f.yspeed = 0;
    if (f.fightIsOn()) f.drift(awayGain);
}

/// Falls until it strikes the floor, and spends the rest of the stun in `bounce`.
void crash(Fighter& f, Pose pose, double away, double fall, const State& bounce) {
    fly(f, pose, away, -fall);
    if (!f.fightIsOn() || !f.grounded) return;
    f.halt();
    if (&f.side == &computerSide || !f.room.exists(objGroundHit)) showGroundHit(f.room, f.x);
    f.game.playEffect(soundHitToGround);
    f.enter(bounce);
}

} // namespace

// Player one's reactions also end a close-up of its own, which a ball's hit leaves running.

constinit const Routine PlayerState_Hurt{[](Fighter& f) {
    f.giveBackCloseUp();
    recoil(f, Pose::Hurt1);
    if (f.fightIsOn()) fly(f, Pose::Hurt1, 0.2, 0);
}};

constinit const Routine PlayerState_Hurt2{[](Fighter& f) {
    slide(f, Pose::Hurt2, 2);
    f.giveBackCloseUp();
}};

constinit const Routine PlayerState_Hurt2Special{[](Fighter& f) {
    slide(f, Pose::Hurt2, 1.5);
    f.giveBackCloseUp();
}};

constinit const Routine PlayerState_Hurt3{[](Fighter& f) {
    fly(f, Pose::Hurt3, 1.2, 4);
    f.giveBackCloseUp();
}};

constinit const Routine PlayerState_Hurt3Special{[](Fighter& f) {
    fly(f, Pose::Hurt3, 4.4, 5);
    f.giveBackCloseUp();
}};

constinit const Routine PlayerState_Hurt4{[](Fighter& f) {
    f.giveBackCloseUp();
    crash(f, Pose::Hurt4, 0.8, 4, PlayerState_Hurt3);
}};

constinit const Routine PlayerState_BlockDamage{[](Fighter& f) {
    recoil(f, Pose::BlockStun);
    f.halt();
}};

constinit const Routine EnemyState_Damage{[](Fighter& f) { fly(f, Pose::Hurt1, 0.3, 0); }};
constinit const Routine EnemyState_Damage1{[](Fighter& f) { crash(f, Pose::Hurt2, 2, 4, EnemyState_Damage3); }};
constinit const Routine EnemyState_Damage2{[](Fighter& f) { slide(f, Pose::Hurt3, 2.4); }};
constinit const Routine EnemyState_Damage2Special{[](Fighter& f) { slide(f, Pose::Hurt3, 3); }};
constinit const Routine EnemyState_Damage3{[](Fighter& f) { fly(f, Pose::Hurt4, 2, 4); }};
constinit const Routine EnemyState_Damage3Special{[](Fighter& f) { fly(f, Pose::Hurt4, 4, 4); }};

constinit const Routine EnemyState_BlockDamage{[](Fighter& f) {
    f.takePose(Pose::BlockStun);
    f.halt();
}};

constinit const Routine IAState_Damage1{[](Fighter& f) { crash(f, Pose::Hurt2, 2, 12, IAState_Damage3); }};
constinit const Routine IAState_Damage2{[](Fighter& f) { slide(f, Pose::Hurt3, 2); }};
constinit const Routine IAState_Damage3{[](Fighter& f) { fly(f, Pose::Hurt4, 2, 12); }};
constinit const Routine IAState_Damage3Special{[](Fighter& f) { fly(f, Pose::Hurt4, 4.9, 3); }};

} // namespace ember
