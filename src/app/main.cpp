/*
 * Builds the game on its desktop and runs it, one step and then one drawing per callback; a
 * standard exception ends the program with a line on standard error and a failure status.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/cabinet.h"
#include "app/emberfist.h"
#include "frontend/controls_card.h"

namespace ember {
namespace {

void play() {
    Cabinet cabinet;
    ControlsCard adverts;
    Game game(cabinet.desktop().host(), adverts);
    assembleEmberfist(game);
    cabinet.desktop().run([&game](Canvas& canvas) {
        game.step();
        game.draw(canvas);
    });
}

} // namespace
} // namespace ember

int main() {
    try {
        ember::play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "emberfist: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
