#pragma once

#include "core/fighter.h"

namespace ember {

/// The fighter that acts only when its decision timer fires.
class ComputerFighter : public Fighter {
public:
    ComputerFighter(Room& room, const FighterKind& kind, Vec at) : Fighter(room, kind, computerSide, 0.2, at) {}

protected:
    void sampleInput() override;
    void onTimer(TimerId timer) override;

private:
    void endTimedMove();
};

} // namespace ember
