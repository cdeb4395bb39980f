#pragma once

#include <map>
#include <set>
#include <string>

#include "core/director.h"
#include "core/fight_rooms.h"
#include "support/headless_game.h"

namespace ember::testing {

struct FightPlan {
    const FighterKind* player = &objBase;
    const FighterKind* computer = &objIABase;
    RoomId room = RoomId::Fight_LocalVS;
    bool idleComputer = true; ///< it reels and recovers, but never decides on a move
    bool skipIntro = true;    ///< and lets both fighters land
    std::vector<LayerMaker> layers;
};

/// A real fight room in a game whose other rooms are empty.
class Fight : public HeadlessGame {
public:
    explicit Fight(const FightPlan& plan = {});

    Fighter& player() const { return fighterOf(room(), playerSide); }
    Fighter& computer() const { return fighterOf(room(), computerSide); }
    WorldMode mode() const { return directorOf(room()).special; }
    int count(const Kind& kind) const { return static_cast<int>(room().all(kind).size()); }

    /// Stands both fighters on the floor, and runs a step in which they turn to each other.
    void place(double playerX, double computerX);
    /// The same, about the arena's middle, `distance` apart; player one is on the right if that is negative.
    void placeApart(double distance) { place(900 - distance / 2, 900 + distance / 2); }

    bool stepUntilIn(const Fighter& fighter, const State& state, int limit = seconds(20)) {
        return stepUntil([&] { return fighter.isIn(state); }, limit);
    }
};

/// Plays on, drawing a frame a step, and names each picture that showed although the frame before neither drew its
/// sprite nor expected it, nor did any frame of the last second show it: one that the painters would begin only once
/// a frame wants it.
class Foresight {
public:
    explicit Foresight(Fight& fight) : fight_(fight), last_(fight.draw()) {}

    void step(int count = 1);
    /// Draws the frame of the step just run, and compares it with the last.
    void look();
    /// As `Fight::tap`, but drawing the step of the press.
    void tap(Key key);

    std::set<std::string> unforeseen;

private:
    Fight& fight_;
    RecordingCanvas last_;
    std::map<std::pair<const Sprite*, int>, int> lastShown_; ///< the step
    int steps_ = 0;
};

} // namespace ember::testing
