/*
 * Plays fights under a Foresight watcher and requires that its set of unforeseen things stays
 * empty, which means that a frame's expectation of the next one held. Input goes to the fight or
 * the watcher, but time is advanced through the watcher. Scripted moves cover player one, and a
 * free-running fight covers the computer.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/fight.h"

namespace ember::testing {
namespace {

TEST(Foresight, EachFrameExpectsWhatTheNextShowsOfTheFightersAndTheirShots) {
    const struct {
        const char* name;
        std::function<void(Fight&, Foresight&)> play;
    } cases[] = {
        {"a jump", [](Fight&, Foresight& watch) { watch.tap(Key::W), watch.step(seconds(2)); }},
        {"a walk and a stop",
         [](Fight& fight, Foresight& watch) {
             fight.hold(Key::D);
             watch.step(seconds(1) + 7);
             fight.release(Key::D);
             watch.step(seconds(1));
         }},
        {"a ki blast", [](Fight&, Foresight& watch) { watch.tap(Key::F), watch.step(seconds(1)); }},
        {"a charge",
         [](Fight& fight, Foresight& watch) {
             fight.hold(Key::Y);
             watch.step(seconds(2));
             fight.release(Key::Y);
             watch.step(seconds(1));
         }},
        {"every transformation",
         [](Fight& fight, Foresight& watch) {
             // Ki is refilled before each transformation, because one costs 100. The loop relies
             // on the form rising each time and would not end otherwise.
             while (fight.player().form < fight.player().formMax) {
                 fight.player().ki = 100;
                 watch.tap(Key::H);
                 watch.step(seconds(4));
             }
         }},
        {"each special",
         [](Fight& fight, Foresight& watch) {
             for (int choice = 0; choice < 5; ++choice) {
                 // Both slots get the same choice, so each special is played from Z and from X.
                 fight.global.special1 = fight.global.special2 = choice;
                 for (const Key key : {Key::Z, Key::X}) {
                     fight.player().ki = 100;
                     watch.tap(key);
                     watch.step(seconds(4));
                 }
             }
         }},
    };
    for (const auto& [name, play] : cases) {
        SCOPED_TRACE(name);
        Fight fight;
        fight.placeApart(300);
        Foresight watch(fight);
        play(fight, watch);
        EXPECT_EQ(watch.unforeseen, std::set<std::string>{});
    }
}

// With idleComputer off the computer picks its own moves, so thirty seconds bring up sequences
// that the scripted cases do not spell out.
TEST(Foresight, EachFrameExpectsWhatTheNextShowsOfAComputerThatFights) {
    Fight fight({.idleComputer = false});
    Foresight watch(fight);
    watch.step(seconds(30));
    EXPECT_EQ(watch.unforeseen, std::set<std::string>{});
}

} // namespace
} // namespace ember::testing
