// Every frame of a fight shows exactly what its step draws, however far behind the painters are: specials,
// transformations and the wide view that follows them, in a real window, against the same frame drawn with every
// picture painted first.

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <thread>

#include "art/studio.h"
#include "core/director.h"
#include "platform/sdl/pixels.h"
#include "platform/sdl/window_canvas.h"
#include "roster/every_form.h"
#include "window/virtual_display.h"

namespace ember::testing {
namespace {

/// Paints as the studio does, but only after a wait, so that painting ahead never keeps up.
class SlowArtist : public Artist {
public:
    explicit SlowArtist(const Artist& artist) : artist_(artist) {}

    Bitmap paint(const Sprite& sprite, double frame, double scale, const Box& part) const override {
        std::this_thread::sleep_for(delay);
        return artist_.paint(sprite, frame, scale, part);
    }
    Bitmap letter(std::string_view line, const Font& font, double scale) const override {
        std::this_thread::sleep_for(delay);
        return artist_.letter(line, font, scale);
    }

    static constexpr auto delay = std::chrono::milliseconds(20);

private:
    const Artist& artist_;
};

/// Two canvases in one window: one whose painters are slowed, and one that draws each frame a second time, once the
/// first has had every picture painted.
class ExactFrames : public ::testing::Test {
protected:
    ExactFrames() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_RENDER_DRIVER"}) unsetenv(name);
    }

    /// Draws the trial's step on both canvases, and answers whether the two pictures agree pixel for pixel. The first
    /// to differ is left as two files.
    bool drawsAlike(Runtime& game, const std::string& name) {
        const auto slowFrame = frameOf(slow, game);
        frameOf(settled, game);
        const auto settledFrame = frameOf(settled, game);
        ++framesCompared;
        if (slowFrame == settledFrame) return true;
        if (!failureKept) {
            failureKept = true;
            writeShot(slowFrame, name + "-slow.png");
            writeShot(settledFrame, name + "-settled.png");
        }
        return false;
    }

    int framesCompared = 0;

private:
    std::vector<std::uint32_t> frameOf(sdl::WindowCanvas& canvas, Runtime& game) {
        canvas.begin();
        game.draw(canvas);
        canvas.finish();
        std::vector<std::uint32_t> pixels(std::size_t{Shot::width} * Shot::height);
        SDL_RenderReadPixels(window.renderer(), nullptr, sdl::pixelFormat, pixels.data(),
                             Shot::width * sdl::bytesPerPixel);
        SDL_RenderPresent(window.renderer());
        return pixels;
    }

    void writeShot(const std::vector<std::uint32_t>& pixels, const std::string& file) const {
        Shot shot;
        for (std::size_t place = 0; place < pixels.size(); ++place) shot.pixels[place] = pixels[place] & 0xffffff;
        writePng(shot, failurePicture(startedIn, file));
    }

#ifdef __SANITIZE_ADDRESS__
    // The OpenGL driver leaks, and is unloaded before a suppression could name it.
    __lsan::ScopedDisabler pardon;
#endif
    const std::filesystem::path startedIn = std::filesystem::absolute(std::filesystem::current_path());
    VirtualDisplay display;
    art::Studio studio;
    SlowArtist slowStudio{studio};
    sdl::Window window;
    sdl::WindowCanvas slow{window, slowStudio};
    sdl::WindowCanvas settled{window, studio};
    bool failureKept = false;
};

/// One fighter's two specials and its transformation, each a test entry of its own so that they run side by side.
class ExactFramesOf : public ExactFrames, public ::testing::WithParamInterface<TrialPlan> {};

TEST_P(ExactFramesOf, SpecialsTransformationsAndTheirReturnToTheWideViewShowEveryPictureAsItsStepDrawsIt) {
    const TrialPlan& plan = GetParam();
    for (const int which : {1, 2, 3}) {
        MoveTrial trial(plan);
        const MoveSlots& moves = trial.fighter().moves;
        const Special special = which == 1 ? Special::One : Special::Two;
        const State* move =
            which < 3 ? moves.special(plan.fighter == &objBase ? 0 : plan.form, special) : moves.transform;
        if (move == nullptr) continue;
        const std::string name = nameOf(plan) + ", move " + std::to_string(which);
        SCOPED_TRACE(name);
        int wrong = 0;
        const auto watch = [&] { wrong += drawsAlike(trial.game, "exact-frames") ? 0 : 1; };
        trial.run(*move, watch);
        // And the wide view's first frames after it.
        for (int step = 0; step < 4; ++step) {
            trial.step();
            watch();
        }
        EXPECT_EQ(trial.mode(), WorldMode::Fight);
        EXPECT_EQ(wrong, 0) << "frames that showed other pictures than their step drew";
    }
    // More than a quarter of 200 for each of the four, so that a move that ends at once cannot pass unseen.
    EXPECT_GT(framesCompared, 50);
}

INSTANTIATE_TEST_SUITE_P(Fighters, ExactFramesOf,
                         ::testing::Values(TrialPlan{.fighter = &objBase, .distance = 150},
                                           TrialPlan{.fighter = &objIARogue, .distance = -300},
                                           TrialPlan{.fighter = &objBoss5, .distance = 150},
                                           TrialPlan{.fighter = &objIAFinalBoss, .form = 1, .distance = -150}),
                         [](const ::testing::TestParamInfo<TrialPlan>& info) {
                             const std::string_view kind = info.param.fighter->kind.name;
                             const std::string form =
                                 info.param.form > 0 ? "Form" + std::to_string(info.param.form) : "";
                             return std::string(kind.substr(kind.starts_with("obj") ? 3 : 0)) + form;
                         });

} // namespace
} // namespace ember::testing
