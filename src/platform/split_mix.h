#pragma once

#include <cstdint>

namespace ember {

/// Advances `state` and returns 64 well-mixed bits: the SplitMix64 generator.
constexpr std::uint64_t splitMix(std::uint64_t& state) {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
    return bits ^ (bits >> 31U);
}

} // namespace ember
