#include "core/settings_file.h"

#include <array>

#include "platform/ini_file.h"

namespace ember {
namespace {

constexpr std::string_view section = "Caracter";
constexpr std::array settings{hairSetting, outfitSetting, special1Setting, special2Setting};
constexpr std::array reservedKeys{"Form1", "Form2", "Form3"};

} // namespace

void loadSettings(Game& game) {
    const bool firstRun = !game.host.storage.exists(settingsFile);
    IniFile file(game.host.storage, settingsFile);
    for (const auto& [key, value] : settings) game.global.*value = file.readReal(section, key, 0);
    if (!firstRun) return;

    for (const Setting& setting : settings) file.writeReal(section, setting.key, 0);
    for (const char* key : reservedKeys) file.writeReal(section, key, 0);
    file.close(IniFile::Into::NewFile); // Another run of the game may have made the file meanwhile, and changed it.
}

void stepSetting(Game& game, const Setting& setting, int change) {
    Real& value = game.global.*setting.value;
    value += change;
    // Whether the file exists is asked as it is written, since another run may make or remove it meanwhile.
    IniFile file(game.host.storage, settingsFile);
    file.writeReal(section, setting.key, value);
    file.close(IniFile::Into::ExistingFile); // If this fails, the choice still holds for the rest of the run.
}

} // namespace ember
