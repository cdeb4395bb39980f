#include "core/projectiles.h"

#include "core/effects.h"

namespace ember {
namespace {

/// Behind the fighters, so that a beam never hides its victim. A body covers the near end of its head's trail.
constexpr int headDepth = SpecialWall::ownDepth / 2;
constexpr int bodyDepth = headDepth - 1;

/// A stretch of beam behind a head. It hurts, but is not drawn: the head draws the whole beam in one piece, so that
/// there is no seam at any speed.
class TrailPiece : public Projectile {
public:
    /// The piece reaches back to `previous`, however far the head has come since.
    TrailPiece(Room& room, const HeadKind& headKind, const Head& head, Vec previous)
        : Projectile(room, headKind.trail, headKind.side, head.position()), headKind_(headKind) {
        visible = false;
        sprite = head.aura;
        angle = head.auraAngle;
        // A head with no trail sprite still needs a piece that it overlaps, or it would drop one in every step.
        const Box shape = sprite != nullptr ? sprite->shape : head.sprite->shape;
        mask = shape.united(shape.shifted(turned(previous - position(), -angle)));
    }

protected:
    void onStep() override {
        if (!room.exists(headKind_)) destroy();
        if (!kind.is(objPlayer1Special1Aura) && !kind.is(objPlayer2Special1Aura)) return;
        if (const Instance* marker = room.find(objClash)) x = marker->x;
    }

private:
    const HeadKind& headKind_;
};

} // namespace

const SpriteRef usualHeadSprite = "lumo4";
const SpriteRef usualBodySprite = "lumo8";

Projectile::Projectile(Room& room, const Kind& kind, const Side& side, Vec at) : Object(room, kind, at), side_(side) {}

/// Player one's projectiles answer for both sides of a contact.
std::span<const Kind* const> Projectile::collidesWith() const {
    static constexpr std::array computers{&objSpecial2_Parent};
    return &side_ == &playerSide ? computers : std::span<const Kind* const>{};
}

void Projectile::onCollision(Instance& other) {
    showExplosion(room, position());
    destroy();
    other.destroy();
}

Head::Head(Room& room, const HeadKind& kind, Vec at)
    : Projectile(room, kind, kind.side, at), source(at), headKind_(kind), lastDrop_(at) {
    sprite = usualHeadSprite;
    speed.x = kind.speed;
    frameSpeed = kind.frameSpeed;
    depth = headDepth;
    arm(Timer::Life, seconds(4));
}

void Head::onTimer(TimerId timer) {
    if (timer == Timer::Life ? !owner().clash : onLastFrame()) destroy();
}

void Head::onStep() {
    if (!hasAura) return;
    if (!room.overlaps(shape(), headKind_.trail)) dropTrail();
    const Fighter& caster = owner();
    if (!caster.clash && !caster.isIn(caster.side.pair(headKind_.pair).hold)) destroy();
}

void Head::dropTrail() {
    room.create<TrailPiece>(headKind_, *this, std::exchange(lastDrop_, position()));
}

void Head::onDraw(Pen& pen) const {
    const Vec beam = position() - source;
    if (hasAura && aura != nullptr && length(beam) > 0) {
        pen.sprite(aura, frame, {source, {length(beam) / aura->extent.width(), 1}, degreesOf(beam)});
    }
    Projectile::onDraw(pen);
}

BeamBody::BeamBody(Room& room, const Side& side, Vec at) : Projectile(room, side.beamBody, side, at), muzzle(at) {
    sprite = usualBodySprite;
    frameSpeed = 0.5;
    depth = bodyDepth;
}

void BeamBody::onStep() {
    const Fighter& caster = owner();
    if (!caster.isIn(caster.side.pair(Special::One).hold) && !caster.isIn(caster.side.pair(Special::Two).hold))
        destroy();
}

bool anyHeadOf(const HeadPair& pair, const Room& room) {
    return room.exists(pair.rightward) || room.exists(pair.leftward);
}

} // namespace ember
