#include "core/moves/charge.h"

#include "core/effects.h"

namespace ember {

void Charge::run(Fighter& f) const {
    f.xspeed = 0;
    f.yspeed = style_.falls ? f.yspeed + f.grav : Real(0);
    if (f.takePose(Pose::Charge) && style_.hums) f.speaker.loop(f.side.chargeLoop, 1);
    if (!f.fightIsOn()) return;

    if (const FrameLoop loop = row_.loop.in(f.form); loop.from > 0 && f.frame >= loop.from) f.frame = loop.to;
    if (style_.stirsDust && f.grounded && !f.room.exists(f.side.chargeDust)) showChargeDust(f);
    showAura(f);
    if (f.ki < fullKi) f.ki += style_.kiPerStep;

    if (style_.control != nullptr && style_.control(f.game.input()).released()) {
        if (style_.hums) f.speaker.stop(f.side.chargeLoop);
        f.enter(style_.exit != nullptr ? *style_.exit : f.side.normal);
    }
}

void Charge::expect(const Fighter& f, Pen& pen) const {
    // They show from the charge's first step, and move on a picture or so a step.
    constexpr int openingPictures = 3;
    if (style_.stirsDust) expectChargeDust(pen, openingPictures);
    pen.expect(row_.aura.in(f.form), {1, 1}, 0, openingPictures);
    // And the picture that its loop goes back to, which its way there may have stepped over.
    if (const FrameLoop loop = row_.loop.in(f.form); loop.from > 0) {
        expectPoseAt(pen, f.poseRow(Pose::Charge), f.unmirroredScale(), loop.to);
    }
}

void Charge::showAura(Fighter& f) const {
    const SpriteRef sprite = row_.aura.in(f.form);
    if ((sprite == nullptr && !row_.auraInEveryForm) || f.room.exists(f.side.chargeAura)) return;
    f.room.create<Aura>(f.side.chargeAura, f, sprite, style_.auraForemost ? foremost : f.depth++);
}

} // namespace ember
