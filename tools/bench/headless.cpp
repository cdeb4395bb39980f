// The figures that need no window, which Google Benchmark times.

#include <benchmark/benchmark.h>

#include <iostream>

#include "art/studio.h"
#include "assets/catalogue.h"
#include "assets/fighter_sprites.h"
#include "brawl.h"
#include "core/director.h"
#include "figures.h"

// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): the library owns the benchmarks that it registers.
namespace ember::bench {
namespace {

/// That of a close-up at 1280 x 720, the larger of a fight's two.
constexpr double fightScale = portSize.x / 480;

class Timekeeper : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        const Run& run = runs.front();
        mean = std::chrono::duration<double>(run.cpu_accumulated_time / static_cast<double>(run.iterations));
    }

    Milliseconds mean{};
};

/// The processor time that one call of `work` takes.
template <class Work>
Milliseconds meanTimeOf(Work work) {
    benchmark::RegisterBenchmark("work", [&work](benchmark::State& state) {
        while (state.KeepRunning()) work();
    });
    Timekeeper timekeeper;
    benchmark::RunSpecifiedBenchmarks(&timekeeper);
    benchmark::ClearRegisteredBenchmarks();
    return timekeeper.mean;
}

/// Leaves out the round intro, in which nothing happens. Answers how many steps had a special's projectile in them.
int fightThrough(Brawl& brawl, const Bout& bout) {
    Game& game = brawl.game();
    brawl.choose(bout);
    game.goTo(RoomId::Fight_LocalVS);
    brawl.step();
    directorOf(game.room()).transparence = 1;
    int withSpecials = 0;
    for (int step = 0; step < Brawl::length; ++step) {
        brawl.fight(step);
        brawl.step();
        if (game.room().exists(playerSide.projectiles) || game.room().exists(computerSide.projectiles)) ++withSpecials;
    }
    return withSpecials;
}

/// The middle picture of each of a form's poses.
void paintEveryPose(const Artist& artist, std::string_view prefix) {
    for (const PoseSprite& pose : commonPoseSprites) {
        const Sprite& sprite = spriteNamed(std::string(prefix).append(pose.suffix));
        benchmark::DoNotOptimize(artist.paint(sprite, sprite.frames / 2.0, fightScale, sprite.extent));
    }
}

} // namespace

double stepsPerSecond() {
    const std::vector<Bout> bouts = allBouts();
    const double steps = static_cast<double>(bouts.size()) * Brawl::length;
    int withSpecials = 0;
    const Milliseconds time = meanTimeOf([&] {
        Brawl brawl;
        brawl.step();
        withSpecials = 0;
        for (const Bout& bout : bouts) withSpecials += fightThrough(brawl, bout);
    });
    std::cerr << "A special was in flight in " << withSpecials << " of " << steps << " steps.\n";
    return steps * (std::chrono::seconds(1) / time);
}

Milliseconds fighterPaintTime() {
    const art::Studio studio;
    std::pair<Milliseconds, std::string_view> slowest{};
    for (const std::string_view prefix : fighterPrefixes) {
        const Milliseconds time = meanTimeOf([&] { paintEveryPose(studio, prefix); }) / commonPoseSprites.size();
        slowest = std::max(slowest, {time, prefix});
    }
    std::cerr << "The slowest form to paint is " << slowest.second << ".\n";
    return slowest.first;
}

} // namespace ember::bench
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
