#pragma once

#include <optional>

#include "core/fighter.h"

// What a special move fires. A beam is a head that flies, a body at the caster's hands and a trail between them; an
// energy ball is a head alone.

namespace ember {

inline constexpr Kind objSpecial_Parent{"objSpecial_Parent"};
inline constexpr Kind objSpecial2_Parent{"objSpecial2_Parent"};

inline constexpr Kind objPlayer1Special{"objPlayer1Special", &objSpecial_Parent};
inline constexpr Kind objPlayer2Special{"objPlayer2Special", &objSpecial2_Parent};

inline constexpr Kind objPlayer1Special1Aura{"objPlayer1Special1Aura", &objSpecial_Parent};
inline constexpr Kind objPlayer1Special2Aura{"objPlayer1Special2Aura", &objSpecial_Parent};
inline constexpr Kind objPlayer1Special3Aura{"objPlayer1Special3Aura", &objSpecial_Parent};
inline constexpr Kind objPlayer1Special4Aura{"objPlayer1Special4Aura", &objSpecial_Parent};
inline constexpr Kind objPlayer2Special1Aura{"objPlayer2Special1Aura", &objSpecial2_Parent};
inline constexpr Kind objPlayer2Special2Aura{"objPlayer2Special2Aura", &objSpecial2_Parent};
inline constexpr Kind objPlayer2Special3Aura{"objPlayer2Special3Aura", &objSpecial2_Parent};
inline constexpr Kind objPlayer2Special4Aura{"objPlayer2Special4Aura", &objSpecial2_Parent};

/// What a head and a body show unless their shot names a sprite of its own.
extern const SpriteRef usualHeadSprite;
extern const SpriteRef usualBodySprite;

struct HeadKind : Kind {
    const Side& side;
    Special pair;
    const Kind& trail;
    double speed = 0; ///< until its launcher says otherwise
    double frameSpeed = 0.5;
};

// clang-format off
inline constexpr HeadKind objPlayer1Special1{{"objPlayer1Special1", &objSpecial_Parent}, playerSide, Special::One, objPlayer1Special1Aura};
inline constexpr HeadKind objPlayer1Special2{{"objPlayer1Special2", &objSpecial_Parent}, playerSide, Special::One, objPlayer1Special2Aura, -18, perSecond(26)};
inline constexpr HeadKind objPlayer1Special3{{"objPlayer1Special3", &objSpecial_Parent}, playerSide, Special::Two, objPlayer1Special3Aura, 20};
inline constexpr HeadKind objPlayer1Special4{{"objPlayer1Special4", &objSpecial_Parent}, playerSide, Special::Two, objPlayer1Special4Aura, -20};
inline constexpr HeadKind objPlayer2Special1{{"objPlayer2Special1", &objSpecial2_Parent}, computerSide, Special::One, objPlayer2Special1Aura};
inline constexpr HeadKind objPlayer2Special2{{"objPlayer2Special2", &objSpecial2_Parent}, computerSide, Special::One, objPlayer2Special2Aura};
inline constexpr HeadKind objPlayer2Special3{{"objPlayer2Special3", &objSpecial2_Parent}, computerSide, Special::Two, objPlayer2Special3Aura};
inline constexpr HeadKind objPlayer2Special4{{"objPlayer2Special4", &objSpecial2_Parent}, computerSide, Special::Two, objPlayer2Special4Aura};
// clang-format on

/// Ends, and takes the other with it, on touching a projectile of the other side.
class Projectile : public Object {
public:
    bool hasAura = true; ///< part of a beam; otherwise an energy ball, which hits once

protected:
    Projectile(Room& room, const Kind& kind, const Side& side, Vec at);

    Fighter& owner() const { return fighterOf(room, side_); }

    std::span<const Kind* const> collidesWith() const override;
    void onCollision(Instance& other) override;

private:
    const Side& side_;
};

class Head : public Projectile {
public:
    enum class Timer : std::uint8_t { EndOnLastFrame, Life };

    Head(Room& room, const HeadKind& kind, Vec at);

    SpriteRef aura;       ///< the trail's sprite
    double auraAngle = 0; ///< the trail pieces' angle
    Vec source;           ///< where the beam is drawn from: its body, or else where the head was made

protected:
    void onTimer(TimerId timer) override;
    void onStep() override;
    void onDraw(Pen& pen) const override;

private:
    void dropTrail();

    const HeadKind& headKind_;
    Vec lastDrop_;
};

/// Lasts while its owner is in a hold state.
class BeamBody : public Projectile {
public:
    BeamBody(Room& room, const Side& side, Vec at);

    Vec muzzle; ///< where the body is drawn

protected:
    void onStep() override;
    void onDraw(Pen& pen) const override { pen.sprite(sprite, frame, {muzzle, scale, angle}); }
};

/// Whether either head of the pair is in the room.
bool anyHeadOf(const HeadPair& pair, const Room& room);

} // namespace ember
