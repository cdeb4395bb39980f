#pragma once

#include "support/headless_game.h"

namespace ember::soak {

/// A player with no plan and ten thumbs. The same seed does the same things.
class Monkey {
public:
    Monkey(testing::HeadlessGame& hands, std::uint64_t seed) : hands_(hands), state_(seed) {}

    std::size_t below(std::size_t count);

    /// Each does whatever the monkey feels like before one step.
    void fight();
    void browse();

private:
    bool oneIn(std::size_t odds) { return below(odds) == 0; }
    Vec somewhereInThePort();
    void toggleKey(Key key);
    void useAFinger();
    void useAPad();

    testing::HeadlessGame& hands_;
    std::uint64_t state_;
    std::size_t patience_ = 2 + below(12); ///< steps from one key to the next, on average
    std::array<bool, keyCount> held_{};
};

} // namespace ember::soak
