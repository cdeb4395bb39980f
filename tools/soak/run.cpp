/*
 * Plays a seed twice from scratch and compares the watchdog's digests. The seed decides between a
 * fight and a spell of clicking through the screens. Either way the monkey's input goes in before
 * a step and the watchdog inspects the game after it, until the time is up or the fight is left.
 */
#include "run.h"

#include <stdexcept>

#include "frontend/pause_menu.h"
#include "monkey.h"
#include "opponents/opponents.h"
#include "roster/roster.h"
#include "watchdog.h"
#include "whole_game/whole_game.h"

namespace ember::soak {
namespace {

class Run {
public:
    explicit Run(std::uint64_t seed) : seed_(seed), hands_({.time = seed}), monkey_(hands_, seed) {}

    std::uint64_t play() {
        try {
            if (isFight(seed_)) {
                fight();
            } else {
                browse();
            }
        } catch (const std::exception& error) {
            throw std::runtime_error("step " + std::to_string(steps_) + ": " + error.what());
        }
        return watchdog_.digest();
    }

private:
    void step() {
        // Counted first, so that an error names the step it happened in, from 1 on.
        ++steps_;
        hands_.step();
        watchdog_.inspect(game_);
    }

    void browse() {
        while (steps_ < seconds(200)) {
            monkey_.browse();
            step();
        }
    }

    /// Every pairing meets in a single match in the first round of seeds, and now and then in the other modes later.
    const Selection& pickMode() {
        // The first round draws nothing here. Later, about three seeds in four get the first mode
        // too, and the rest may still draw it.
        return selections[seed_ < seedsPerRound || monkey_.below(4) != 0 ? 0 : monkey_.below(selections.size())];
    }

    void enterFight(const Selection& mode) {
        game_.goTo(mode.room);
        step();
        Globals& global = game_.global;
        // Holds for fight seeds only, since the unsigned subtraction would wrap for the others.
        // With 13 opponents, seed 50 gives pairing 39, which is player fighter 3 against opponent
        // 0.
        const std::size_t pairing = seed_ % seedsPerRound - browsingRuns;
        const auto opponents = tournamentOpponents();
        global.player1Character = playerFighters().at(pairing / opponents.size());
        global.player2Character = opponents[pairing % opponents.size()];
        for (Real* setting : {&global.hairNumber, &global.ropaNumber, &global.special1, &global.special2}) {
            *setting = double(monkey_.below(7)) - 1;
        }
        game_.goTo(mode.fight);
        step();
    }

    /// To the end of the match or of the tournament run. Practice has none, and is given two minutes.
    void fight() {
        const Selection& mode = pickMode();
        enterFight(mode);
        while (game_.room().id == mode.fight || game_.room().id == RoomId::PauseMenu) {
            if (mode.fight == RoomId::Fight_Practice && steps_ > seconds(120)) return;
            if (steps_ > seconds(3600)) throw std::runtime_error("the fight never ends");
            if (const Instance* resume = game_.room().find(objResume.kind)) {
                hands_.send(FocusLostEvent{});
                hands_.point(PointerEvent::Phase::Down, resume->position());
                step();
            } else if (!game_.leavingRoom()) {
                monkey_.fight();
            }
            step();
        }
    }

    std::uint64_t seed_;
    testing::WholeGame hands_;
    // Must stay below `hands_`, from which it is initialised.
    Game& game_ = hands_.game;
    Monkey monkey_;
    Watchdog watchdog_;
    int steps_ = 0;
};

} // namespace

void playSeed(std::uint64_t seed) {
    // This run is destroyed before the second starts, and both are given nothing but the seed.
    const std::uint64_t first = Run(seed).play();
    if (Run(seed).play() != first) throw std::runtime_error("two runs differ");
}

} // namespace ember::soak
