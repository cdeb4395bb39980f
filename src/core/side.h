#pragma once

#include <array>
#include <cstdint>

#include "core/state.h"
#include "platform/instance.h"

namespace ember {

/// Whether the fight runs, a close-up holds it, or the round intro plays. The match director keeps it.
enum class WorldMode : std::uint8_t { Fight, PlayerCloseUp, ComputerCloseUp, Intro };

enum class Special : std::uint8_t { One, Two };

struct HeadKind;

/// The two kinds of head that one special fires, and the state that waits for them to be gone.
struct HeadPair {
    const HeadKind& rightward;
    const HeadKind& leftward;
    const State& hold;
};

/// All that differs between player one's corner and the computer's, so that one routine can serve both.
struct Side {
    const Side& other;
    const Kind& fighters; ///< the parent kind of the side's fighters
    WorldMode closeUp;
    const State& normal;
    const State& block;
    const State& blockStun;

    /// The value of `facing` that drifts to the right.
    int facingRight;
    /// With both fighters at one x: whether a special or a teleport goes to the right, and whether a hit drifts there.
    bool firesRightOnTie;
    bool driftsRightOnTie;

    const Kind& hitAreas;
    const Kind& blasts;
    const Kind& rightwardBlast;
    const Kind& leftwardBlast;
    const Kind& projectiles; ///< the parent kind of its heads, beam bodies and trail pieces
    const Kind& beamBody;
    std::array<HeadPair, 2> heads;

    const Kind& chargeAura;
    const Kind& chargeDust;
    const Sound& chargeLoop;
    const Sound& transformSound;

    constexpr const HeadPair& pair(Special special) const { return heads[static_cast<std::size_t>(special)]; }
};

extern const Side playerSide;
extern const Side computerSide;

inline constexpr Kind objPlayer1{"objPlayer1"};
inline constexpr Kind objPlayer2{"objPlayer2"};

} // namespace ember
