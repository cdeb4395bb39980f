#include "platform/sdl/desktop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "platform/sdl/pacer.h"
#include "sdl/unseen_window.h"

namespace ember::sdl {
namespace {

using namespace std::chrono_literals;

TEST(Pacer, KeepsThirtyStepsASecondThoughEveryStepBeginsLate) {
    Pacer::Time due;
    Pacer pacer(due);
    for (int step = 0; step < 300; ++step) due = pacer.stepBegan(due + 1ms * (step % 12));
    EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(due.time_since_epoch()), 10s);
}

TEST(Pacer, DoesNotCatchUpAfterAStall) {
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
        std::signal(signal, SIG_DFL);
        Desktop desktop(idler, idler, {}, {});
        EXPECT_FALSE(desktop.host().storage.write("Save.sav", "lost"));
        int frames = 0;
        desktop.run([&](Canvas&) {
            if (++frames == 3) std::raise(signal);
            desktop.host().input.poll();
        });
        EXPECT_EQ(frames, 3);
    }
}

} // namespace
} // namespace ember::sdl
