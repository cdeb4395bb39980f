/*
 * Moves a fighter through one step, whichever side it is on. Input is sampled first, then the
 * position is corrected and moved against walls and opponent, and only then does the current state
 * run, so the speeds a state sets take effect in the next step. Dressing comes last and shows the
 * pose the state has just chosen. Timers reopen the gates that states and hits close, and the
 * shared world mode is reached through the director.
 */
#include "core/fighter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/arena.h"
#include "core/director.h"
#include "core/hit_handlers.h"
#include "core/ki_blasts.h"
#include "core/walls.h"

namespace ember {
namespace {

constexpr double groundReach = 10;
/// Fighters stop this far short of a wall or of each other, so that a knock-back never wedges them.
constexpr double stoppingGap = 5;
/// Closer to a wall than this, a fighter that lands on its opponent slides off toward the open side.
constexpr double cornerReach = 100;

/// Steps `coordinate` a pixel at a time in `direction` until the next pixel is `blocked`.
template <class Blocked>
void creep(Real& coordinate, int direction, Blocked blocked) {
    while (direction != 0 && !blocked()) coordinate += direction;
}

} // namespace

Fighter::Fighter(Room& room, const FighterKind& kind, const Side& side, double usualGrav, Vec at)
    : Object(room, kind.kind, at),
      fighterKind(kind),
      side(side),
      director(directorOf(room)),
      grav(kind.grav.value_or(usualGrav)),
      harmfulKinds_{&side.other.blasts, &side.other.hitAreas, &side.other.projectiles, &objSpecialBreaker} {
    mask = arena::fighterShape;
}

void Fighter::onStep() {
    const bool hasOpponent = room.exists(side.other.fighters);
    sampleInput();
    ki = std::clamp<double>(ki, 0, fullKi);
    // Kept before the move, which may set `xspeed` to 0; `settleOnOpponent` needs the speed the
    // fighter came with.
    if (xspeed != 0) lastSpeed = xspeed;
    leaveWalls();
    // Gap and `grounded` are both taken before the move, so the state sees them as they were at
    // the start of the step.
    if (hasOpponent) size = gapTo(opponent());
    grounded = overlapsWallAt({x, y + groundReach});
    moveAcross(hasOpponent);
    moveVertically();
    chooseMoves();
    // States and `dress` call `opponent()`, which dereferences the fighter it finds, so neither
    // may run without one.
    if (!hasOpponent) return;
    state->run(*this);
    dress();
}

void Fighter::onTimer(TimerId timer) {
    if (timer == FighterTimer::BlastCoolDown) canShoot = true;
    if (timer == FighterTimer::TeleportCoolDown) canTeleport = true;
    // A beam's gate and a block-stun share one flag, so whichever timer fires first lets beams
    // hurt again.
    if (timer == FighterTimer::HitGate || timer == FighterTimer::BlockStun) canHurt = true;
    if (timer == FighterTimer::ComboWindow) {
        canAttack = true;
        canAttack2 = canAttack3 = false;
        combo = Combo::None;
    }
}

void Fighter::onCollision(Instance& other) {
    takeHit(*this, other);
}

/// Teleport hits, dashes and the push-back do not look where they land, and inside a solid no move is possible.
void Fighter::leaveWalls() {
    if (!overlapsWallAt(position())) return;
    using arena::fighterShape, arena::inside;
    x = std::clamp<double>(x, inside.left - fighterShape.left, inside.right - fighterShape.right);
    y = std::clamp<double>(y, inside.top - fighterShape.top, inside.bottom - fighterShape.bottom);
}

void Fighter::moveAcross(bool hasOpponent) {
    const auto stopShortOf = [this](const Kind& obstacle) {
        const int direction = sign(xspeed);
        const auto blockedAfter = [&](double move) {
            // Looks 5 px past the move. At speed 10 with a wall 12 px away, 15 px ahead is
            // blocked, so the fighter creeps up pixel by pixel until about 5 px are left, and
            // stops.
            return room.overlaps(shapeAt({x + move + stoppingGap * direction, y}), obstacle);
        };
        if (direction == 0 || !blockedAfter(xspeed)) return;
        creep(x, direction, [&] { return blockedAfter(0); });
        xspeed = 0;
    };
    stopShortOf(objPared);
    // Without an opponent the speed is never added to `x`: the fighter can still fall, but not
    // walk.
    if (!hasOpponent) return;
    stopShortOf(side.other.fighters);
    x += xspeed;
    settleOnOpponent();
}

void Fighter::settleOnOpponent() {
    const auto meetsOpponentAfter = [this](double move) {
        return room.overlaps(shapeAt({x, y + move}), side.other.fighters);
    };
    if (!meetsOpponentAfter(yspeed)) return;

    const int direction = sign(yspeed);
    // At less than a pixel a step, a creep could step right out of a slight overlap, and then never end.
    if (yspeed * direction >= 1) creep(y, direction, [&] { return meetsOpponentAfter(direction); });
    // 1 tests for a wall on the right and slides left, -1 the reverse, half a pixel at a time
    // until the opponent is no longer in the way.
    for (const int wallSide : {1, -1}) {
        if (!overlapsWallAt({x + cornerReach * wallSide, y})) continue;
        while (meetsOpponentAfter(direction)) x -= 0.5 * wallSide;
    }
    // Backs off against the last sideways movement: a fighter that came in at 10 goes back 10 px.
    x -= lastSpeed;
    yspeed = 0;
}

void Fighter::moveVertically() {
    if (yspeed != 0 && overlapsWallAt({x, y + yspeed})) {
        const int direction = sign(yspeed);
        creep(y, direction, [&] { return overlapsWallAt({x, y + direction}); });
        yspeed = 0;
    }
    y += yspeed;
}

PoseRow Fighter::poseRow(Pose pose) const {
    return poseRowIn(form, pose);
}

PoseRow Fighter::poseRowIn(int form, Pose pose) const {
    const std::vector<PoseTable>& tables = fighterKind.poses;
    // A form beyond the last table uses the last one: form 3 with two tables reads index 1. The
    // kind must have at least one table.
    return tables[std::min<std::size_t>(form, tables.size() - 1)][static_cast<std::size_t>(pose)];
}

void Fighter::onDraw(Pen& pen) const {
    Object::onDraw(pen);
    expectPoses(pen, unmirroredScale(), frame, [this](Pose pose) { return poseRow(pose); });
    for (const State* move : {state, moves.charge, moves.transform}) {
        if (move != nullptr) move->expect(*this, pen);
    }
    expectKiBlasts(side, pen);
}

void Fighter::dress() {
    const Real opponentX = opponent().x;
    const PoseRow row = poseRow(poseShown(action, opponentX > x));
    // An empty sprite or speed in the row keeps the present one, such as the speed `playOnce` has
    // set.
    sprite = row.sprite.value_or(sprite);
    if (row.speed) frameSpeed = *row.speed;
    scale.x = mirroringAfter(row.turn, x, opponentX, scale.x);
}

bool Fighter::overlapsWallAt(Vec point) const {
    return room.overlaps(shapeAt(point), objPared);
}

WorldMode Fighter::worldMode() const {
    return director.special;
}

void Fighter::beginCloseUp() {
    director.special = side.closeUp;
}

void Fighter::endCloseUp() {
    director.special = WorldMode::Fight;
}

void Fighter::giveBackCloseUp() {
    if (worldMode() == side.closeUp) endCloseUp();
}

bool Fighter::tryEnter(const State* slot) {
    if (slot != nullptr) state = slot;
    return slot != nullptr;
}

// Goes by the pose and not by the state, so a change between two states with the same pose does
// not restart the animation.
bool Fighter::takePose(Pose pose) {
    if (action == pose) return false;
    action = pose;
    frame = 0;
    return true;
}

void Fighter::faceForAdvance() {
    const bool right = aimsRight(side.driftsRightOnTie);
    // `drift` multiplies by `facingRight` again, so the two signs cancel and a move to the right
    // raises `xspeed` on either side.
    facing = right ? side.facingRight : -side.facingRight;
}

void Fighter::faceForRetreat() {
    // Where both stand at one x, this gives the same direction as `faceForAdvance`, by the side's
    // own tie rule.
    const bool right = side.driftsRightOnTie ? !opponentIsRight() : opponentIsLeft();
    facing = right ? side.facingRight : -side.facingRight;
}

void Fighter::crossOver(double distance, bool rightOnTie) {
    const double beyond = aimsRight(rightOnTie) ? 1 : -1;
    // From the left of an opponent at 900 with a distance of 60, the wall test is made at 970. If
    // that is free the fighter lands at 960, otherwise at 840.
    const bool cornered = overlapsWallAt({opponent().x + (distance + 10) * beyond, y});
    x = opponent().x + distance * (cornered ? -beyond : beyond);
}

void Fighter::loseHealth(double amount) {
    hp -= amount;
    // Sides are told apart by address, so a copy of `playerSide` would not count as player one.
    if (&side == &playerSide) global.hp -= amount;
}

void Fighter::stopChargeSounds() const {
    speaker.stop(side.chargeLoop);
    if (&side != &playerSide) return;
    for (const Sound* sound : {&soundChargeKirra2, &soundChargeGod, &soundChargeBlue, &soundChargeBlueFenno}) {
        speaker.stop(*sound);
    }
}

} // namespace ember
