#pragma once

#include "core/fighter.h"

namespace ember {

inline constexpr Kind playerBlasts{"playerBlasts"};
inline constexpr Kind objBullet1{"objBullet1", &playerBlasts}; ///< flies right
inline constexpr Kind objBullet2{"objBullet2", &playerBlasts}; ///< flies left

inline constexpr Kind computerBlasts{"computerBlasts"};
inline constexpr Kind objBullet3{"objBullet3", &computerBlasts}; ///< flies right
inline constexpr Kind objBullet4{"objBullet4", &computerBlasts}; ///< flies left

/// Asks for the first pictures of the side's blasts, which are small, and may fly a few steps after a fighter takes
/// aim: kept for the whole fight, they are painted in the round intro.
void expectKiBlasts(const Side& side, Pen& pen);

/// A small shot that flies straight while the fight is on, and hangs still through a close-up.
class KiBlast : public Object {
public:
    /// `muzzleSpeed`, negative to the left, carries it only until its own first step.
    KiBlast(Room& room, const Side& side, Vec at, double muzzleSpeed);

    /// The point of this step's flight that came closest to `target`.
    Vec closestApproachTo(const Instance& target) const;

protected:
    void onStep() override;
    std::span<const Kind* const> collidesWith() const override { return obstacles_; }
    void onCollision(Instance& other) override;

private:
    void fly(double pixelsPerStep);

    const Side& side_;
    std::array<const Kind*, 4> obstacles_;
};

} // namespace ember
