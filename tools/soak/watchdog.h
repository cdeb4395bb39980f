#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "core/fighter.h"

namespace ember::soak {

/// Looks at a game after every step, and throws `std::runtime_error` at the first thing that should never be.
class Watchdog : private Canvas {
public:
    void inspect(Game& game);

    /// Of everything that has been drawn.
    std::uint64_t digest() const { return digest_; }

private:
    /// Counts the steps for which something has been so without a break.
    struct Streak {
        int steps = 0;
        int after(bool stillSo) { return steps = stillSo ? steps + 1 : 0; }
    };

    void inspectFight(const Room& room);
    void inspectFighter(const Fighter& fighter, Streak& astray);
    void note(std::initializer_list<double> numbers);

    void look(const Box& visible, double sharpest) override;
    void drawSprite(const Sprite& sprite, int picture, const Transform& transform, const Tint& tint) override;
    void drawLine(std::string_view line, Vec corner, const Font& font, Color color) override;
    void fillBox(const Box& box, const Tint& tint) override;
    void fillCircle(Vec centre, double radius, const Tint& tint) override;

    std::uint64_t digest_ = 0;
    Streak playerAstray_;
    Streak computerAstray_;
    Streak closeUp_;
    Streak computerStill_;
    Streak decided_;
    std::tuple<const State*, Real, Real> computerWas_; ///< its state, x and health
};

} // namespace ember::soak
