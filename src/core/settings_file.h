#pragma once

#include <string_view>

#include "core/game.h"

namespace ember {

/// The file that keeps the base fighter's customisation from run to run.
inline constexpr const char* settingsFile = "Save.sav";

/// One of the player's choices: its key in the file, and the global that holds it.
struct Setting {
    std::string_view key;
    Real Globals::*value;
};

inline constexpr Setting hairSetting{"Hair", &Globals::hairNumber};
inline constexpr Setting outfitSetting{"Ropa", &Globals::ropaNumber};
inline constexpr Setting special1Setting{"Special1", &Globals::special1};
inline constexpr Setting special2Setting{"Special2", &Globals::special2};

/// Reads every setting as it stands, in range or not. Where there is no file, makes one full of zeros.
void loadSettings(Game& game);

/// Adds `change` to the setting, and stores it if the file exists. A missing file is not made.
void stepSetting(Game& game, const Setting& setting, int change);

} // namespace ember
