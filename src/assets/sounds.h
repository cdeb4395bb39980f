#pragma once

#include <span>

#include "platform/media.h"

// Every sound of the game: its name, and how many seconds one playing of it lasts.

namespace ember {

// Blows
inline constexpr Sound soundHit1{"soundHit1", 0.22};
inline constexpr Sound soundHit2{"soundHit2", 0.26};
inline constexpr Sound soundHit3{"soundHit3", 0.45};
inline constexpr Sound soundHit4{"soundHit4", 0.55};
inline constexpr Sound soundMiss1{"soundMiss1", 0.16};
inline constexpr Sound soundMiss2{"soundMiss2", 0.24};
inline constexpr Sound soundMiss3{"soundMiss3", 0.3};
inline constexpr Sound soundBlock{"soundBlock", 0.2};
inline constexpr Sound soundCombo{"soundCombo", 0.8};

// Bodies
inline constexpr Sound soundJump{"soundJump", 0.22};
inline constexpr Sound soundGrounded{"soundGrounded", 0.16};
inline constexpr Sound soundHitToGround{"soundHitToGround", 0.8};
inline constexpr Sound soundDead{"soundDead", 1.6};
inline constexpr Sound soundTeleport{"soundTeleport", 0.32};

// Ki blasts and specials
inline constexpr Sound soundKi{"soundKi", 0.26};
inline constexpr Sound soundKiExplotion{"soundKiExplotion", 0.55};
inline constexpr Sound soundLumo{"soundLumo", 1.6};         ///< a special's wind-up
inline constexpr Sound soundLumoHold{"soundLumoHold", 1.7}; ///< a beam's roar
inline constexpr Sound soundBigBang{"soundBigBang", 1.3};
inline constexpr Sound soundSpecialStart{"soundSpecialStart", 0.7};
inline constexpr Sound soundSpecialRelease{"soundSpecialRelease", 0.7};

// Charge loops
inline constexpr Sound soundChargeKirra{"soundChargeKirra", 2};
inline constexpr Sound soundChargeKirra2{"soundChargeKirra2", 2};
inline constexpr Sound soundChargeGod{"soundChargeGod", 2};
inline constexpr Sound soundChargeBlue{"soundChargeBlue", 2};
inline constexpr Sound Player2soundChargeKirra{"Player2soundChargeKirra", 2};

// Transformations
inline constexpr Sound soundChargeBlueFenno{"soundChargeBlueFenno", 2.4};
inline constexpr Sound Player2soundChargeBlueFenno{"Player2soundChargeBlueFenno", 2.4};

// The announcer
inline constexpr Sound soundRoundOne{"soundRoundOne", 1.8};
inline constexpr Sound soundRoundTwo{"soundRoundTwo", 1.8};
inline constexpr Sound soundFinalRound{"soundFinalRound", 1.9};
inline constexpr Sound soundFight{"soundFight", 1.2};
inline constexpr Sound soundPlayer1Wins{"soundPlayer1Wins", 2};
inline constexpr Sound soundPlayer2Wins{"soundPlayer2Wins", 2};
inline constexpr Sound soundFlawlessVictory{"soundFlawlessVictory", 2.1};

// Menus
inline constexpr Sound soundSelect{"soundSelect", 0.16};

/// The seconds that bars of four beats last.
constexpr double barsAt(int bars, double beatsPerMinute) {
    return bars * 4 * 60 / beatsPerMinute;
}

// Tracks, which loop
inline constexpr Sound music1{"music1", barsAt(28, 150)};
inline constexpr Sound music2{"music2", barsAt(24, 126)}; ///< also the menus' theme
inline constexpr Sound music3{"music3", barsAt(20, 100)};
inline constexpr Sound music4{"music4", barsAt(32, 175)};

/// Every sound, in the order in which a player may first need them: the effects, the menus' theme, the other tracks.
std::span<const Sound* const> allSounds();

} // namespace ember
