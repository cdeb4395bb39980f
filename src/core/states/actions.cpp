/*
 * Carries out the entrance, guard, volley and teleport for whichever side's state calls in, once a
 * step. What differs by side comes from `f.side` or from the arguments.
 */
#include "core/states/actions.h"

#include "core/ki_blasts.h"

namespace ember {
namespace {

constexpr double blastCost = 5;
constexpr int firstBlastDelay = 5;

void fireBlast(Fighter& f, const Volley& volley) {
    f.canShoot = false;
    f.arm(FighterTimer::BlastCoolDown, volley.interval);
    f.game.playEffect(soundKi);
    const double direction = f.opponentIsRight() ? 1 : -1;
    auto& blast = f.room.create<KiBlast>(f.side, f.position() + Vec{volley.ahead * direction, -5},
                                         volley.muzzleSpeed * direction);
    // The blast gets the depth that the fighter had, and the fighter then moves one lower: from 0,
    // the blast is at 0 and the fighter at -1.
    if (volley.stepsInFront) blast.depth = f.depth--;
    f.ki -= blastCost;
}

} // namespace

void makeEntrance(Fighter& f) {
    f.halt();
    f.takePose(Pose::Entrance);
    f.playOnce();
}

void guard(Fighter& f) {
    f.xspeed = 0;
    f.yspeed += f.grav;
    if (f.yspeed < -1 || f.yspeed > 1) f.takePose(Pose::AirBlock);
    if (f.grounded) f.takePose(Pose::Block);
}

void fireVolley(Fighter& f, const Volley& volley) {
    f.halt();
    if (!f.fightIsOn()) return;
    if (f.ki < blastCost) return f.enter(f.side.normal);
    if (f.takePose(Pose::Blast)) f.arm(FighterTimer::BlastCoolDown, firstBlastDelay);
    if (f.canShoot) fireBlast(f, volley);
    // With 7 ki a blast leaves 2, under the cost of 5, so the fighter leaves at once. Without the
    // flag the check above does it a step later.
    if (volley.leavesOnItsLastBlast && f.ki < blastCost) f.enter(f.side.normal);
}

void teleport(Fighter& f, const State& next) {
    f.takePose(Pose::Teleport);
    // Until the fight is on, the fighter waits in the pose and pays nothing.
    if (!f.fightIsOn()) return;
    f.game.playEffect(soundTeleport);
    f.crossOver(40, f.side.firesRightOnTie);
    f.ki -= teleportCost;
    f.arm(FighterTimer::TeleportCoolDown, teleportCoolDown);
    f.enter(next);
}

} // namespace ember
