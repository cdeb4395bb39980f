/*
 * Leaves the pause in one of two ways. Resuming clears Rpersistent, takes up the music and returns
 * to room_behind_pause2, or to the main menu if that is empty. Quitting silences all sound and
 * shows an advert on the way to the menu.
 */
#include "frontend/pause_menu.h"

#include "assets/sounds.h"

namespace ember {
namespace {

void resumeFight(Game& game) {
    game.global.Rpersistent = false;
    game.host.speaker.resume(music2);
    game.goTo(game.global.room_behind_pause2.value_or(RoomId::MainMenu));
}

/// `Rpersistent` stays set, which has the next fight start afresh.
void quitFight(Game& game) {
    game.host.speaker.stopAll();
    game.showAdvert();
    game.goTo(RoomId::MainMenu);
}

} // namespace

const ButtonKind objResume{.kind = {"objResume"}, .sprite = "sprResume", .act = resumeFight};
const ButtonKind objPauseExit{.kind = {"objPauseExit"}, .sprite = "sprPauseExit", .act = quitFight};

void startPauseMenu(Room& room) {
    room.create<Button>(objResume, Vec{190, 438});
    room.create<Button>(objPauseExit, Vec{450, 438});
}

} // namespace ember
