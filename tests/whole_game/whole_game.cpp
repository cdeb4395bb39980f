/*
 * Plays the game through its menus, finding each button or tile in the current room and clicking
 * where it stands, so a helper must be called on the screen that holds what it clicks.
 */
#include "whole_game/whole_game.h"

#include <stdexcept>

#include "app/emberfist.h"
#include "frontend/main_menu.h"
#include "frontend/picker.h"

namespace ember::testing {

WholeGame::WholeGame(const Launch& launch) : HeadlessGame(launch.controlsCard ? &card : nullptr) {
    // Storage and clock are set before the game is assembled and takes its first step, so whatever
    // these read is already the launch's.
    if (launch.settings) storage.files["Save.sav"] = *launch.settings;
    clock.nanoseconds = launch.time;
    assembleEmberfist(game);
    step();
}

Vec WholeGame::placeOf(const ButtonKind& button) const {
    const Instance* found = room().find(button.kind);
    if (found == nullptr) throw std::logic_error("this screen has no " + std::string(button.kind.name));
    return found->position();
}

const SelectionTile& WholeGame::tileOf(const FighterKind& fighter) const {
    const SelectionTile* tile = ember::tileOf(room(), &fighter);
    if (tile == nullptr) throw std::logic_error("this screen has no tile for " + std::string(fighter.kind.name));
    return *tile;
}

void WholeGame::press(const ButtonKind& button) {
    click(placeOf(button));
    if (game.leavingRoom()) step();
}

void WholeGame::pick(const FighterKind& fighter) {
    // Looked up before the wait, so a missing fighter throws at once rather than after the steps.
    const Vec tile = tileOf(fighter).position();
    stepUntil([this] { return pickerOf(room()).canSelect; });
    click(tile);
}

void WholeGame::open(GameMode mode) {
    // Indexed by the mode's value, so the order must follow `GameMode`'s.
    constexpr std::array<const ButtonKind*, gameModeCount> buttons{&objSimpleMatch, &objPractice, &objTournament};
    press(*buttons.at(static_cast<std::size_t>(mode)));
}

void WholeGame::startFight(const FighterKind& playerKind, const FighterKind& computerKind) {
    pick(playerKind);
    // A tournament needs one pick only: no opponent is chosen and no start button pressed.
    if (roomId() != RoomId::Character_Select_Tournament) {
        pick(computerKind);
        press(objStartMatch);
    }
    // After a quit from the pause menu, the next fight starts over once.
    stepUntil([this] { return !game.leavingRoom(); });
}

} // namespace ember::testing
