// However the game ends, if it can still run code, the changes asked for are on the disk by then, though the disk is
// slow; and a data folder that cannot be written is reported as one that cannot be made is.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "app/emberfist.h"
#include "art/studio.h"
#include "frontend/controls_card.h"
#include "frontend/customisation.h"
#include "platform/folder_storage.h"
#include "platform/ini_file.h"
#include "platform/viewport.h"
#include "support/headless_game.h"
#include "window/virtual_display.h"

namespace ember::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::MatchesRegex;

constexpr Box wholePort = Box::sized({}, portSize);
/// Long enough that the changes made below are still waiting when the game is told to end, on a busy machine too.
constexpr int slowDiskMilliseconds = 5000;

const std::string unchanged = "[Caracter]\nHair=0\nRopa=0\nSpecial1=0\nSpecial2=0\nForm1=0\nForm2=0\nForm3=0\n";

/// A game in a virtual display, with a scratch data folder that already holds its settings, so that it writes nothing
/// until it is asked to.
class GameOnASlowDisk : public ::testing::Test {
protected:
    GameOnASlowDisk() {
        if (mkdtemp(scratch.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
        fs::create_directory(folder());
        std::ofstream(folder() / "Save.sav") << unchanged;
        for (const auto& [name, value] : std::map<std::string, std::string>{
                 {"XDG_DATA_HOME", scratch},
                 {"XDG_CACHE_HOME", scratch},
                 {"HOME", scratch},
                 {"SDL_AUDIODRIVER", "dummy"},
                 {"LSAN_OPTIONS", "detect_leaks=0"}, // The desktop's own libraries leave a few blocks behind.
                 {"EMBERFIST_TEST_SLOW_DISK", std::to_string(slowDiskMilliseconds)}}) {
            setenv(name.c_str(), value.c_str(), 1);
        }
        for (const char* name : {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) unsetenv(name);
    }
    ~GameOnASlowDisk() override {
        for (const auto& [name, value] : environment_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        fs::remove_all(scratch);
    }

    std::unique_ptr<Process> start(const std::function<void()>& beforeStart = {}) {
        return std::make_unique<Process>(std::vector<std::string>{EMBERFIST_PROGRAM}, beforeStart);
    }

    fs::path folder() const { return fs::path(scratch) / "Emberfist"; }

    std::string scratch = fs::temp_directory_path() / "emberfist-XXXXXX";
    VirtualDisplay display;

private:
    std::map<std::string, std::optional<std::string>> environment_ = [] {
        std::map<std::string, std::optional<std::string>> before;
        for (const char* name :
             {"XDG_DATA_HOME", "XDG_CACHE_HOME", "HOME", "SDL_AUDIODRIVER", "LSAN_OPTIONS", "EMBERFIST_TEST_SLOW_DISK",
              "SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "MESA_SHADER_CACHE_DISABLE"}) {
            const char* value = getenv(name);
            before[name] = value ? std::optional<std::string>(value) : std::nullopt;
        }
        return before;
    }();
};

enum class Way { CloseTheWindow, Interrupt, Terminate, HangUp, LoseTheDisplay, LoseTheWindow, Kill };

struct Ending {
    Way way;
    std::string name;
    std::optional<int> exitCode; ///< nothing for the end by a signal that the game cannot catch
    std::string says;            ///< all that the game writes, on either stream
    /// For a window that is taken away: how long after it was resized, as the menu is painted anew for its size.
    std::chrono::milliseconds intoThePainting{};
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class EndingAGame : public GameOnASlowDisk, public ::testing::WithParamInterface<Ending> {
protected:
    EndingAGame() {
        assembleEmberfist(twin.game);
        twin.step();
        awaitTheTwin();
    }

    /// Clicks the button in the window as in the twin, and waits for the window to show what the twin does.
    void click(const ButtonKind& button) {
        const Vec at = twin.room().find(button.kind)->position();
        const Vec on = toPort(at, twin.room().visibleArea());
        twin.click(at);
        xdotool({"mousemove", std::to_string(int(on.x)), std::to_string(int(on.y)), "click", "1"});
        twin.step();
        awaitTheTwin();
    }

    /// The settings as the game has saved them so far.
    std::pair<double, double> hairAndOutfit() {
        FolderStorage storage(folder());
        const IniFile file(storage, "Save.sav");
        if (file.readReal("Caracter", "Form3", -1) != 0) return {-1, -1}; // not a whole file
        return {file.readReal("Caracter", "Hair", -1), file.readReal("Caracter", "Ropa", -1)};
    }

    void end(Way way) {
        const std::map<Way, int> signals{
            {Way::Interrupt, SIGINT}, {Way::Terminate, SIGTERM}, {Way::HangUp, SIGHUP}, {Way::Kill, SIGKILL}};
        if (way == Way::CloseTheWindow) display.closeWindow();
        if (way == Way::LoseTheDisplay) display.kill();
        if (way == Way::LoseTheWindow) {
            display.resizeWindow(portSize * 0.75);
            std::this_thread::sleep_for(GetParam().intoThePainting);
            // As another program may, with `xdotool windowclose`.
            xdotool({"search", "--name", "^Emberfist$", "windowclose", "%1"});
        }
        if (signals.contains(way)) kill(game->id(), signals.at(way));
    }

    const art::Studio studio;
    ControlsCard card;
    HeadlessGame twin{&card};
    std::unique_ptr<Process> game = start();

private:
    /// Nearly all of the screen must be as the twin paints it, and most of what changed since the last look: embers
    /// are never quite in step.
    void awaitTheTwin() {
        const Shot before = std::exchange(expected_, paintFrame(twin.game, studio));
        const auto changed = differences(expected_, before, wholePort);
        const bool seen = eventually([&] {
            const auto wrong = differences(expected_, display.capture(), wholePort);
            const auto stayed = std::ranges::count_if(
                wrong, [&](std::size_t place) { return std::ranges::binary_search(changed, place); });
            return !game->running() || (double(wrong.size()) < 0.04 * wholePort.width() * wholePort.height() &&
                                        double(stayed) < 0.3 * double(changed.size()));
        });
        if (!seen || !game->running()) throw std::runtime_error("the window never showed the twin\n" + game->output());
    }

    Shot expected_;
};

TEST_P(EndingAGame, LeavesEveryChangeThatItCan) {
    // The hair twice, with the outfit between, so that its changes must be made in order.
    for (const ButtonKind* button : {&objHairPlus, &objRopaPlus, &objHairPlus}) click(*button);
    const std::pair<double, double> allChanged{2, 1};
    ASSERT_NE(hairAndOutfit(), allChanged) << "the disk was too fast for this test to show anything";

    end(GetParam().way);
    EXPECT_EQ(game->exitCode(), GetParam().exitCode) << game->output();
    EXPECT_EQ(game->output(), GetParam().says);
    if (GetParam().way == Way::Kill) {
        // One whole file, as it was after some changes in order.
        EXPECT_THAT(hairAndOutfit(), ::testing::AnyOf(std::pair<double, double>{0, 0}, std::pair<double, double>{1, 0},
                                                      std::pair<double, double>{1, 1}, allChanged));
    } else {
        EXPECT_EQ(hairAndOutfit(), allChanged) << game->output();
    }
}

/// Taken away so long after the window was resized.
Ending windowLost(int milliseconds) {
    return {Way::LoseTheWindow, "LoseTheWindowAfter" + std::to_string(milliseconds) + "ms", EXIT_FAILURE,
            "emberfist: the window has gone away\n", std::chrono::milliseconds(milliseconds)};
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingAGame,
                         ::testing::Values(Ending{Way::CloseTheWindow, "CloseTheWindow", EXIT_SUCCESS},
                                           Ending{Way::Interrupt, "Interrupt", EXIT_SUCCESS},
                                           Ending{Way::Terminate, "Terminate", EXIT_SUCCESS},
                                           Ending{Way::HangUp, "HangUp", EXIT_SUCCESS},
                                           // Xlib calls the window's code, which ends the process with `quick_exit`.
                                           Ending{Way::LoseTheDisplay, "LoseTheDisplay", EXIT_FAILURE,
                                                  "emberfist: the display has gone away\n"},
                                           // Before the menu is painted anew for its size, as it is, and after.
                                           windowLost(0), windowLost(200), windowLost(300), windowLost(1000),
                                           Ending{Way::Kill, "Kill", std::nullopt}),
                         [](const ::testing::TestParamInfo<Ending>& info) { return info.param.name; });

/// Keeps even root from making files in a folder, while it lives. Root ignores permissions, so for root the folder is
/// marked immutable.
class Unwritable {
public:
    explicit Unwritable(fs::path folder) : folder_(std::move(folder)) {
        if (geteuid() != 0) {
            fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        } else if (const int error = setImmutable(true)) {
            failure = std::string("root ignores permissions, and here a folder cannot be made immutable: ") +
                      std::strerror(error);
            return;
        }
        if (std::ofstream(folder_ / "probe")) failure = "the folder takes new files all the same";
    }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;
    ~Unwritable() {
        if (geteuid() == 0) setImmutable(false);
        fs::permissions(folder_, fs::perms::owner_all);
    }

    /// Why the folder could be written all the same, if it could.
    std::optional<std::string> failure;

private:
    /// The error number if it fails.
    int setImmutable(bool immutable) const {
        const int folder = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0) return errno;
        int flags = 0;
        int error = ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0 ? 0 : errno;
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        if (error == 0 && ioctl(folder, FS_IOC_SETFLAGS, &flags) != 0) error = errno;
        close(folder);
        return error;
    }

    fs::path folder_;
};

class UnsavedSettings : public GameOnASlowDisk {
protected:
    /// Starts the game, lets it say what it says as it starts, and ends it.
    std::string startAndEnd() {
        const auto game = start();
        xdotool({"search", "--sync", "--name", "^Emberfist$"});
        kill(game->id(), SIGTERM);
        EXPECT_EQ(game->exitCode(), EXIT_SUCCESS) << game->output();
        return game->output();
    }

    static std::string lineSaying(const std::string& why) {
        return "emberfist: settings will not be saved, since " + why + "[^\n]*\n";
    }
};

/// A path of `length` characters: `start`, and then folders named "a".
std::string pathOfLength(std::string start, std::size_t length) {
    while (start.size() + 2 <= length) start += "/a";
    if (start.size() < length) start += 'a';
    return start;
}

TEST_F(UnsavedSettings, AreReportedBeforeAnyFolderIsMadeForAPathTooLong) {
    fs::remove_all(folder());
    // What the game writes, XDG_DATA_HOME and then these, must be shorter than PATH_MAX.
    const std::string inTheFolder = "/Emberfist";
    const std::string draftInIt = "/Save.sav.new";
    const struct {
        std::size_t length;
        const char* what;
    } dataHomes[] = {
        {PATH_MAX - inTheFolder.size(), "the shortest whose folder is too long"},
        {PATH_MAX - 1 - inTheFolder.size(), "the longest whose folder fits"},
        {PATH_MAX - inTheFolder.size() - draftInIt.size(), "the shortest whose draft is too long"},
    };
    for (const auto& [length, what] : dataHomes) {
        SCOPED_TRACE(what);
        const std::string dataHome = pathOfLength(scratch, length);
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        EXPECT_THAT(startAndEnd(),
                    MatchesRegex(lineSaying(dataHome + "/Emberfist cannot be made: File name too long")));
        EXPECT_FALSE(fs::exists(fs::path(scratch) / "a"));
    }
}

TEST_F(UnsavedSettings, AreNotReportedForAFileThatTheGameDoesNotWrite) {
    fs::create_symlink("/nonexistent/junk", folder() / "junk");
    fs::remove(folder() / "Save.sav"); // which the game makes as it starts
    EXPECT_EQ(startAndEnd(), "");
    EXPECT_EQ(FolderStorage(folder()).read("Save.sav"), unchanged);
}

TEST_F(UnsavedSettings, AreNotReportedForAFolderThatTheGameDoesNotWriteIn) {
    const fs::path elsewhere = fs::path(scratch) / "elsewhere";
    fs::create_directory(elsewhere);
    fs::remove(folder() / "Save.sav");
    fs::create_symlink(elsewhere / "Save.sav", folder() / "Save.sav"); // which the game makes there as it starts
    const Unwritable unwritable(folder());
    if (unwritable.failure) GTEST_SKIP() << *unwritable.failure;
    EXPECT_EQ(startAndEnd(), "");
    EXPECT_EQ(FolderStorage(elsewhere).read("Save.sav"), unchanged);
}

TEST_F(UnsavedSettings, AreReportedForAFolderThatCannotBeWritten) {
    const Unwritable unwritable(folder());
    if (unwritable.failure) GTEST_SKIP() << *unwritable.failure;
    EXPECT_THAT(startAndEnd(), MatchesRegex(lineSaying(folder().string() + " cannot be written: ")));
}

TEST_F(UnsavedSettings, AreReportedForALinkIntoAFolderThatCannotBeWritten) {
    const fs::path elsewhere = fs::path(scratch) / "elsewhere";
    fs::create_directory(elsewhere);
    fs::rename(folder() / "Save.sav", elsewhere / "Save.sav");
    fs::create_symlink(elsewhere / "Save.sav", folder() / "Save.sav");
    const Unwritable unwritable(elsewhere);
    if (unwritable.failure) GTEST_SKIP() << *unwritable.failure;
    EXPECT_THAT(startAndEnd(),
                MatchesRegex(lineSaying("Save.sav links into " + elsewhere.string() + ", which cannot be written: ")));
}

TEST_F(UnsavedSettings, AreReportedOnceAChangeFailsAndTheGamePlaysOn) {
    fs::remove(folder() / "Save.sav"); // which the game makes as it starts, here on a disk too small for it
    setenv("EMBERFIST_TEST_SLOW_DISK", "0", 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1); // so that only the settings meet the limit
    const auto game = start([] {
        const rlimit tenBytes{10, 10};
        setrlimit(RLIMIT_FSIZE, &tenBytes);
    });
    const std::string line = "emberfist: a change of settings was not saved: File too large\n";
    EXPECT_TRUE(eventually([&] { return game->output().find('\n') != std::string::npos || !game->running(); }));
    ASSERT_TRUE(game->running()) << game->output();
    kill(game->id(), SIGTERM);
    EXPECT_EQ(game->exitCode(), EXIT_SUCCESS);
    EXPECT_EQ(game->output(), line);
    EXPECT_TRUE(fs::is_empty(folder()));
}

/// The signals that process `id` ignores, each as the bit `1 << (signal - 1)`.
unsigned long ignoredSignals(pid_t id) {
    std::ifstream status("/proc/" + std::to_string(id) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigIgn:")) return std::stoul(line.substr(7), nullptr, 16);
    }
    return 0;
}

TEST_F(UnsavedSettings, AreReportedToNobodyWithoutEndingTheGame) {
    // The game says at once that the folder cannot be made, to a pipe whose reader has gone, as a launcher's log that
    // has ended.
    fs::remove_all(folder());
    std::ofstream(folder()) << "not a folder";
    const auto game = start([] {
        struct sigaction byDefault {};
        byDefault.sa_handler = SIG_DFL;
        sigaction(SIGPIPE, &byDefault, nullptr);
        std::array<int, 2> ends{};
        if (pipe(ends.data()) == 0) {
            close(ends[0]);
            dup2(ends[1], STDERR_FILENO);
        }
    });
    const auto shown = [] { return Process({"xdotool", "search", "--name", "^Emberfist$"}).exitCode() == 0; };
    EXPECT_TRUE(eventually([&] { return !game->running() || shown(); }));
    // Not ignored, since the browser that the game starts would keep that.
    EXPECT_EQ(ignoredSignals(game->id()) & (1UL << (SIGPIPE - 1) | 1UL << (SIGXFSZ - 1)), 0UL);
    kill(game->id(), SIGTERM);
    EXPECT_EQ(game->exitCode(), EXIT_SUCCESS) << game->output();
}

} // namespace
} // namespace ember::testing
