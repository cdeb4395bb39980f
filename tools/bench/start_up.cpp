/*
 * Times the start of the game across two processes: the parent launches the program and waits for
 * one byte on a pipe, and the child writes that byte once the main menu is presented.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/cabinet.h"
#include "app/emberfist.h"
#include "figures.h"
#include "frontend/controls_card.h"

namespace ember::bench {
namespace {

Milliseconds timeOneLaunch(const std::string& command) {
    const auto launch = Stopwatch::now();
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    if (!output || std::fgetc(output.get()) == EOF) throw std::runtime_error("the game showed no main menu");
    // The time is taken before `pclose` waits for the child to exit, so shutting down isn't
    // counted and launches never overlap.
    return Stopwatch::now() - launch;
}

} // namespace

Milliseconds startUpTime(const char* program) {
    std::array<Milliseconds, 7> times{};
    std::ranges::generate(times,
                          [&] { return timeOneLaunch("exec '" + std::string(program) + "' " + firstFrameOption); });
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void showFirstFrame() {
    Cabinet cabinet;
    ControlsCard adverts;
    Game game(cabinet.desktop().host(), adverts);
    assembleEmberfist(game);
    cabinet.desktop().compose([&game](Canvas& canvas) {
        game.step();
        game.draw(canvas);
    });
    cabinet.desktop().present();
    // In any other room nothing is written, so the parent reads the end of the output and throws.
    if (game.room().id == RoomId::MainMenu) std::cout << '\n' << std::flush;
}

} // namespace ember::bench
