#pragma once

#include <vector>

#include "core/fighter_kind.h"
#include "core/game.h"
#include "support/fake_host.h"

namespace ember::bench {

struct Bout {
    const FighterKind* player;
    const FighterKind* computer;
    int map;
};

/// Every fighter once on each side, over every arena. The base fighter is first.
std::vector<Bout> allBouts();

/// The whole game on the fake host, so that every run plays the same fights and the player's settings stay untouched.
class Brawl {
public:
    /// How long after the round intro `fight` takes to go through all of its moves.
    static constexpr int length = seconds(14);

    /// With no speaker of the caller's, the fake one serves.
    explicit Brawl(Speaker* speaker = nullptr);

    Game& game() { return game_; }
    void step();

    /// Gives the base fighter both of its layers, and makes the choices that the selection screen would.
    void choose(const Bout& bout);
    /// The mouse's button goes down and up over a point of the room.
    void click(Vec inRoom);
    /// Works the keys for the step that has this number since the intro. Neither side is let run out of health or of
    /// ki, so both use their specials far more often than in a real match.
    void fight(int stepNumber);
    void letGo();

private:
    void hold(Key key, bool down);

    testing::FakeHost fakes_;
    testing::RecordingAdverts adverts_;
    Game game_;
};

} // namespace ember::bench
