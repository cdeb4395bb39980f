#pragma once

#include <span>

#include "core/player_fighter.h"

namespace ember {

/// The Challenger, whom the player dresses and arms, and its twin on the computer's side.
extern const FighterKind objBase;
extern const FighterKind objIABase;

inline constexpr std::size_t special1Choices = 5;
inline constexpr std::size_t special2Choices = 4;

/// Creates an instance that follows the base fighter and is drawn over it.
using LayerMaker = Instance& (*)(Room& room);

/// Player one's base fighter: it wears layers, and its two specials are the ones chosen in the menu.
class BaseFighter : public PlayerFighter {
public:
    BaseFighter(Room& room, Vec at, std::span<const LayerMaker> layers)
        : PlayerFighter(room, objBase, at), layers_(layers.begin(), layers.end()) {}

protected:
    void onCreate() override;
    void chooseMoves() override;
    PoseRow poseRow(Pose pose) const override;

private:
    std::vector<LayerMaker> layers_;
};

} // namespace ember
