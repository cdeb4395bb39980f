#include "core/effects.h"

#include <algorithm>

#include "assets/arena.h"
#include "core/director.h"
#include "core/projectiles.h"
#include "platform/one_shot.h"

namespace ember {
namespace {

const SpriteRef sHit = "sHit";
const SpriteRef sExplosion = "sExplosion";
const SpriteRef sExplosion2 = "sExplosion2";
const SpriteRef sSmallExplosion = "sSmallExplosion";
const SpriteRef sGroundHit = "sGroundHit";
const SpriteRef sDust = "sDust";
const SpriteRef sSpecialWall = "sSpecialWall";
const SpriteRef sFlash = "sFlash";
const SpriteRef sClash = "sClash";

/// Over the auras, so that a hit always shows.
constexpr int sparkDepth = foremost - 1;

/// How much the speed lines are enlarged to fill a view.
double growthToFill(const Box& seen) {
    const Box& extent = sSpecialWall->extent;
    return std::max({1.0, seen.width() / extent.width(), seen.height() / extent.height()});
}

Instance& showOnce(Room& room, const Kind& kind, Vec at, SpriteRef sprite, double framesPerStep = 1) {
    auto& effect = room.create<OneShot>(kind, at, sprite, framesPerStep);
    effect.depth = sparkDepth;
    return effect;
}

/// Made at the room's origin, where the sprite's extent begins, it stretches over the whole room and all that a view
/// can show beyond it, so that no view leaves a band untinted, whatever the room measures.
Vec tintScale() {
    const Box covered = Box::sized({}, arena::roomSize).united(arena::viewable);
    const Box& extent = sFlash->extent;
    return {covered.right / extent.right, covered.bottom / extent.bottom};
}

void coverRoomWithTint(Instance& flash) {
    flash.sprite = sFlash;
    flash.scale = tintScale();
    flash.depth = SpecialWall::ownDepth + 1;
}

constexpr Vec dustScale{0.5, 0.5};

class ChargeDust : public Object {
public:
    ChargeDust(Room& room, const Fighter& owner)
        : Object(room, owner.side.chargeDust, owner.position() + Vec{-5, 13}), side_(owner.side) {
        sprite = sDust;
        scale = dustScale;
        depth = foremost;
    }

protected:
    void onStep() override {
        const Fighter& owner = fighterOf(room, side_);
        if (owner.state != owner.moves.charge) destroy();
    }

private:
    const Side& side_;
};

class PulsingFlash : public Object {
public:
    explicit PulsingFlash(Room& room) : Object(room, objFlash2) { coverRoomWithTint(*this); }

protected:
    void onStep() override {
        tint.alpha -= 0.03;
        if (Real(tint.alpha) <= 0) tint.alpha = 0.9;
        if (!room.exists(objSpecial_Parent) && !room.exists(objSpecial2_Parent)) destroy();
    }
};

} // namespace

void showHitSpark(Room& room, Vec at) {
    showOnce(room, objHit, at, sHit);
}

void showHeavyHitSpark(Room& room, Vec at) {
    showOnce(room, objHit, at, sExplosion2);
}

void showSmallExplosion(Room& room, Vec at) {
    showOnce(room, objSmallExplosion, at, sSmallExplosion).tint.blend = {255, 255, 0};
}

void showExplosion(Room& room, Vec at) {
    if (!room.exists(objExplosion)) showOnce(room, objExplosion, at, sExplosion, perSecond(12));
}

void showGroundHit(Room& room, double x) {
    showOnce(room, objGroundHit, {x, arena::standingY}, sGroundHit, perSecond(16));
}

void expectEffects(Pen& pen) {
    // Later pictures are painted ahead as the first shows.
    constexpr int openingPictures = 2;
    for (const SpriteRef effect : {sHit, sExplosion2, sSmallExplosion, sExplosion, sGroundHit}) {
        pen.expect(effect, {1, 1}, 0, openingPictures);
    }
    pen.expect(sFlash, tintScale());
}

void expectChargeDust(Pen& pen, int pictures) {
    pen.expect(sDust, dustScale, 0, pictures);
}

void showChargeDust(const Fighter& fighter) {
    fighter.room.create<ChargeDust>(fighter);
}

void showFlash(Room& room) {
    room.create<PulsingFlash>();
}

Aura::Aura(Room& room, const Kind& kind, const Fighter& owner, SpriteRef picture, int atDepth)
    : Object(room, kind, owner.position()), side_(owner.side) {
    sprite = picture;
    depth = atDepth;
    if (kind.is(objCharge1_Parent)) frameSpeed = 0.8;
}

void Aura::onStep() {
    const Fighter& owner = fighterOf(room, side_);
    const bool inUse = owner.state == owner.moves.charge || owner.state == owner.moves.transform;
    if (!inUse && owner.worldMode() != side_.closeUp) destroy();
}

SpecialWall::SpecialWall(Room& room, Vec at, int atDepth) : Object(room, objSpecialWall, at) {
    sprite = sSpecialWall;
    frameSpeed = 0.5;
    depth = atDepth;
}

void SpecialWall::onStep() {
    switch (directorOf(room).special) {
        case WorldMode::PlayerCloseUp: moveTo(fighterOf(room, playerSide).position()); break;
        case WorldMode::ComputerCloseUp: moveTo(fighterOf(room, computerSide).position()); break;
        case WorldMode::Fight: destroy(); break;
        case WorldMode::Intro: break;
    }
}

void SpecialWall::expect(Pen& pen, const Box& seen) {
    const double grow = growthToFill(seen);
    pen.expect(sSpecialWall, {grow, grow});
}

/// Its lines fill the whole close-up, also one that has moved off the wall, as an overhead leap's does. In the wide
/// view of the fight the wall is on its way out, and shows nothing.
void SpecialWall::onDraw(Pen& pen) const {
    if (sprite == nullptr || directorOf(room).special == WorldMode::Fight) return;
    const Box seen = room.visibleArea();
    const Box& extent = sprite->extent;
    const double grow = growthToFill(seen);
    // As near its own place as it can be drawn with no edge in sight.
    const auto hold = [grow](double at, double low, double high, double seenLow, double seenHigh) {
        return std::clamp(at, seenHigh - high * grow, seenLow - low * grow);
    };
    const Vec at{hold(x, extent.left, extent.right, seen.left, seen.right),
                 hold(y, extent.top, extent.bottom, seen.top, seen.bottom)};
    pen.sprite(sprite, frame, {at, {grow, grow}}, tint);
}

BriefFlash::BriefFlash(Room& room) : Object(room, objFlash) {
    enum class Timer : std::uint8_t { Life };
    coverRoomWithTint(*this);
    arm(Timer::Life, 5);
}

ClashMarker::ClashMarker(Room& room, Vec at) : Object(room, objClash, at) {
    sprite = sClash;
    scale = Vec{1, 1} * (fighterOf(room, playerSide).size / 320);
    depth = -3;
}

void ClashMarker::onStep() {
    if (!fighterOf(room, playerSide).clash && !fighterOf(room, computerSide).clash) destroy();
}

} // namespace ember
