// Prints the game's figures, one `name value` line each. Remarks go to the standard error.
//     bench [start|tour|steps|paint]

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <iomanip>
#include <iostream>
#include <string_view>

#include "figures.h"

namespace ember::bench {
namespace {

void print(std::string_view name, double value, int decimals = 0) {
    // Flushed at once, so that figures already measured stay printed if a later one throws.
    std::cout << name << ' ' << std::fixed << std::setprecision(decimals) << value << '\n' << std::flush;
}

void printTour() {
    const TourFigures figures = tour();
    print("frame_p99_ms", figures.frameP99.count(), 2);
    print("frame_max_ms", figures.frameMax.count(), 2);
    print("fight_load_ms", figures.fightLoad.count());
    print("peak_memory_mb", figures.peakMegabytes);
    print("frames_inexact", figures.framesInexact);
    print("frames_waited", figures.framesWaited);
}

constexpr std::array<std::string_view, 4> groups{"start", "tour", "steps", "paint"};

/// All of them, if `only` is empty.
void printFigures(const char* program, std::string_view only) {
    const auto wanted = [only](std::string_view group) { return only.empty() || only == group; };
    if (wanted("start")) print("startup_ms", startUpTime(program).count());
    // The peak memory that the tour reports is this process's own. The start-up runs before it are
    // child processes and don't count towards it, but the steps and the painting run in this
    // process, so they must stay after the tour.
    if (wanted("tour")) printTour();
    if (wanted("steps")) print("steps_per_second", stepsPerSecond());
    if (wanted("paint")) print("fighter_paint_ms", fighterPaintTime().count(), 2);
}

} // namespace
} // namespace ember::bench

int main(int argc, char** argv) {
    using namespace ember::bench;
    try {
        const std::string_view argument = argc > 1 ? argv[1] : "";
        // `startUpTime` launches this same program with the option. It has to be caught here,
        // since it isn't one of the groups and would otherwise end in the usage message.
        if (argument == firstFrameOption) {
            showFirstFrame();
        } else if (argc == 1 || (argc == 2 && std::ranges::count(groups, argument) == 1)) {
            // `argument` is empty here only when none was given; an explicit empty one matches no
            // group and gets the usage message.
            printFigures(argv[0], argument);
        } else {
            std::cerr << "usage: bench [start|tour|steps|paint]\n";
            return 2;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
