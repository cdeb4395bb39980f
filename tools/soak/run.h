#pragma once

#include <cstdint>

namespace ember::soak {

/// Seeds go round the 169 pairings of fighters, and then through this many runs of clicking through the screens.
inline constexpr std::uint64_t pairings = 169;
inline constexpr std::uint64_t browsingRuns = 11;
inline constexpr std::uint64_t seedsPerRound = pairings + browsingRuns;

constexpr bool isFight(std::uint64_t seed) {
    return seed % seedsPerRound >= browsingRuns;
}

/// Plays one seed under the watchdog's eye, twice. Throws if anything is amiss, or if the two runs differ.
void playSeed(std::uint64_t seed);

} // namespace ember::soak
