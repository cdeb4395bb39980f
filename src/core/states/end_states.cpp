// The loser and the winner. Each pose that they take starts the count to the end of the match afresh.

#include "core/director.h"
#include "core/states/computer_states.h"
#include "core/states/player_states.h"

namespace ember {
namespace {

/// In the air the loser gains `awayGain` pixels a step in every step.
void collapse(Fighter& f, double awayGain) {
    if (f.takePose(f.grounded ? Pose::Dead : Pose::Hurt4)) {
        if (f.grounded) {
            f.game.playEffect(soundDead);
        } else {
            f.form = 0;
        }
        f.director.armMatchEnd();
        f.faceForRetreat();
    }
    f.playOnce();
    f.yspeed += 3 * f.grav;
    if (f.grounded) {
        f.xspeed = 0;
    } else {
        f.drift(awayGain);
    }
}

void celebrate(Fighter& f) {
    f.halt();
    f.playOnce();
    if (f.takePose(Pose::Win)) f.director.armMatchEnd();
}

/// Keeps the computer from deciding anything ever again.
void holdTimers(Fighter& f) {
    for (std::size_t timer = 0; timer < timerCount; ++timer) f.arm(TimerId(timer), seconds(5));
}

} // namespace

constinit const Routine PlayerState_Dead{[](Fighter& f) { collapse(f, 0.2); }};
constinit const Routine PlayerState_Win{celebrate};

constinit const Routine EnemyState_Dead{[](Fighter& f) {
    holdTimers(f);
    collapse(f, 0.6);
}};

constinit const Routine EnemyState_Win{[](Fighter& f) {
    holdTimers(f);
    celebrate(f);
}};

} // namespace ember
