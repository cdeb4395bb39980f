/*
 * Maps game modes at compile time to a selection room and the fight room after it, and declares
 * the buttons and start routine of those screens.
 */
#pragma once

#include "frontend/button.h"

namespace ember {

/// A selection screen, and the fight that it leads to.
struct Selection {
    GameMode mode;
    RoomId room;
    RoomId fight;
};

// Too few rows still compile and leave value-initialised entries at the end.
inline constexpr std::array<Selection, gameModeCount> selections{{
    {GameMode::SingleMatch, RoomId::Character_Select_LocalVS, RoomId::Fight_LocalVS},
    {GameMode::Practice, RoomId::Character_Select_Practice, RoomId::Fight_Practice},
    {GameMode::Tournament, RoomId::Character_Select_Tournament, RoomId::Fight_Tournament},
}};

extern const ButtonKind objMapLeft, objMapRight, objMusicLeft, objMusicRight;
extern const ButtonKind objExit, objBack, objStartMatch;

void startSelectionScreen(Room& room);

} // namespace ember
