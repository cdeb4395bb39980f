#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/emberfist.h"
#include "art/studio.h"
#include "assets/catalogue.h"
#include "assets/sounds.h"
#include "frontend/controls_card.h"
#include "platform/sdl/desktop.h"
#include "sound/workshop.h"

namespace ember {
namespace {

void play() {
    const art::Studio studio;
    const sound::Workshop workshop;
    const Sprite& icon = spriteNamed("WindowIcon");
    sdl::Desktop desktop(studio, workshop, allSounds(), studio.paint(icon, 0, 2, icon.extent));

    ControlsCard adverts;
    Game game(desktop.host(), adverts);
    assembleEmberfist(game);
    desktop.run([&game](Canvas& canvas) {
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
