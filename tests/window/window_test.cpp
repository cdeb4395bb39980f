// The real executable in a real window. A headless twin of the game is given the same clicks and keys, and at each
// point the screen must come to show what the twin's frame paints. So no picture or layout is written down here.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <thread>

#include "app/emberfist.h"
#include "art/studio.h"
#include "core/base_fighter/base_fighter.h"
#include "frontend/controls_card.h"
#include "frontend/customisation.h"
#include "frontend/main_menu.h"
#include "frontend/pause_menu.h"
#include "frontend/selection_screen.h"
#include "frontend/selection_tiles.h"
#include "platform/folder_storage.h"
#include "platform/viewport.h"
#include "support/headless_game.h"
#include "window/virtual_display.h"

namespace ember::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ContainsRegex;
using ::testing::MatchesRegex;
using ::testing::Optional;

constexpr Box wholePort = Box::sized({}, portSize);
constexpr Box playersBars{0, 0, 400, 80};

/// The test build's, unless EMBERFIST_PROGRAM names another, such as a release build's.
std::string programUnderTest() {
    const char* other = getenv("EMBERFIST_PROGRAM");
    return other != nullptr ? other : EMBERFIST_PROGRAM;
}

/// How the program is told where to keep its files: by XDG_DATA_HOME, which is the scratch folder, empty or relative,
/// or by a HOME that is the scratch folder, or not at all.
enum class DataHome { Full, Empty, Relative, Unset };

/// Keeps the game away from the player's own settings, speaker and desktop. It runs in the scratch folder.
class Program : public ::testing::Test {
protected:
    explicit Program(DataHome dataHome = DataHome::Full) : dataHome_(dataHome) {
        if (mkdtemp(scratch.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
        setenv("XDG_CACHE_HOME", scratch.c_str(), 1);
        const std::map<DataHome, const char*> named{{DataHome::Full, scratch.c_str()},
                                                    {DataHome::Empty, ""},
                                                    {DataHome::Relative, "share"},
                                                    {DataHome::Unset, nullptr}};
        setOrUnset("XDG_DATA_HOME", named.at(dataHome));
        setOrUnset("HOME", dataHome == DataHome::Unset ? nullptr : scratch.c_str());
        fs::current_path(scratch);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("LSAN_OPTIONS", "detect_leaks=0", 1); // The desktop's own libraries leave a few blocks behind.
        for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) unsetenv(name);
    }
    ~Program() override {
        fs::current_path(startedIn);
        setOrUnset("HOME", home_ ? home_->c_str() : nullptr);
        fs::remove_all(scratch);
    }

    /// Where the game keeps its files, as the XDG rules place them.
    fs::path gamesFolder() const {
        return fs::path(scratch) / (dataHome_ == DataHome::Full ? "" : ".local/share") / "Emberfist";
    }
    std::optional<std::string> settings() const { return FolderStorage(gamesFolder()).read("Save.sav"); }

    const fs::path startedIn = fs::absolute(fs::current_path());
    std::string scratch = fs::temp_directory_path() / "emberfist-XXXXXX";

private:
    static void setOrUnset(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    DataHome dataHome_;
    std::optional<std::string> home_ =
        std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
};

class RealWindow : public Program {
protected:
    explicit RealWindow(DataHome dataHome = DataHome::Full, Vec screen = portSize)
        : Program(dataHome), display(screen) {
        assembleEmberfist(twin.game);
        twin.step();
    }

    /// Lets the twin run on, does `act` in the window, and waits until `area` shows what the twin does. With
    /// `insist` it acts again after every look. Throws if the screen never agrees, leaving both pictures as files.
    void see(const std::string& name, int steps, const std::function<void()>& act, const Box& area = wholePort,
             bool insist = false) {
        twin.step(steps);
        const Shot before = std::exchange(expected, paintFrame(twin.game, studio));
        const auto changed = differences(expected, before, area);
        if (changed.size() < 500) throw std::logic_error(name + " looks too much like the screen before it");

        Shot seen;
        bool agrees = false;
        act();
        eventually([&] {
            seen = display.capture();
            agrees = closeEnough(differences(expected, seen, area), changed, area);
            if (!agrees && insist) act();
            return agrees || !game.running();
        });
        if (agrees) return;
        const std::string pictures = failurePicture(startedIn, name); // not in the scratch folder, which is removed
        writePng(expected, pictures + "-expected.png");
        writePng(seen, pictures + "-seen.png");
        throw std::runtime_error("never saw " + pictures + "-expected.png\n" + game.output());
    }

    /// Embers and breathing fighters are never quite in step with the twin's. But nearly all of the area must be right,
    /// and so must most of what was to change.
    static bool closeEnough(const std::vector<std::size_t>& wrong, const std::vector<std::size_t>& changed,
                            const Box& area) {
        const auto unchanged =
            std::ranges::count_if(wrong, [&](std::size_t place) { return std::ranges::binary_search(changed, place); });
        return double(wrong.size()) < 0.04 * area.width() * area.height() &&
               double(unchanged) < 0.3 * double(changed.size());
    }

    // Each of these acts on the twin at once, and answers with the same act for the window.

    std::function<void()> click(const Instance& target) {
        const Vec at = toPort(target.position(), twin.room().visibleArea());
        twin.click(target.position());
        return [this, at] {
            const Vec on = at * windowScale;
            xdotool({"mousemove", std::to_string(int(on.x)), std::to_string(int(on.y)), "click", "1"});
        };
    }
    std::function<void()> click(const ButtonKind& button) { return click(*twin.room().find(button.kind)); }

    std::function<void()> hold(Key key, const std::string& name) {
        twin.hold(key);
        return [name] { xdotool({"keydown", name}); };
    }

    void release(Key key, const std::string& name) {
        twin.release(key);
        xdotool({"keyup", name});
    }

    Box areaOf(const ButtonKind& button) const {
        const Box visible = twin.room().visibleArea();
        const Box shape = twin.room().find(button.kind)->shape().bounds();
        return Box::around(toPort(shape.centre(), visible), shape.size() * (portSize.x / visible.width()));
    }

    const Instance& tileOf(const FighterKind& fighter) const {
        const auto tiles = twin.room().all(objCharacters);
        return **std::ranges::find(tiles, &fighter,
                                   [](Instance* tile) { return static_cast<SelectionTile*>(tile)->Character1; });
    }

    const art::Studio studio;
    ControlsCard card;
    HeadlessGame twin{&card};
    Shot expected;
    VirtualDisplay display;
    Process game{{programUnderTest()}};
    double windowScale = 1; ///< the window's pixels to the port's
};

TEST_F(RealWindow, GoesFromTheMenuThroughAFightAndBackAndClosesCleanly) {
    see("menu", 1, [] {});
    EXPECT_THAT(settings(), Optional(ContainsRegex("Hair *= *\"?0")));
    display.focusWindow();

    // In practice the computer stands idle, so the fight goes the same way however late the keys come.
    see("selection", seconds(1), click(objPractice));
    see("first-pick", seconds(1), click(tileOf(objBase)));
    // For a moment after the first pick, which nothing on the screen tells, a second is ignored.
    const auto pickRival = click(*twin.room().find(objCharacters));
    twin.step(seconds(1));
    see("start-button", 0, pickRival, areaOf(objStartMatch), true);
    see("fight", seconds(6), click(objStartMatch));

    see("walked-to-the-wall", seconds(2), hold(Key::A, "a"));
    release(Key::A, "a");
    see("full-ki", seconds(8), hold(Key::Y, "y"), playersBars);
    release(Key::Y, "y");
    xdotool({"key", "o"});
    EXPECT_TRUE(eventually([this] { return ::testing::Value(settings(), Optional(ContainsRegex("Hair *= *\"?1"))); }));
    twin.tap(Key::O);

    see("pause", seconds(1), hold(Key::Escape, "Escape"));
    release(Key::Escape, "Escape");
    see("advert", seconds(1), click(objPauseExit));
    see("menu-again", seconds(3), [] {});

    display.closeWindow();
    EXPECT_EQ(game.exitCode(), EXIT_SUCCESS) << game.output();
}

class PlacedDataFolder : public RealWindow, public ::testing::WithParamInterface<DataHome> {
protected:
    PlacedDataFolder() : RealWindow(GetParam()) {}
};

TEST_P(PlacedDataFolder, TakesTheSettingsFileAndTheirLastChange) {
    see("menu", 1, [] {});
    EXPECT_THAT(settings(), Optional(ContainsRegex("Hair *= *\"?0")));
    see("next-hair", 1, click(objHairPlus)); // It is written as it shows.
    display.closeWindow();
    EXPECT_EQ(game.exitCode(), EXIT_SUCCESS) << game.output();
    EXPECT_THAT(settings(), Optional(ContainsRegex("Hair *= *\"?1")));
    EXPECT_FALSE(fs::exists(fs::path(scratch) / "share"));
}

std::string nameOf(const ::testing::TestParamInfo<DataHome>& info) {
    const std::map<DataHome, std::string> names{
        {DataHome::Full, "Full"}, {DataHome::Empty, "Empty"}, {DataHome::Relative, "Relative"}};
    return names.at(info.param);
}

INSTANTIATE_TEST_SUITE_P(XdgDataHome, PlacedDataFolder,
                         ::testing::Values(DataHome::Full, DataHome::Empty, DataHome::Relative), nameOf);

class WithoutADataFolder : public RealWindow {
protected:
    WithoutADataFolder() : RealWindow(DataHome::Unset) {}
};

TEST_F(WithoutADataFolder, SaysSoInOneLineAndPlaysOnSavingNothing) {
    see("menu", 1, [] {});
    see("next-hair", 1, click(objHairPlus));
    display.closeWindow();
    EXPECT_EQ(game.exitCode(), EXIT_SUCCESS);
    EXPECT_THAT(game.output(), MatchesRegex("emberfist: settings will not be saved[^\n]*\n"));
    const auto saved = [](const fs::directory_entry& file) { return file.path().filename() == "Save.sav"; };
    EXPECT_FALSE(std::ranges::any_of(fs::recursive_directory_iterator(scratch), saved));
}

/// The sanitizers' allocator holds freed blocks back for a while to catch late uses; this game's child lets them go,
/// as the system's allocator would.
class FreedMemoryGoesBack {
protected:
    FreedMemoryGoesBack() { setenv("ASAN_OPTIONS", "quarantine_size_mb=0", 1); }
    ~FreedMemoryGoesBack() {
        if (before_) {
            setenv("ASAN_OPTIONS", before_->c_str(), 1);
        } else {
            unsetenv("ASAN_OPTIONS");
        }
    }

private:
    std::optional<std::string> before_ =
        getenv("ASAN_OPTIONS") != nullptr ? std::optional<std::string>(getenv("ASAN_OPTIONS")) : std::nullopt;
};

class LargeScreen : public FreedMemoryGoesBack, public RealWindow {
protected:
    static constexpr Vec large{3840, 2160};

    LargeScreen() : RealWindow(DataHome::Full, large) {
        display.resizeWindow(portSize);
        xdotool({"mousemove", "1", "1"}); // The window under the pointer is the one that the display finds.
    }

    double residentMegabytes() { return game.residentMegabytes(); }

    void resize(Vec size) {
        display.resizeWindow(size);
        windowScale = size.x / portSize.x;
    }

    /// From the menu into a practice fight, and out of it again to the menu. `during` goes on in the fight.
    void fightOnce(const std::string& name, const std::function<void()>& during) {
        see(name + "-selection", seconds(1), click(objPractice));
        see(name + "-first-pick", seconds(1), click(tileOf(objBase)));
        const auto pickRival = click(*twin.room().find(objCharacters));
        twin.step(seconds(1));
        see(name + "-start-button", 0, pickRival, areaOf(objStartMatch), true);
        see(name + "-fight", seconds(6), click(objStartMatch));
        during();
        see(name + "-pause", seconds(1), hold(Key::Escape, "Escape"));
        release(Key::Escape, "Escape");
        see(name + "-advert", seconds(1), click(objPauseExit));
        see(name + "-menu", seconds(3), [] {});
    }

    /// What the menu holds once it has settled.
    double menuMegabytes() { return game.settledResidentMegabytes(); }
};

TEST_F(LargeScreen, GivesBackWhatALargeWindowTookOnceTheWindowIsSmallAgain) {
    see("menu", 1, [] {});
    display.focusWindow();
    fightOnce("small", [] {});
    const double afterASmallFight = menuMegabytes();

    double inALargeWindow = 0;
    fightOnce("large", [&] {
        resize(large);
        // The fighters stand still, so the twin need only keep the time.
        std::this_thread::sleep_for(std::chrono::seconds(8));
        twin.step(seconds(8));
        inALargeWindow = residentMegabytes();
        resize(portSize);
    });
    // Else this test would show nothing.
    EXPECT_GT(inALargeWindow, 1.3 * afterASmallFight) << "the large window took little memory";
    double afterALargeFight = 0;
    EXPECT_TRUE(eventually([&] {
        afterALargeFight = residentMegabytes();
        return afterALargeFight <= 1.1 * afterASmallFight;
    })) << afterALargeFight
        << " MB at the menu after a large window, " << afterASmallFight << " MB after a small one";
    std::cerr << "At the menu: " << afterASmallFight << " MB after a fight in a small window, " << afterALargeFight
              << " MB after one in a large window, which took " << inALargeWindow << " MB\n";

    display.closeWindow();
    EXPECT_EQ(game.exitCode(), EXIT_SUCCESS) << game.output();
}

TEST_F(Program, SaysInOneLineThatThereIsNoDisplay) {
    if (fs::exists("/dev/dri")) GTEST_SKIP() << "a console with graphics is a display too";
    Process game({EMBERFIST_PROGRAM});
    EXPECT_EQ(game.exitCode(), EXIT_FAILURE);
    EXPECT_THAT(game.output(), MatchesRegex("emberfist: no display[^\n]*\n"));
}

} // namespace
} // namespace ember::testing
