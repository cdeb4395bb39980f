// What player one does by its own choice.

#include <cmath>

#include "core/base_fighter/base_fighter.h"
#include "core/controls.h"
#include "core/states/actions.h"
#include "core/states/player_states.h"

namespace ember {
namespace {

/// Player one falls faster under its own control than `grav` would have it.
constexpr double freeFall = 0.55;

/// Letting go of the key ends a held action, and so does letting go of the pad's button.
/// The key counts with a pad connected too, or a player at the keyboard would be held until it used the pad.
bool letGoOf(const Fighter& f, Key key, PadButton button) {
    const Input& input = f.game.input();
    return f.fightIsOn() && (input[key].released() || firstPlayerControl(input, button, key).released());
}

void walk(Fighter& f) {
    if (f.input_attack) return;
    if (f.input_left) f.xspeed -= 1.6 * f.run_speed;
    if (f.input_right) f.xspeed += 1.6 * f.run_speed;
}

void startTeleport(Fighter& f) {
    f.canTeleport = false;
    // The teleport arms this too, but a hit may come first, and must not leave the fighter without it for good.
    f.arm(FighterTimer::TeleportCoolDown, teleportCoolDown);
    f.enter(PlayerState_Teleport);
}

void jump(Fighter& f) {
    f.game.playEffect(soundJump);
    f.yspeed = -std::sqrt(1.3 * f.grav * f.jump_height);
    --f.jump_current;
}

void standOrWalk(Fighter& f) {
    if (f.jump_current != f.jump_number) {
        f.jump_current = f.jump_number;
        f.game.playEffect(soundGrounded);
    }
    f.action = f.xspeed > 0 ? Pose::WalkRight : f.xspeed < 0 ? Pose::WalkLeft : Pose::Idle;
}

void startVolley(Fighter& f) {
    f.canShoot = false;
    f.arm(FighterTimer::BlastCoolDown, 30);
    f.enter(PlayerState_Shoot);
}

/// While the combo window is open a press starts no new chain, but may earn the next teleport hit.
const State* groundAttack(const Fighter& f) {
    if (f.canAttack) return f.moves.attack;
    if (f.combo == Combo::Hit3Landed) return f.moves.attack4;
    if (f.combo == Combo::Hit4Landed) return f.moves.attack5;
    return nullptr;
}

void startGroundMove(Fighter& f) {
    if (f.input_ki && f.canShoot) return startVolley(f);
    if (f.input_attack && f.tryEnter(groundAttack(f))) return;
    if (f.input_charge && f.tryEnter(f.moves.charge)) return;
    if ((f.input_special1 || f.input_special2) && f.ki >= specialCost) {
        // The base fighter's two chosen specials serve all its forms.
        const int form = &f.fighterKind == &objBase ? 0 : f.form;
        f.tryEnter(f.moves.special(form, f.input_special1 ? Special::One : Special::Two));
    }
}

/// Starts at most one move a step, in order of priority.
void obeyControls(Fighter& f) {
    f.settleOnOpponent();
    walk(f);
    f.yspeed += freeFall;

    if (f.input_block) return f.enter(PlayerState_Block);
    if (f.input_teleport && f.ki >= teleportCost && f.canTeleport) return startTeleport(f);
    if (f.input_jump && f.jump_current > 0) jump(f);

    const bool wantsChain = f.input_attack && f.canAttack;
    if (wantsChain && f.yspeed != 0 && !f.grounded && f.tryEnter(f.moves.airattack)) return;
    if (f.input_transform && f.form < f.formMax && f.ki >= specialCost && f.tryEnter(f.moves.transform)) return;

    if (f.yspeed <= 0) {
        f.action = Pose::Rise;
        // In the step of a jump the fighter still counts as grounded.
        if (wantsChain) f.tryEnter(f.moves.airattack);
    } else if (f.grounded) {
        standOrWalk(f);
        startGroundMove(f);
    } else {
        f.action = Pose::Fall;
    }
}

} // namespace

constinit const Routine PlayerState_Normal{[](Fighter& f) {
    f.xspeed = 0;
    f.stopChargeSounds();
    if (f.fightIsOn()) obeyControls(f);
    if (f.worldMode() == WorldMode::Intro) makeEntrance(f);
}};

constinit const Routine PlayerState_Block{[](Fighter& f) {
    guard(f);
    if (letGoOf(f, Key::T, PadButton::Face2)) f.enter(PlayerState_Normal);
}};

constinit const Routine PlayerState_Shoot{[](Fighter& f) {
    fireVolley(f, {.interval = 7, .muzzleSpeed = 80});
    if (letGoOf(f, Key::F, PadButton::Face4)) f.enter(PlayerState_Normal);
}};

constinit const Routine PlayerState_Teleport{[](Fighter& f) { teleport(f, PlayerState_Normal); }};

constinit const Routine PlayerState_Entrance{[](Fighter& f) {
    f.halt();
    f.takePose(Pose::Entrance);
}};

} // namespace ember
