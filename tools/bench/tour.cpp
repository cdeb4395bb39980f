#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "app/cabinet.h"
#include "brawl.h"
#include "core/director.h"
#include "figures.h"
#include "frontend/picker.h"
#include "frontend/selection_screen.h"
#include "platform/sdl/pacer.h"

namespace ember::bench {
namespace {

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

/// Goes from the selection screen into one bout after another, and keeps the times.
class Tourist {
public:
    Tourist() { wait(seconds(1)); }

    void play(const Bout& bout) {
        select(bout);
        start();
        fight();
    }

    bool paced = true;
    std::vector<Milliseconds> fightFrames;
    int framesInexact = 0;
    int framesWaited = 0;
    std::vector<Milliseconds> loads;

private:
    void select(const Bout& bout) {
        game_.goTo(RoomId::Character_Select_LocalVS);
        wait(1);
        for (const Instance* tile : game_.room().all(objCharacters)) {
            if (static_cast<const SelectionTile*>(tile)->Character1 == bout.player) brawl_.click(tile->position());
        }
        wait(seconds(1) / 2);
        brawl_.click(game_.room().find(objCharacters)->position());
        wait(2);
        brawl_.choose(bout);
        wait(seconds(1) / 2);
    }

    /// The press comes just too late for a frame, which is the worst moment for it. The load ends once the fight's
    /// first frame, which paints all that it shows, has been presented.
    void start() {
        const auto press = Stopwatch::now();
        brawl_.click(game_.room().find(objStartMatch.kind)->position());
        for (int frame = 0; game_.room().id != RoomId::Fight_LocalVS; ++frame) {
            if (frame == seconds(1)) throw std::runtime_error("the start button began no fight");
            showFrame();
        }
        loads.emplace_back(Stopwatch::now() - press);
    }

    void fight() {
        while (directorOf(game_.room()).special == WorldMode::Intro) showFightFrame();
        for (int step = 0; step < Brawl::length; ++step) {
            brawl_.fight(step);
            showFightFrame();
        }
        brawl_.letGo();
        fighterOf(game_.room(), computerSide).hp = 0;
        for (int step = 0; step < seconds(2); ++step) showFightFrame();
    }

    void showFightFrame() {
        fightFrames.push_back(showFrame());
        if (cabinet_.desktop().picturesUnshown() > 0) ++framesInexact;
        if (cabinet_.desktop().frameWaited()) ++framesWaited;
    }

    void wait(int steps) {
        for (; steps > 0; --steps) showFrame();
    }

    /// Answers how long the frame took to compose.
    Milliseconds showFrame() {
        if (cabinet_.desktop().quitRequested()) throw std::runtime_error("stopped before the end");
        if (paced) cabinet_.desktop().awaitStep(nextStep_);
        const auto began = Stopwatch::now();
        nextStep_ = pacer_.stepBegan(began);
        cabinet_.desktop().compose([this](Canvas& canvas) {
            brawl_.step();
            game_.draw(canvas);
        });
        const auto composed = Stopwatch::now();
        cabinet_.desktop().present();
        return composed - began;
    }

    Cabinet cabinet_;
    Brawl brawl_{&cabinet_.desktop().host().speaker};
    Game& game_ = brawl_.game();
    sdl::Pacer::Time nextStep_ = Stopwatch::now();
    sdl::Pacer pacer_{nextStep_};
};

} // namespace

TourFigures tour() {
    std::cerr << "Playing thirteen fights in real time and again at full speed, which takes about six minutes.\n";
    // Every tour as the first run after a fresh install, when Mesa has none of the programs that its drivers build
    // for drawing in its disk cache: building one took up to 60 ms, in the middle of a frame.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    Tourist tourist;
    for (const Bout& bout : allBouts()) tourist.play(bout);
    std::vector<Milliseconds> frames = tourist.fightFrames;
    std::ranges::sort(frames);
    TourFigures figures{frames[frames.size() * 99 / 100], frames.back(), std::ranges::max(tourist.loads)};
    figures.framesInexact = tourist.framesInexact;
    figures.framesWaited = tourist.framesWaited;

    std::cerr << "The median fight frame took " << frames[frames.size() / 2].count() << " ms, of " << frames.size()
              << ".\n";
    std::cerr << "Peak memory after the first thirteen: " << peakMegabytes() << " MB.\n";
    tourist.paced = false;
    for (const Bout& bout : allBouts()) tourist.play(bout);
    figures.peakMegabytes = peakMegabytes();
    return figures;
}

} // namespace ember::bench
