#pragma once

#include "core/fighter.h"

// What a fight shows but does not feel.

namespace ember {

/// In front of the fighters, however far their depths drift in one fight.
inline constexpr int foremost = -11000;

inline constexpr Kind objHit{"objHit"};
inline constexpr Kind objSmallExplosion{"objSmallExplosion"};
inline constexpr Kind objExplosion{"objExplosion"};
inline constexpr Kind objGroundHit{"objGroundHit"};

void showHitSpark(Room& room, Vec at);
void showHeavyHitSpark(Room& room, Vec at);
/// The yellow burst of a ki blast.
void showSmallExplosion(Room& room, Vec at);
/// Of two special moves that cancel; one at a time.
void showExplosion(Room& room, Vec at);
void showGroundHit(Room& room, double x);
/// That any of those, or a launch's flash, may show at any moment. A new one shows its first or second picture first.
void expectEffects(Pen& pen);

inline constexpr Kind objCharge1_Parent{"objCharge1_Parent"};
inline constexpr Kind objCharge1_Parent1{"objCharge1_Parent1"}; ///< a second aura of player one's; no move makes one
inline constexpr Kind objCharge2_Parent{"objCharge2_Parent"};
inline constexpr Kind objTransformPlayer{"objTransformPlayer"};

/// Lasts while its side's fighter charges or transforms, and through that side's close-up.
class Aura : public Object {
public:
    Aura(Room& room, const Kind& kind, const Fighter& owner, SpriteRef picture, int atDepth);

    bool canTransform = true; ///< as a transformation's effect, it has not yet raised the form

protected:
    void onStep() override;

private:
    const Side& side_;
};

inline constexpr Kind objDust{"objDust"};
inline constexpr Kind objDust2{"objDust2"};

/// Stirs at a fighter's feet for as long as it charges.
void showChargeDust(const Fighter& fighter);
/// That the first `pictures` of its dust may show at any moment.
void expectChargeDust(Pen& pen, int pictures);

inline constexpr Kind objSpecialWall{"objSpecialWall"};

/// The speed lines behind whoever holds the close-up.
class SpecialWall : public Object {
public:
    /// Behind the fighters, however far their depths drift.
    static constexpr int ownDepth = 10000;

    SpecialWall(Room& room, Vec at, int atDepth);

    /// That the lines will show in a close-up that shows `seen`.
    static void expect(Pen& pen, const Box& seen);

protected:
    void onStep() override;
    void onDraw(Pen& pen) const override;
};

inline constexpr Kind objFlash2{"objFlash2"};

/// A tint that pulses over the whole room for as long as any special move is in the air.
void showFlash(Room& room);

inline constexpr Kind objFlash{"objFlash"};

/// A tint that lasts five steps. No move makes one.
class BriefFlash : public Object {
public:
    explicit BriefFlash(Room& room);

protected:
    void onTimer(TimerId /*timer*/) override { destroy(); }
};

inline constexpr Kind objClash{"objClash"};

/// Marks where two beams push against each other, until neither fighter is in the clash. No move makes one.
class ClashMarker : public Object {
public:
    ClashMarker(Room& room, Vec at);

protected:
    void onStep() override;
};

} // namespace ember
