/*
 * Steps a headless game and checks the order and reach of its events, timers, room changes, view
 * and drawing, with separate checks of random seeds and of text and bars. Many tests place Probe
 * instances, which write the events they are asked about into one diary per test, and then compare
 * that diary with the expected order. A Probe can also run an action during an event, which is how
 * instances are made or destroyed in the middle of a phase. Tests follow a request such as goTo
 * with a step before they look at its result.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/headless_game.h"

namespace ember::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum PointerEvent::Phase;

constexpr Kind animal{"animal"};
constexpr Kind cat{"cat", &animal};
constexpr Kind dog{"dog", &animal};
constexpr RoomId first = RoomId::Global_Variables;
constexpr RoomId second = RoomId::MainMenu;

const Sprite tile{"tile", 2, {-10, -10, 10, 10}, {-10, -10, 10, 10}};

/// Writes each of its events into a shared diary, and then does whatever the test has asked of it for that event.
class Probe : public Instance {
public:
    Probe(Room& room, const Kind& kind, std::vector<std::string>& diary, Vec at)
        : Instance(room, kind, at), diary_(diary) {
        sprite = &tile;
        // Holds the animation still, so that no end event arrives unless a test sets a speed.
        frameSpeed = 0;
    }

    std::map<std::string, std::function<void()>> on;
    std::vector<const Kind*> obstacles;

protected:
    void onBeginStep() override { note("begin"); }
    void onTimer(TimerId /*timer*/) override { note("timer"); }
    void onPointerPress() override { note("press"); }
    void onPointerHold() override { note("hold"); }
    void onPointerRelease() override { note("release"); }
    void onStep() override { note("step"); }
    std::span<const Kind* const> collidesWith() const override { return obstacles; }
    void onCollision(Instance& /*other*/) override { note("collide"); }
    void onAnimationEnd() override { note("end"); }
    void onEndStep() override { note("last"); }

private:
    void note(const std::string& event) {
        if (!on.contains(event)) return;
        // Noted before the action runs, so the entry stands ahead of whatever the action causes.
        diary_.push_back(std::string(kind.name) + " " + event);
        if (on[event]) on[event]();
    }

    std::vector<std::string>& diary_;
};

class RuntimeTest : public ::testing::Test, public HeadlessGame {
protected:
    RuntimeTest() {
        for (const RoomId id : {first, second}) game.addRoom({id, {640, 480}, [this](Room&) { ++starts; }});
        // Enters the first room, so that tests can fill it at once; starts stands at 1 from here
        // on.
        step();
    }

    Probe& add(const Kind& kind, const std::vector<std::string>& events = {}, Vec at = {100, 100}) {
        auto& probe = room().create<Probe>(kind, diary, at);
        // Indexing the map creates an entry with an empty function, which is enough for note to
        // record the event without doing anything more.
        for (const std::string& event : events) probe.on[event];
        return probe;
    }

    std::vector<std::string> diary;
    int starts = 0;
};

TEST_F(RuntimeTest, EachPhaseReachesEveryInstanceBeforeTheNextBegins) {
    for (const Kind* kind : {&cat, &dog}) {
        Probe& probe = add(*kind, {"begin", "timer", "step", "collide", "end", "last"});
        probe.arm(TimerId(0), 1);
        // Matches through the parent kind: the cat and the dog stand on the same spot, and each is
        // an animal to the other.
        probe.obstacles = {&animal};
        probe.frameSpeed = 2;
    }
    step();
    EXPECT_THAT(diary, ElementsAre("cat begin", "dog begin", "cat timer", "dog timer", "cat step", "dog step",
                                   "cat collide", "dog collide", "cat end", "dog end", "cat last", "dog last"));
}

TEST_F(RuntimeTest, TimerFiresOnceAfterItsLatestArming) {
    Probe& probe = add(cat, {"timer"});
    probe.arm(TimerId(3), 2);
    step();
    // One step of the first arming is left. The new arming replaces it, so the next two steps stay
    // silent and the third fires.
    probe.arm(TimerId(3), 3);
    step(2);
    EXPECT_THAT(diary, IsEmpty());
    step(10);
    EXPECT_THAT(diary, ElementsAre("cat timer"));
}

TEST_F(RuntimeTest, InstanceMadeInAStepCollidesAtOnceAndStepsNextTime) {
    Probe& parent = add(cat);
    parent.on["step"] = [&] {
        for (int count = 0; count < 50; ++count) add(animal, {}, {500, 500}); // enough to move the room's lists
        add(dog, {"step", "collide"}).obstacles = {&cat};
        // Replaces the action for the second step, in which the cat destroys itself. The dog still
        // steps then, but has nothing left to collide with.
        parent.on["step"] = [&] { parent.destroy(); };
    };
    step();
    EXPECT_THAT(diary, ElementsAre("cat step", "dog collide"));
    diary.clear();
    step();
    EXPECT_THAT(diary, ElementsAre("cat step", "dog step"));
    // The 50 animals and the dog, whose kind descends from animal; the cat is gone.
    EXPECT_EQ(room().all(animal).size(), 51);
}

TEST_F(RuntimeTest, BothSidesOfAContactHearOfItThoughOneIsGone) {
    Probe& bullet = add(cat);
    bullet.obstacles = {&dog};
    bullet.on["collide"] = [&] {
        bullet.destroy();
        for (int count = 0; count < 50; ++count) add(dog, {}, {500, 500});
    };
    // Both dogs touch the bullet. The one it meets first still hears of the contact although the
    // bullet is destroyed by then, and the other hears nothing.
    for (int count = 0; count < 2; ++count) add(dog, {"collide"}).obstacles = {&cat};
    step();
    EXPECT_THAT(diary, ElementsAre("cat collide", "dog collide"));
}

TEST_F(RuntimeTest, AnyEventMayMakeInstancesAndEndOthersBeforeTheirTurn) {
    for (const std::string event : {"begin", "timer", "press", "hold", "release", "step", "collide", "end", "last"}) {
        SCOPED_TRACE(event);
        game.restartRoom();
        step();
        diary.clear();
        Probe& maker = add(cat, {event});
        Probe& next = add(cat, {event});
        add(dog);
        for (Probe* probe : {&maker, &next}) {
            probe->arm(TimerId(0), 1);
            probe->obstacles = {&dog};
            probe->frameSpeed = 2;
        }
        maker.on[event] = [&] {
            for (int count = 0; count < 50; ++count) add(animal, {}, {500, 500}); // enough to move the room's lists
            next.destroy();
            maker.destroy();
        };
        // Brings a press, a hold and a release over its steps, so this one call reaches every
        // event in the list.
        click({100, 100});
        // A single entry shows that next was ended before its own turn came.
        EXPECT_THAT(diary, ElementsAre("cat " + event));
        EXPECT_FALSE(room().exists(cat));
        EXPECT_EQ(room().all(animal).size(), 51);
    }
}

TEST_F(RuntimeTest, WithNoSpriteTheFrameRunsOnAndNothingIsDrawn) {
    Probe& probe = add(cat, {"end"});
    probe.sprite = nullptr;
    probe.frameSpeed = 1;
    step(5);
    EXPECT_EQ(probe.frame, 5);
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_THAT(draw().sprites, IsEmpty());
}

TEST_F(RuntimeTest, DrawsFromTheBackAndTheOlderOfEqualsInFront) {
    add(cat, {}, {1, 0});
    add(cat, {}, {2, 0}).depth = -1;
    add(cat, {}, {3, 0});
    // The tiny shortfall is taken as rounding, so picture 1 is drawn and not picture 0.
    add(cat, {}, {4, 0}).frame = 1 - 1e-9;
    std::vector<std::pair<double, int>> drawn;
    for (const auto& each : draw().sprites) drawn.emplace_back(each.transform.position.x, each.picture);
    EXPECT_THAT(drawn, ElementsAre(std::pair(4, 1), std::pair(3, 0), std::pair(1, 0), std::pair(2, 0)));
}

TEST_F(RuntimeTest, ViewFollowsButStaysInTheRoom) {
    Probe& probe = add(cat, {}, {300, 470});
    room().view = {{320, 180}, &probe};
    // Centred on the probe, the view would span 140 to 460 across and 380 to 560 down. The room
    // ends at 480, so the view moves up to start at 300.
    EXPECT_EQ(room().visibleArea(), (Box{140, 300, 460, 480}));
    probe.destroy();
    step();
    EXPECT_EQ(room().visibleArea(), (Box{0, 0, 320, 180}));
}

TEST_F(RuntimeTest, KeptRoomResumesWithItsTimersUntilItsMarkIsCleared) {
    add(cat, {"timer"}).arm(TimerId(0), 2);
    game.setKept(first, true);
    game.goToNextRoom();
    // More steps than the timer was armed for, so it must stand still while its room waits.
    step(5);
    EXPECT_EQ(room().id, second);
    game.goTo(first);
    step();
    EXPECT_THAT(diary, IsEmpty());
    step();
    EXPECT_THAT(diary, ElementsAre("cat timer"));

    game.goTo(second);
    step();
    // Clearing the mark gives up the waiting room, so the next visit starts without the cat.
    game.setKept(first, false);
    game.goTo(first);
    step();
    EXPECT_FALSE(room().exists(cat));
}

TEST_F(RuntimeTest, OnlyARestartOfTheGameEndsLastingInstancesAndWaitingRooms) {
    game.lastingRoom().create<Instance>(dog);
    add(cat);
    game.setKept(first, true);
    game.goTo(second);
    step();
    game.restartRoom();
    step();
    // One start of the first room, one of the second, and one more when the second is restarted.
    EXPECT_EQ(starts, 3);
    EXPECT_TRUE(game.lastingRoom().exists(dog));

    game.restartGame();
    step();
    EXPECT_EQ(room().id, first);
    EXPECT_FALSE(room().exists(cat) || game.lastingRoom().exists(dog));
}

TEST_F(RuntimeTest, PressMadeInOneRoomNeverActsInTheNext) {
    add(cat).on["press"] = [&] { game.goTo(second); };
    point(Down, {100, 100});
    step(2);
    // Lies under the pointer while the button pressed in the first room is still down. Neither the
    // rest of that hold nor its release may reach it.
    add(dog, {"press", "hold", "release"});
    step();
    point(Up, {100, 100});
    step(2);
    EXPECT_THAT(diary, ElementsAre("cat press"));

    click({100, 100});
    EXPECT_THAT(diary, ElementsAre("cat press", "dog press", "dog hold", "dog release"));
}

TEST(Random, ReseedsWithinOneTickDifferButRepeatUnderTheSameClock) {
    const auto draws = [](std::uint64_t now) {
        FakeClock clock;
        clock.nanoseconds = now;
        Random random;
        std::vector<std::size_t> results;
        for (int count = 0; count < 20; ++count) {
            // Nothing here moves the clock between reseeds, so the twenty seeds must differ by
            // something other than the time, and yet repeat from run to run.
            random.reseed(clock);
            results.push_back(random.below(1'000'000));
        }
        return results;
    };
    const auto results = draws(7);
    EXPECT_EQ(std::set(results.begin(), results.end()).size(), results.size());
    EXPECT_EQ(draws(7), results);
    EXPECT_NE(draws(8), results);
}

TEST(Pen, BreaksLinesAtTheMarkAndFillsABarFromItsFirstCorner) {
    RecordingCanvas canvas;
    TextStyle style;
    Pen pen(canvas, style);
    pen.text("one##two#", {5, 10});
    ASSERT_EQ(canvas.lines.size(), 2);
    EXPECT_EQ(canvas.lines[1].text, "two");
    // The empty line between the two marks is not drawn but still takes up its height, so "two"
    // stands two lines down.
    EXPECT_EQ(canvas.lines[1].corner, (Vec{5, 10 + 2 * defaultFont.lineHeight}));

    pen.healthBar({.from = {200, 0}, .to = {100, 8}, .low = {200, 0, 0}, .high = {0, 100, 0}}, 25);
    // A quarter of the 100 wide bar, measured leftwards from the first corner at 200. The colour
    // is mixed in the same proportion: 200 * 0.75 = 150 red and 100 * 0.25 = 25 green.
    EXPECT_EQ(canvas.boxes.back().box, (Box{175, 0, 200, 8}));
    EXPECT_EQ(canvas.boxes.back().tint.blend, (Color{150, 25, 0}));
}

} // namespace
} // namespace ember::testing
