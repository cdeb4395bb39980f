/*
 * Turns a fighter's strike into an invisible, short-lived shape in the room. makeHitArea places
 * and mirrors it, and the shape then removes itself when its life runs out or, for some kinds,
 * when the fight mode is left.
 */
#include "core/hit_areas.h"

#include "core/director.h"

namespace ember {
namespace {

const SpriteRef sHitbox = "sHitbox";

class HitArea : public Object {
public:
    HitArea(Room& room, const HitAreaKind& kind, Vec at) : Object(room, kind, at), rules_(kind) {
        visible = false;
        arm(Timer::Miss, kind.life);
    }

protected:
    void onTimer(TimerId /*timer*/) override {
        if (rules_.missSound != nullptr) game.playEffect(*rules_.missSound, 0);
        destroy();
    }

    void onStep() override {
        if (rules_.endsOutsideFight && directorOf(room).special != WorldMode::Fight) destroy();
    }

private:
    enum class Timer : std::uint8_t { Miss };

    const HitAreaKind& rules_;
};

} // namespace

void makeHitArea(const Fighter& fighter, const Strike& strike) {
    if (strike.kind == nullptr || fighter.room.exists(*strike.kind)) return;
    // With a mirroring of 1, a strike 12 in front and 5 above gets the offset (-12, -5).
    const Vec offset{-strike.inFront * fighter.mirroring(), -strike.above};
    auto& area = fighter.room.create<HitArea>(*strike.kind, fighter.position() + offset);
    area.sprite = strike.sprite != nullptr ? strike.sprite : sHitbox;
    area.scale.x = fighter.mirroring();
    area.frame = strike.startFrame;
    // The marker -1 is swapped for the fighter's current speed.
    area.frameSpeed = strike.areaSpeed == fightersOwnSpeed ? fighter.frameSpeed : Real(strike.areaSpeed);
}

} // namespace ember
