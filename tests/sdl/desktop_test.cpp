/*
 * Checks the timing of steps and the life of a Desktop: when it refuses to start, what ends its
 * run, and that it sleeps between frames. Pacer is tested on invented times, without waiting,
 * while the Desktop tests run real frames and end them by raising a signal.
 */
#include "platform/sdl/desktop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <filesystem>

#include "platform/sdl/pacer.h"
#include "sdl/unseen_window.h"

namespace ember::sdl {
namespace {

using namespace std::chrono_literals;

TEST(Pacer, KeepsThirtyStepsASecondThoughEveryStepBeginsLate) {
    Pacer::Time due;
    Pacer pacer(due);
    // Steps begin 0 to 11 ms late. Were the lateness carried over, it would add up to 1.65 s over
    // the 300 steps.
    for (int step = 0; step < 300; ++step) due = pacer.stepBegan(due + 1ms * (step % 12));
    // Rounded because a thirtieth of a second is no whole number of nanoseconds.
    EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(due.time_since_epoch()), 10s);
}

TEST(Pacer, DoesNotCatchUpAfterAStall) {
    // Even 30 ms, less than one period, moves the schedule, unlike the 11 ms above.
    for (const auto stall : {30ms, 100ms, 60'000ms}) {
        Pacer pacer({});
        const Pacer::Time late = pacer.stepBegan({}) + stall;
        EXPECT_EQ(pacer.stepBegan(late), late + Pacer::period);
    }
}

class Idler : public Artist, public Synthesiser {
public:
    Bitmap paint(const Sprite&, double, double, const Box&) const override { return {}; }
    Bitmap letter(std::string_view, const Font&, double) const override { return {}; }
    Samples render(const Sound&) const override { return {}; }
};

TEST(Desktop, RefusesToRunUnseenWithoutADisplay) {
    if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "a console with graphics is a display too";
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "XDG_RUNTIME_DIR"}) unsetenv(name);
    EXPECT_THROW(Window(), std::runtime_error);
}

TEST(Desktop, RunsUntilTheProcessIsToldToEnd) {
    useUnseenDrivers();
    setenv("XDG_DATA_HOME", "/dev/null", 1); // No folder can be made there.
    const Idler idler;
    for (const int signal : {SIGINT, SIGTERM}) {
        // SDL takes over these signals only where it finds their default handling, so this must
        // precede the Desktop.
        std::signal(signal, SIG_DFL);
        Desktop desktop(idler, idler, {}, {}, "Save.sav");
        EXPECT_FALSE(desktop.host().storage.write("Save.sav", "lost"));
        int frames = 0;
        desktop.run([&](Canvas&) {
            if (++frames == 3) std::raise(signal);
            // Polls after the signal in the same frame, so that a quit request taken in here must
            // still end the run.
            desktop.host().input.poll();
        });
        EXPECT_EQ(frames, 3);
    }
}

TEST(Desktop, SleepsBetweenStepsInsteadOfRacingOrSpinning) {
    useUnseenDrivers();
    const Idler idler;
    std::signal(SIGINT, SIG_DFL);
    Desktop desktop(idler, idler, {}, {}, "Save.sav");
    constexpr int steps = 16;
    const auto began = std::chrono::steady_clock::now();
    const std::clock_t cpuBefore = std::clock();
    int frames = 0;
    desktop.run([&](Canvas&) {
        if (++frames == steps) std::raise(SIGINT);
    });
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - began;
    const double cpu = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    EXPECT_GE(frames, steps); // The signal is seen as the next frame gathers the controls.
    // There are only frames - 1 waits between frames: 16 frames take at least 15 periods, half a
    // second.
    EXPECT_GE(wall, (frames - 1) * Pacer::period);
    // std::clock counts the processor time of the whole process, so a busy wait would bring it
    // close to the wall time.
    EXPECT_LT(cpu, wall.count() / 2);
}

} // namespace
} // namespace ember::sdl
