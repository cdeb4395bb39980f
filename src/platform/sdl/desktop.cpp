#include "platform/sdl/desktop.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>

#include "platform/data_folder.h"
#include "platform/folder_storage.h"
#include "platform/queued_storage.h"
#include "platform/sdl/controls.h"
#include "platform/sdl/heap.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/pacer.h"
#include "platform/sdl/window_canvas.h"
#include "platform/web_address.h"

namespace ember::sdl {
namespace {

/// Most frames take a few milliseconds of the step's 33, and the painters finish the pictures that the last one asked
/// for in the time between. So this long before a step, the window is readied to be drawn in and what they have
/// finished is uploaded, until this long before it is due.
constexpr auto uploadLead = std::chrono::milliseconds(12);
constexpr auto uploadReserve = std::chrono::milliseconds(2);

class WallClock : public Clock {
public:
    std::uint64_t now() const override {
        return std::chrono::nanoseconds(std::chrono::system_clock::now().time_since_epoch()).count();
    }
};

class SystemBrowser : public Browser {
public:
    void open(std::string_view address) override {
        if (isWebAddress(address)) SDL_OpenURL(std::string(address).c_str());
    }
};

/// Quiet unless SDL's debug messages are switched on.
class SystemLog : public DebugLog {
public:
    void write(std::string_view message) override {
        SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", std::string(message).c_str());
    }
};

/// In one write, so that the lines of the thread that writes the player's files and of this one never mix. A line that
/// cannot be written is lost, and takes nothing from the next.
void say(std::string line) {
    line += '\n';
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
}

void sayNothingWillBeSaved(const std::string& why) {
    say("emberfist: settings will not be saved, since " + why);
}

void sayAChangeWasLost(std::error_code why) {
    say("emberfist: a change of settings was not saved: " + why.message());
}

/// A test hook that stands in for a slow disk: EMBERFIST_TEST_SLOW_DISK is how many milliseconds each change of the
/// player's files waits before it writes.
std::chrono::milliseconds slowness() {
    const char* milliseconds = SDL_getenv("EMBERFIST_TEST_SLOW_DISK");
    return std::chrono::milliseconds(milliseconds != nullptr ? std::strtol(milliseconds, nullptr, 10) : 0);
}

/// The storage of the player's own folder, made if need be. If it cannot be made, or the file kept in it cannot be
/// written, the game says so in one line, and plays on saving nothing. Else it says so in a line when a change cannot
/// be saved, once for each reason, and plays on.
std::unique_ptr<Storage> playersStorage(std::string_view keptFile) {
    const auto folder = dataFolder(SDL_getenv("XDG_DATA_HOME"), SDL_getenv("HOME"), "Emberfist");
    const std::error_code error = folder ? makeFolder(*folder, FolderStorage::draftOf(keptFile)) : std::error_code();
    if (!folder || error) {
        sayNothingWillBeSaved(folder ? folder->string() + " cannot be made: " + error.message()
                                     : "neither XDG_DATA_HOME nor HOME is a full path");
        return std::make_unique<FolderStorage>("");
    }
    const auto why = FolderStorage(*folder).whyUnwritable(keptFile);
    if (why) sayNothingWillBeSaved(*why);
    // Once the player has been told that nothing will be saved, a change that fails tells nothing new.
    const auto reporter = why ? FolderStorage::Reporter() : sayAChangeWasLost;
    return std::make_unique<QueuedStorage>(std::make_unique<FolderStorage>(*folder, slowness(), reporter));
}

std::atomic<bool> hungUp = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may set only a flag that needs no lock");

/// Unless the signal is handled or ignored already, as SIGHUP is under nohup.
void handleUnlessTaken(int signal, void (*handler)(int)) {
    struct sigaction action {};
    if (sigaction(signal, nullptr, &action) != 0 || action.sa_handler != SIG_DFL) return;
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

/// SDL turns SIGINT and SIGTERM into a quit, and this does the same for SIGHUP, which a closed terminal or the end of
/// the player's session sends: the game then ends as it does when its window is closed, with every change saved. Not
/// if SIGHUP is ignored, as under nohup.
void quitOnHangUp() {
    handleUnlessTaken(SIGHUP, [](int) { hungUp = true; });
}

/// A line on standard error after its reader has gone, such as a launcher's log that has ended, then only fails, and
/// the game plays on; and a write past the file-size limit only fails, which a change of the player's files says. A
/// handler that does nothing, rather than an ignored signal, which the programs that the game starts, such as the
/// browser, would keep. Not if the signal is handled or ignored already.
void failWritesQuietly() {
    for (const int signal : {SIGPIPE, SIGXFSZ}) handleUnlessTaken(signal, [](int) {});
}

} // namespace

struct Desktop::Devices {
    Devices(const Artist& artist, const Synthesiser& synthesiser, std::span<const Sound* const> sounds,
            const Bitmap& icon, std::string_view keptFile)
        : window(icon), canvas(window, artist), mixer(synthesiser, sounds), storage(playersStorage(keptFile)) {}

    Window window;
    WindowCanvas canvas;
    Mixer mixer;
    Controls controls{window};
    WallClock clock;
    std::unique_ptr<Storage> storage;
    SystemBrowser browser;
    SystemLog log;
};

Desktop::Desktop(const Artist& artist, const Synthesiser& synthesiser,
                 std::span<const Sound* const> soundsInOrderOfNeed, const Bitmap& icon, std::string_view keptFile) {
    quitOnHangUp();
    failWritesQuietly();
    arrangeHeaps();
    devices_ = std::make_unique<Devices>(artist, synthesiser, soundsInOrderOfNeed, icon, keptFile);
}

Desktop::~Desktop() {
    // At once, since the threads that paint and synthesise first finish what they are at.
    SDL_HideWindow(devices_->window.handle());
    devices_->mixer.stopAll();
}

Host Desktop::host() {
    Devices& all = *devices_;
    return {all.mixer, all.controls, all.clock, *all.storage, all.browser, all.log};
}

bool Desktop::quitRequested() const {
    return devices_->controls.quitRequested() || hungUp;
}

void Desktop::run(const Frame& frame) {
    using std::chrono::steady_clock;
    Pacer pacer(steady_clock::now());
    while (!quitRequested()) {
        const Pacer::Time nextStep = pacer.stepBegan(steady_clock::now());
        compose(frame);
        present();
        awaitStep(nextStep);
    }
}

void Desktop::compose(const Frame& frame) {
    devices_->controls.gather(); // First, because among the events may be a new size of window.
    devices_->mixer.update();
    devices_->canvas.begin();
    frame(devices_->canvas);
    devices_->canvas.finish();
}

bool Desktop::frameWaited() const {
    return devices_->canvas.waited();
}

int Desktop::picturesUnshown() const {
    return devices_->canvas.unshown();
}

void Desktop::awaitStep(std::chrono::steady_clock::time_point due) {
    std::this_thread::sleep_until(due - uploadLead);
    devices_->canvas.prepare(due - uploadReserve);
    std::this_thread::sleep_until(due);
}

void Desktop::present() {
    SDL_RenderPresent(devices_->window.renderer());
    devices_->canvas.idle();
}

} // namespace ember::sdl
