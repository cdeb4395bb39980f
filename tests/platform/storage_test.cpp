/*
 * Checks that a saved file survives damage, full disks, killed writers, competing processes and
 * odd links, and that the folder for it is found and made by the rules. The SavedFile fixture
 * gives each test a scratch folder with a FolderStorage on it, and most checks go through saveHair
 * and hair, which write and read one number by way of IniFile. QueuedStorage wraps another storage
 * and makes the changes on a thread of its own, so its tests look at order, waiting and the end of
 * the process. Tests that kill, limit or exit a process do so in a child and judge the files from
 * the parent.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "platform/data_folder.h"
#include "platform/folder_storage.h"
#include "platform/ini_file.h"
#include "platform/queued_storage.h"
#include "support/fake_host.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

class SavedFile : public ::testing::Test {
protected:
    static constexpr const char* name = "Save.sav";

    ~SavedFile() override { fs::remove_all(folder); }

    void put(const std::string& contents) const { std::ofstream(folder / name, std::ios::binary) << contents; }
    // The fallback of -1 stands for a missing, unreadable or malformed number, so tests save other
    // values when they expect success.
    double hair() { return IniFile(storage, name).readReal("Caracter", "Hair", -1); }
    bool saveHair(double value) {
        IniFile file(storage, name);
        file.writeReal("Caracter", "Hair", value);
        return file.close();
    }
    static auto filesIn(const fs::path& folder) { return std::distance(fs::directory_iterator(folder), {}); }
    auto filesInFolder() const { return filesIn(folder); }
    // mkdtemp fills in the X's within the temporary string itself, which lives until the path has
    // been made from it.
    static fs::path scratchFolder() { return mkdtemp((::testing::TempDir() + "emberfist-XXXXXX").data()); }

    // Must stay ahead of storage, which is constructed from it.
    fs::path folder = scratchFolder();
    FolderStorage storage{folder};
};

TEST_F(SavedFile, IsCreatedOnlyByClosingAfterAWrite) {
    IniFile file(storage, name);
    // Closing with nothing written counts as success but creates no file, as the later check of
    // exists confirms.
    EXPECT_TRUE(file.close());
    file.writeReal("Caracter", "Ropa", 0);
    file.writeReal("Caracter", "Hair", -2);
    // Reads see the pending write before it has reached the storage.
    EXPECT_EQ(file.readReal("Caracter", "Hair", 0), -2);
    EXPECT_FALSE(storage.exists(name));

    EXPECT_TRUE(file.close());
    EXPECT_EQ(storage.read(name), "[Caracter]\nRopa=0\nHair=-2\n");
}

TEST_F(SavedFile, KeepsUnknownKeysSectionsAndTheirOrder) {
    put("[Zoo]\r\nKeeper=Ann Lee\r\n[Caracter]\r\nRopa=1\r\nHair=2\r\nAge=old\r\n");
    EXPECT_TRUE(saveHair(3));
    // Line ends become plain newlines and sections are set apart by two blank lines, but no key is
    // dropped, not even one whose value is not a number.
    EXPECT_EQ(storage.read(name), "[Zoo]\nKeeper=Ann Lee\n\n\n[Caracter]\nRopa=1\nHair=3\nAge=old\n");
}

TEST_F(SavedFile, ReadsOnlyWholeFiniteNumbers) {
    for (const std::string value : {"", "nan", "inf", "-inf", "1e999", "3 hats", "1,5", "0x10", "--1"}) {
        put("[Caracter]\nHair=" + value + "\n");
        EXPECT_EQ(hair(), -1) << value;
    }
    put("[Caracter]\n Hair = 2.50 ");
    EXPECT_EQ(hair(), 2.5);
    // Neither number is short in decimal, so they come back equal only if enough digits are
    // written.
    for (const double value : {1.0 / 3, -1.7976931348623157e308}) {
        EXPECT_TRUE(saveHair(value));
        EXPECT_EQ(hair(), value);
    }
}

TEST_F(SavedFile, TakesAWriteHoweverDamaged) {
    const std::string whole = "\xEF\xBB\xBF; note\n[Caracter]\nRopa=1\nHair=2\n";
    std::vector<std::string> damaged{std::string(100'000, '['), std::string(9, '\0') + whole};
    // Cuts the file at every length, including inside its three-byte mark, a section name and a
    // key.
    for (std::size_t length = 0; length < whole.size(); ++length) damaged.push_back(whole.substr(0, length));
    // The length is given because the text holds a zero byte, at which it would otherwise end. The
    // newline is listed twice to make short lines more frequent.
    const std::string_view pieces("[]=;#\r\n\n \0\xFFH1", 13);
    // A fixed seed, so a failure comes back with the same contents on the next run.
    std::mt19937 random(1);
    for (int count = 0; count < 100; ++count) {
        for (char& letter : damaged.emplace_back(60, ' ')) letter = pieces[random() % pieces.size()];
    }

    for (const std::string& contents : damaged) {
        put(contents);
        EXPECT_TRUE(saveHair(5));
        EXPECT_EQ(hair(), 5) << ::testing::PrintToString(contents);
    }
}

TEST_F(SavedFile, ThatCannotBeReadIsLeftAlone) {
    // A read gives the fallback, a save is refused, and the entry keeps its type. It is removed at
    // the end to make way for the next kind.
    const auto expectLeftAlone = [&](fs::file_type type) {
        EXPECT_EQ(hair(), -1);
        EXPECT_FALSE(saveHair(5));
        EXPECT_EQ(fs::status(folder / name).type(), type);
        EXPECT_EQ(storage.read(name), std::nullopt);
        fs::remove(folder / name);
    };
    // The number stands right at the start, so this also shows that an oversized file is refused
    // as a whole and not read in part.
    put("[Caracter]\nHair=2\n" + std::string(FolderStorage::largestFile, '\n'));
    expectLeftAlone(fs::file_type::regular);
    fs::create_directory(folder / name);
    expectLeftAlone(fs::file_type::directory);
    // Opening a pipe that has no writer can block for good, so a storage that did not look at the
    // type first could hang here.
    mkfifo((folder / name).c_str(), 0600);
    expectLeftAlone(fs::file_type::fifo);
}

/// And says so once, as it would if the file was made read-only while the game runs.
TEST_F(SavedFile, ThatIsReadOnlyIsReadButNeverReplaced) {
    put("[Caracter]\nHair=2\n");
    using enum fs::perms;
    // Replacing a file by renaming another over it needs permission on the folder and not on the
    // file, so the system alone would not protect this one.
    fs::permissions(folder / name, owner_read | group_read | others_read);
    std::vector<std::error_code> heard;
    FolderStorage told(folder, {}, [&heard](std::error_code why) { heard.push_back(why); });
    EXPECT_EQ(hair(), 2);
    EXPECT_FALSE(saveHair(5));
    EXPECT_FALSE(told.write(name, "[Caracter]\nHair=5\n"));
    EXPECT_FALSE(told.write(name, "[Caracter]\nHair=6\n"));
    EXPECT_EQ(hair(), 2);
    // No draft is left beside the file after the refused writes.
    EXPECT_EQ(filesInFolder(), 1);
    EXPECT_EQ(heard, std::vector{std::make_error_code(std::errc::permission_denied)});
}

TEST_F(SavedFile, WithoutAFolderIsNeverWritten) {
    // An empty path joined to the name would give a file in the current directory, so it has to be
    // refused like a missing folder.
    for (const fs::path& path : {fs::path(), folder / "missing"}) {
        FolderStorage nowhere(path);
        EXPECT_FALSE(nowhere.write(name, "lost"));
        EXPECT_FALSE(nowhere.exists(name));
    }
}

/// And says why, once for each reason however many changes fail, though not for a change that the edit declines.
TEST_F(SavedFile, StaysWholeWhenTheDiskFillsUp) {
    put("old");
    const auto writeToATinyDisk = [&] {
        const rlimit smallFiles{64, 64}; // which leaves room for what the test hears on standard error
        // Passing the size limit raises this signal, which ends the process by default. Ignored,
        // it lets the write fail with an error that the storage can report.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &smallFiles);
        FolderStorage tiny(folder, {}, [](std::error_code why) { std::cerr << why.message() << '\n'; });
        tiny.change(name, [](const Storage::Found&) { return std::nullopt; });
        // Both texts exceed the 64 bytes allowed, so both writes fail for the same reason, which
        // is expected on standard error just once.
        const bool written = tiny.write(name, std::string(100, 'x')) || tiny.write(name, std::string(200, 'y'));
        _exit(written ? 1 : 0);
    };
    EXPECT_EXIT(writeToATinyDisk(), ::testing::ExitedWithCode(0), ::testing::StrEq("File too large\n"));
    EXPECT_EQ(storage.read(name), "old");
    EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(SavedFile, StaysWholeWhenItsWritersAreKilled) {
    const std::string brief(1000, 'a');
    const std::string lengthy(500'000, 'b');
    const auto startWriter = [&](bool queued) {
        const pid_t writer = fork();
        if (writer != 0) return writer;
        if (!queued) {
            while (storage.write(name, lengthy) && storage.write(name, brief)) {
            }
            // Reached only when a write fails. The parent then finds an exit where it expects a
            // kill and reports it.
            _exit(1);
        }
        QueuedStorage own(std::make_unique<FolderStorage>(folder));
        while (true) {
            own.write(name, lengthy);
            own.write(name, brief);
            own.exists(name); // which waits for both, and so keeps the queue short
        }
    };

    put(brief);
    for (int round = 0; round < 40; ++round) {
        const auto writers = {startWriter(false), startWriter(true)};
        // The delay grows from 0 to 11.7 milliseconds over the rounds, so that the kills land at
        // different moments of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 300));
        for (const pid_t writer : writers) {
            // Comes before the kill because a failed fork yields -1, and kill with -1 signals
            // every process that the user may signal.
            ASSERT_GT(writer, 0);
            int status = 0;
            kill(writer, SIGKILL);
            waitpid(writer, &status, 0);
            EXPECT_TRUE(WIFSIGNALED(status)) << "a write failed";
        }
        const auto found = storage.read(name);
        // Either text is fine, as the last finished write may be of either kind, but a mixture or
        // a shortened text is not.
        ASSERT_TRUE(found == brief || found == lengthy) << "round " << round;
    }
    // A killed writer may leave its draft behind, and after one more write nothing but the file
    // itself may remain.
    EXPECT_TRUE(storage.write(name, brief));
    EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(SavedFile, IsWrittenOnlyWhereCloseAllows) {
    using enum IniFile::Into;
    const struct {
        IniFile::Into into;
        bool there;
        bool written;
    } cases[] = {{AnyFile, false, true},     {AnyFile, true, true},  {ExistingFile, false, false},
                 {ExistingFile, true, true}, {NewFile, false, true}, {NewFile, true, false}};
    for (const auto& [into, there, written] : cases) {
        fs::remove(folder / name);
        if (there) put("[Caracter]\nHair=2\n");
        IniFile file(storage, name);
        file.writeReal("Caracter", "Hair", 7);
        EXPECT_EQ(file.close(into), written) << int(into) << there;
        EXPECT_EQ(storage.exists(name), there || written);
        if (there || written) {
            EXPECT_EQ(hair(), written ? 7 : 2);
        }
    }
}

TEST_F(SavedFile, KeepsItsPermissions) {
    using enum fs::perms;
    // The last set lets the group write, which a common umask of 022 would strip from a newly made
    // file, so the permissions have to be carried over explicitly.
    for (const fs::perms permissions : {owner_read | owner_write, owner_read | owner_write | group_read,
                                        owner_read | owner_write | group_read | group_write | others_read}) {
        put("[Caracter]\nHair=2\n");
        fs::permissions(folder / name, permissions);
        EXPECT_TRUE(saveHair(5));
        EXPECT_EQ(fs::status(folder / name).permissions(), permissions);
    }
}

TEST_F(SavedFile, ThatIsALinkIsReplacedWhereItPoints) {
    const fs::path elsewhere = scratchFolder();
    const fs::path target = elsewhere / "emberfist.ini";
    const fs::path link = folder / name;
    const fs::path middle = folder / "middle";
    // Both scratch folders lie in the same parent, so one step up and down again leads from the
    // link to the target.
    const fs::path relative = fs::path("..") / elsewhere.filename() / target.filename();
    // The system takes a link this long, though joined to the folder it is longer than any path that it takes.
    std::string longest;
    while (longest.size() + 2 + relative.native().size() < PATH_MAX - 5) longest += "./";
    // The padding stops at PATH_MAX - 7 or PATH_MAX - 6 characters in all, just within what a link
    // can hold.
    longest += relative;
    const struct {
        const char* way;
        std::vector<std::pair<fs::path, fs::path>> links; ///< each to what it points to
    } cases[] = {
        {"absolute", {{link, target}}},
        {"relative", {{link, relative}}},
        {"through a second link", {{link, middle.filename()}, {middle, target}}},
        // The system follows "middle" before it goes up, to the folder beside the one that it is in.
        {"up from a linked folder", {{link, middle.filename() / relative}, {middle, elsewhere}}},
        {"as long as a link can be", {{link, longest}}},
    };
    for (const auto& [way, links] : cases) {
        for (const bool targetThere : {false, true}) {
            // Removing a link takes the link and not what it points to, so all three names are
            // cleared for each round.
            for (const fs::path& file : {link, middle, target}) fs::remove(file);
            for (const auto& [from, to] : links) fs::create_symlink(to, from);
            if (targetThere) {
                std::ofstream(target) << "[Caracter]\nHair=2\n";
                fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
            }
            EXPECT_EQ(storage.whyUnwritable(name), std::nullopt) << way;
            EXPECT_TRUE(saveHair(5)) << way;
            EXPECT_TRUE(fs::is_symlink(link)) << way;
            EXPECT_EQ(hair(), 5) << way;
            EXPECT_EQ(FolderStorage(elsewhere).read(target.filename().string()), storage.read(name)) << way;
            if (targetThere) {
                EXPECT_EQ(fs::status(target).permissions(), fs::perms(0600)) << way;
            }
            // The new contents were put in place beside the target, with no draft left there, and
            // the folder of the link holds nothing but links.
            EXPECT_EQ(filesIn(elsewhere), 1) << way;
            EXPECT_EQ(filesInFolder(), std::ssize(links)) << way;
        }
    }
    fs::remove_all(elsewhere);
}

/// Two runs of the game each add keys of their own, and neither's may be lost to the other's.
TEST_F(SavedFile, KeepsTheChangesOfTwoRunsAtOnce) {
    constexpr int keysOfARun = 50;
    const auto startRun = [&](const std::string& run, bool queued) {
        const pid_t id = fork();
        if (id != 0) return id;
        {
            // Lives in an inner block so that it is destroyed, and its queue written out, before
            // _exit, which runs no destructors.
            const auto own = queued ? std::make_unique<QueuedStorage>(std::make_unique<FolderStorage>(folder))
                                    : std::unique_ptr<Storage>(std::make_unique<FolderStorage>(folder));
            for (int key = 0; key < keysOfARun; ++key) {
                // A new IniFile for each key makes every key a read and a write of its own, which
                // gives the two runs many chances to cross.
                IniFile file(*own, name);
                file.writeReal("Caracter", run + std::to_string(key), key);
                // A queued run does not judge the result of close; a change that fails there shows
                // up as a lost key instead.
                if (!file.close() && !queued) _exit(1);
            }
        }
        _exit(0);
    };

    for (const bool queued : {false, true}) {
        fs::remove(folder / name);
        // The list is complete before the loop begins, so both runs are under way before the first
        // is waited for.
        for (const pid_t run : {startRun("A", queued), startRun("B", queued)}) {
            ASSERT_GT(run, 0);
            int status = 0;
            waitpid(run, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
        }
        IniFile file(storage, name);
        std::vector<std::string> lost;
        for (const std::string run : {"A", "B"}) {
            for (int key = 0; key < keysOfARun; ++key) {
                const std::string named = run + std::to_string(key);
                if (file.readReal("Caracter", named, -1) != key) lost.push_back(named);
            }
        }
        EXPECT_THAT(lost, ::testing::IsEmpty()) << (queued ? "queued" : "at once");
    }
}

/// Keeps every change waiting until it is let go, and notes the threads that make them.
class HeldStorage : public ember::testing::MemoryStorage {
public:
    bool change(std::string_view name, Edit edit) override {
        std::unique_lock lock(mutex_);
        // wait_for returns whether free_ was set, so running into the limit yields true. The limit
        // keeps a storage that blocks its caller from hanging the test, since letGo would then not
        // be reached.
        heldTooLong = !letGo_.wait_for(lock, std::chrono::minutes(1), [this] { return free_; });
        makers.push_back(std::this_thread::get_id());
        return MemoryStorage::change(name, edit);
    }

    void letGo() {
        const std::scoped_lock lock(mutex_);
        free_ = true;
        letGo_.notify_all();
    }

    bool heldTooLong = false;
    std::vector<std::thread::id> makers;

private:
    std::mutex mutex_;
    std::condition_variable letGo_;
    bool free_ = false;
};

TEST(QueuedStorage, ChangesInOrderWhileTheCallerGoesOn) {
    auto held = std::make_unique<HeldStorage>();
    // Taken before the pointer is moved away. The object itself stays where it is, owned by the
    // queue, for as long as storage lives.
    HeldStorage& disk = *held;
    QueuedStorage storage(std::move(held));
    EXPECT_TRUE(storage.write("Save.sav", "a"));
    for (const char* more : {"b", "c"}) {
        // The edit runs later on another thread, when this turn of the loop is over, so it holds
        // its own copy of more.
        storage.change("Save.sav", [more](const Storage::Found& found) { return found.contents.value_or("") + more; });
    }
    disk.letGo(); // As the changes above are still held, they must not have held up this thread.

    // Reads wait for the changes queued before them, which also makes it sound to look at the
    // fields of disk afterwards.
    EXPECT_TRUE(storage.exists("Save.sav"));
    EXPECT_EQ(storage.read("Save.sav"), "abc");
    EXPECT_FALSE(disk.heldTooLong);
    EXPECT_THAT(disk.makers, ::testing::Not(::testing::Contains(std::this_thread::get_id())));
}

TEST_F(SavedFile, IsWrittenBeforeItsQueueIsGone) {
    {
        QueuedStorage queued(std::make_unique<FolderStorage>(folder));
        for (int count = 1; count <= 20; ++count) queued.write(name, std::to_string(count));
    }
    EXPECT_EQ(storage.read(name), "20");
}

/// A library may end the process with `exit`, and the desktop with `quick_exit`, which destroy no storage, from any
/// thread.
TEST_F(SavedFile, IsWrittenBeforeExitEndsTheProcess) {
    // The two calls run separate lists of handlers, so the queue has to be written out by either.
    // The plus turns both lambdas into plain function pointers, which gives the list one type.
    for (const auto end : {+[] { std::exit(0); }, +[] { std::quick_exit(0); }}) {
        for (const bool onAnotherThread : {false, true}) {
            const auto changeAndExit = [&] {
                QueuedStorage queued(std::make_unique<FolderStorage>(folder, std::chrono::milliseconds(20)));
                for (int count = 1; count <= 10; ++count) queued.write(name, std::to_string(count));
                // The process ends inside that thread while this one waits in join, so the call
                // below serves the other case.
                if (onAnotherThread) std::thread(end).join();
                end();
            };
            // Otherwise the "10" left by the round before would satisfy the check.
            fs::remove(folder / name);
            EXPECT_EXIT(changeAndExit(), ::testing::ExitedWithCode(0), "");
            EXPECT_EQ(storage.read(name), "10") << (onAnotherThread ? "on another thread" : "on the main thread");
        }
    }
}

TEST(QueuedStorage, EndsAtOnceWhenAChangeEndsTheProcess) {
    const auto exitWhileChanging = [] {
        QueuedStorage storage(std::make_unique<ember::testing::MemoryStorage>());
        // The exit happens on the thread that makes the changes. If ending the process waited for
        // the queue to empty, that thread would wait for itself.
        storage.change("Save.sav", [](const Storage::Found&) -> std::optional<std::string> { std::exit(3); });
        // Waits for the change, which keeps this thread here until the edit has ended the process
        // with code 3.
        storage.read("Save.sav");
    };
    EXPECT_EXIT(exitWhileChanging(), ::testing::ExitedWithCode(3), "");
}

TEST_F(SavedFile, FolderSaysWhatKeepsItFromBeingWritten) {
    EXPECT_EQ(storage.whyUnwritable(name), std::nullopt);
    fs::create_symlink(folder / "elsewhere.ini", folder / name); // to a file that is not there yet, which is fine
    EXPECT_EQ(storage.whyUnwritable(name), std::nullopt);

    fs::remove(folder / name);
    fs::create_symlink("/nowhere/Save.sav", folder / name);
    EXPECT_EQ(storage.whyUnwritable(name),
              "Save.sav links into /nowhere, which cannot be written: No such file or directory");
    fs::remove(folder / name);
    fs::create_symlink(std::string(NAME_MAX, 'a'), folder / name); // a name that fits, though its draft's does not
    EXPECT_EQ(storage.whyUnwritable(name),
              "Save.sav links into " + folder.string() + ", which cannot be written: File name too long");
    fs::remove(folder / name);
    // A link to itself, which the system gives up on after a number of turns.
    fs::create_symlink(name, folder / name);
    EXPECT_EQ(storage.whyUnwritable(name), "Save.sav cannot be followed: Too many levels of symbolic links");
    // The system follows "middle" before it goes up, into "elsewhere", which holds no "target", as this folder does.
    fs::remove(folder / name);
    fs::create_directories(folder / "target");
    fs::create_directories(folder / "elsewhere" / "inner");
    fs::create_symlink(folder / "elsewhere" / "inner", folder / "middle");
    // Shortened as mere text, the path would lose "middle/.." and lead into the "target" folder
    // that does exist here, so the file would be written to the wrong place.
    fs::create_symlink("middle/../target/Save.sav", folder / name);
    EXPECT_EQ(storage.whyUnwritable(name), "Save.sav links into " + folder.string() +
                                               "/middle/../target, which cannot be written: No such file or directory");
    EXPECT_FALSE(saveHair(5));
    fs::remove(folder / name);
    put("[Caracter]\nHair=2\n");
    fs::permissions(folder / name, fs::perms::owner_read);
    EXPECT_EQ(storage.whyUnwritable(name), "Save.sav is read-only");
    fs::rename(folder / name, folder / "target" / "read-only.ini");
    // The file itself is read-only now, not the link, so the message has to name the place that
    // the link leads to.
    fs::create_symlink("target/read-only.ini", folder / name);
    EXPECT_EQ(storage.whyUnwritable(name),
              "Save.sav links to " + folder.string() + "/target/read-only.ini, which is read-only");
    EXPECT_EQ(FolderStorage(folder / "gone").whyUnwritable(name),
              (folder / "gone").string() + " cannot be written: No such file or directory");
}

TEST(DataFolder, FollowsTheXdgRules) {
    const struct {
        const char* dataHome;
        const char* home;
        std::optional<fs::path> folder;
    } cases[] = {
        {"/data", "/home/ann", "/data/Game"},
        {nullptr, "/home/ann", "/home/ann/.local/share/Game"},
        {"", "/home/ann", "/home/ann/.local/share/Game"},
        {"data", "/home/ann", "/home/ann/.local/share/Game"},
        {"/data", nullptr, "/data/Game"},
        {nullptr, nullptr, std::nullopt},
        {"", "", std::nullopt},
        {"data", "ann", std::nullopt},
    };
    for (const auto& [dataHome, home, folder] : cases) {
        // An empty or relative data folder counts as unset and gives way to the home folder. A
        // home that is empty or relative is no use either, and then there is no folder at all.
        EXPECT_EQ(dataFolder(dataHome, home, "Game"), folder)
            << (dataHome ? dataHome : "unset") << ", " << (home ? home : "unset");
    }
}

TEST_F(SavedFile, FolderIsMadeForTheUserAlone) {
    EXPECT_FALSE(makeFolder(folder / "share" / "Game", name));
    EXPECT_FALSE(makeFolder(folder / "share" / "Game", name)); // which is there now
    for (const fs::path& made : {folder / "share", folder / "share" / "Game"}) {
        // The parent made on the way is as private as the folder asked for.
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
    }
    put("a file");
    EXPECT_EQ(makeFolder(folder / name, name), std::errc::not_a_directory);
    // Here the file stands where a parent folder should be, and the error is the same.
    EXPECT_EQ(makeFolder(folder / name / "Game", name), std::errc::not_a_directory);
}

TEST_F(SavedFile, FolderTooLongForTheSystemIsRefusedBeforeAnyIsMade) {
    // The deepest folder in which the file still fits, and the longest name.
    std::string deepest = folder.string();
    while (deepest.size() + std::strlen("/a/") + std::strlen(name) < PATH_MAX) deepest += "/a";
    if (deepest.size() + std::strlen("/") + std::strlen(name) < PATH_MAX - 1) deepest += 'a';
    // PATH_MAX includes the closing zero byte, so the longest usable path is one shorter. With a
    // limit of 4096 the loop stops at 4085 or 4086 characters, the line above evens that out to
    // 4086, and a slash and the 8 letters of the name bring it to 4095.
    ASSERT_EQ((fs::path(deepest) / name).native().size(), std::size_t{PATH_MAX - 1});
    const std::string longest(NAME_MAX, 'a');
    // Each exceeds one limit by a single character: the whole path, one folder's name, and the
    // name of the file to be kept inside.
    const struct {
        fs::path folder;
        std::string longestName;
    } tooLong[] = {
        {deepest + "a", name}, {folder / "share" / (longest + "a") / "Game", name}, {folder / "Game", longest + "a"}};
    for (const auto& [tooLongFolder, longestName] : tooLong) {
        EXPECT_EQ(makeFolder(tooLongFolder, longestName), std::errc::filename_too_long)
            << tooLongFolder.string().substr(0, 80) << ", " << longestName.size();
        // In the second case "share" could be made before the overlong name is met, so the lengths
        // have to be checked before anything is created.
        EXPECT_EQ(filesInFolder(), 0);
    }
    // Exactly at the limits, both must still succeed, which shows that the refusals above are not
    // too strict.
    EXPECT_FALSE(makeFolder(deepest, name));
    EXPECT_FALSE(makeFolder(folder / longest, longest));
}

} // namespace
} // namespace ember
