#include "core/ki_blasts.h"

#include <algorithm>
#include <cmath>

#include "core/director.h"
#include "core/effects.h"
#include "core/walls.h"

namespace ember {
namespace {

constexpr double cruisingSpeed = 30;

const SpriteRef sPlayerBlast = "sPlayerBlast";
const SpriteRef sComputerBlast = "sComputerBlast";

/// A blast moves on a picture a step, and the painters keep a few ahead once it shows.
constexpr int openingPictures = 4;

const SpriteRef& spriteOf(const Side& side) {
    return &side == &playerSide ? sPlayerBlast : sComputerBlast;
}

} // namespace

void expectKiBlasts(const Side& side, Pen& pen) {
    pen.expect(spriteOf(side), {1, 1}, 0, openingPictures);
}

KiBlast::KiBlast(Room& room, const Side& side, Vec at, double muzzleSpeed)
    : Object(room, muzzleSpeed > 0 ? side.rightwardBlast : side.leftwardBlast, at),
      side_(side),
      obstacles_{&side.other.fighters, muzzleSpeed > 0 ? &side.other.leftwardBlast : &side.other.rightwardBlast,
                 &side.other.projectiles, &objPared} {
    sprite = spriteOf(side);
    frameSpeed = 0.5;
    scale.x = sign(muzzleSpeed);
    fly(std::abs(muzzleSpeed));
}

/// A blast moves further in a step than it is long. Its shape covers the whole flight, or it would skip over an
/// opponent at point blank, and over a blast coming the other way.
void KiBlast::fly(double pixelsPerStep) {
    speed.x = pixelsPerStep * scale.x;
    mask = sprite->shape.united(sprite->shape.shifted({-pixelsPerStep, 0}));
}

Vec KiBlast::closestApproachTo(const Instance& target) const {
    const auto [left, right] = std::minmax<double>({x - speed.x, x});
    return {std::clamp<double>(target.x, left, right), y};
}

void KiBlast::onStep() {
    fly(directorOf(room).special == WorldMode::Fight ? cruisingSpeed : 0);
}

void KiBlast::onCollision(Instance& other) {
    // A fighter shows the burst itself, as part of taking the hit.
    if (!other.kind.is(side_.other.fighters)) showSmallExplosion(room, other.position());
    destroy();
}

} // namespace ember
