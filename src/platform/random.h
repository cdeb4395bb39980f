#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "platform/host.h"
#include "platform/split_mix.h"

namespace ember {

/// The game's dice. Its draws are the same with every compiler, which the standard distributions do not promise.
class Random {
public:
    /// Stirs the clock into the state instead of replacing it, so that two reseeds within one tick of the clock still
    /// give independent draws.
    void reseed(const Clock& clock) { state_ = next() ^ clock.now(); }

    /// From 0 to `count` - 1, each as likely.
    std::size_t below(std::size_t count) { return next() % count; }

    template <class T>
    void shuffle(std::span<T> items) {
        for (std::size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[below(left)]);
    }

private:
    std::uint64_t next() { return splitMix(state_); }

    std::uint64_t state_ = 0;
};

} // namespace ember
