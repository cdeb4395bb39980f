#pragma once

#include "core/fighter.h"

namespace ember {

struct TransformationRow {
    int endFrame = 0;
    double cost = specialCost;
    const State* exit = nullptr; ///< where it ends, if not in its side's normal state
};

/// Plays the transformation pose in close-up, and takes the next form at its end. Cut short, it costs and gains
/// nothing.
class Transformation final : public State {
public:
    explicit constexpr Transformation(const TransformationRow& row) : row_(row) {}

    void run(Fighter& f) const override;
    void expect(const Fighter& f, Pen& pen) const override;

private:
    TransformationRow row_;
};

/// Pays, sounds and gives the fight back.
void finishTransformation(Fighter& f, double cost = specialCost);

} // namespace ember
