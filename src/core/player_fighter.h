#pragma once

#include "core/fighter.h"

namespace ember {

/// The fighter that the keyboard and the touch keys drive.
class PlayerFighter : public Fighter {
public:
    PlayerFighter(Room& room, const FighterKind& kind, Vec at) : Fighter(room, kind, playerSide, 0.4, at) {}

protected:
    void sampleInput() override;
    void onTimer(TimerId timer) override;
    void onStep() override;

private:
    void pause();
};

} // namespace ember
