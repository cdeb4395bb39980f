/*
 * Registers the rooms outside the fights and prepares the game in the first of them, which shows
 * nothing of its own and moves on at once.
 */
#include "frontend/front_end.h"

#include "assets/arena.h"
#include "core/settings_file.h"
#include "frontend/advert_controller.h"
#include "frontend/credits.h"
#include "frontend/main_menu.h"
#include "frontend/pause_menu.h"
#include "frontend/selection_screen.h"

namespace ember {
namespace {

/// Runs again whenever the whole game is restarted.
void startUp(Room& room) {
    Game& game = gameOf(room);
    game.random.reseed(game.host.clock);
    // The globals are cleared before the settings load, as the reverse order would wipe what was
    // loaded. Clearing also empties the two map lists, so a restart does not fill them twice.
    game.global = {};
    loadSettings(game);
    for (int map = 0; map < arena::mapCount; ++map) {
        // Both lists are filled in map order, so one index, imapa, serves them both.
        game.global.mapas.push_back(&spriteNamed(arena::sceneryName(map)));
        game.global.miniMapas.push_back(&spriteNamed(arena::previewName(map)));
    }
    // The controller writes interID as it is created, so it must come after the globals are
    // cleared.
    game.lastingRoom().create<AdvertController>();
    game.goToNextRoom();
}

} // namespace

void addFrontEndRooms(Game& game) {
    game.addRoom({RoomId::Global_Variables, screen::size, startUp});
    game.addRoom(
        {RoomId::MainMenu, screen::size - Vec{0, screen::menuHeadroom}, startMainMenu, SpriteRef("MenuBackdrop")});
    // These rooms share one starter, which looks up its Selection by the room's id.
    for (const Selection& selection : selections) {
        game.addRoom({selection.room, screen::size, startSelectionScreen});
    }
    game.addRoom({RoomId::Credits, screen::size, startCredits, SpriteRef("CreditsBackdrop")});
    game.addRoom({RoomId::PauseMenu, screen::size, startPauseMenu, SpriteRef("PauseBackdrop")});
}

} // namespace ember
