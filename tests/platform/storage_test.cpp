#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "platform/folder_storage.h"
#include "platform/ini_file.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

class SavedFile : public testing::Test {
protected:
    static constexpr const char* name = "Save.sav";

    ~SavedFile() override { fs::remove_all(folder); }

    void put(const std::string& contents) const { std::ofstream(folder / name, std::ios::binary) << contents; }
    double hair() { return IniFile(storage, name).readReal("Caracter", "Hair", -1); }
    bool saveHair(double value) {
        IniFile file(storage, name);
        file.writeReal("Caracter", "Hair", value);
        return file.close();
    }
    auto filesInFolder() const { return std::distance(fs::directory_iterator(folder), {}); }

    fs::path folder = mkdtemp((testing::TempDir() + "emberfist-XXXXXX").data());
    FolderStorage storage{folder};
};

TEST_F(SavedFile, IsCreatedOnlyByClosingAfterAWrite) {
    IniFile file(storage, name);
    EXPECT_TRUE(file.close());
    file.writeReal("Caracter", "Ropa", 0);
    file.writeReal("Caracter", "Hair", -2);
    EXPECT_EQ(file.readReal("Caracter", "Hair", 0), -2);
    EXPECT_FALSE(storage.exists(name));

    EXPECT_TRUE(file.close());
    EXPECT_EQ(storage.read(name), "[Caracter]\nRopa=0\nHair=-2\n");
}

TEST_F(SavedFile, KeepsUnknownKeysSectionsAndTheirOrder) {
    put("[Zoo]\r\nKeeper=Ann Lee\r\n[Caracter]\r\nRopa=1\r\nHair=2\r\nAge=old\r\n");
    EXPECT_TRUE(saveHair(3));
    EXPECT_EQ(storage.read(name), "[Zoo]\nKeeper=Ann Lee\n\n\n[Caracter]\nRopa=1\nHair=3\nAge=old\n");
}

TEST_F(SavedFile, ReadsOnlyWholeFiniteNumbers) {
    for (const std::string value : {"", "nan", "inf", "-inf", "1e999", "3 hats", "1,5", "0x10", "--1"}) {
        put("[Caracter]\nHair=" + value + "\n");
        EXPECT_EQ(hair(), -1) << value;
    }
    put("[Caracter]\n Hair = 2.50 ");
    EXPECT_EQ(hair(), 2.5);
    for (const double value : {1.0 / 3, -1.7976931348623157e308}) {
        EXPECT_TRUE(saveHair(value));
        EXPECT_EQ(hair(), value);
    }
}

TEST_F(SavedFile, TakesAWriteHoweverDamaged) {
    const std::string whole = "\xEF\xBB\xBF; note\n[Caracter]\nRopa=1\nHair=2\n";
    std::vector<std::string> damaged{std::string(100'000, '['), std::string(9, '\0') + whole};
    for (std::size_t length = 0; length < whole.size(); ++length) damaged.push_back(whole.substr(0, length));
    const std::string_view pieces("[]=;#\r\n\n \0\xFFH1", 13);
    std::mt19937 random(1);
    for (int count = 0; count < 100; ++count) {
        for (char& letter : damaged.emplace_back(60, ' ')) letter = pieces[random() % pieces.size()];
    }

    for (const std::string& contents : damaged) {
        put(contents);
        EXPECT_TRUE(saveHair(5));
        EXPECT_EQ(hair(), 5) << testing::PrintToString(contents);
    }
}

TEST_F(SavedFile, ThatCannotBeReadIsLeftAlone) {
    const auto expectLeftAlone = [&](fs::file_type type) {
        EXPECT_EQ(hair(), -1);
        EXPECT_FALSE(saveHair(5));
        EXPECT_EQ(fs::status(folder / name).type(), type);
        EXPECT_EQ(storage.read(name), std::nullopt);
        fs::remove(folder / name);
    };
    put("[Caracter]\nHair=2\n" + std::string(FolderStorage::largestFile, '\n'));
    expectLeftAlone(fs::file_type::regular);
    fs::create_directory(folder / name);
    expectLeftAlone(fs::file_type::directory);
    mkfifo((folder / name).c_str(), 0600);
    expectLeftAlone(fs::file_type::fifo);
}

TEST_F(SavedFile, ThatIsReadOnlyIsReadButNeverReplaced) {
    put("[Caracter]\nHair=2\n");
    using enum fs::perms;
    fs::permissions(folder / name, owner_read | group_read | others_read);
    EXPECT_EQ(hair(), 2);
    EXPECT_FALSE(saveHair(5));
    EXPECT_EQ(hair(), 2);
    EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(SavedFile, WithoutAFolderIsNeverWritten) {
    for (const fs::path& path : {fs::path(), folder / "missing"}) {
        FolderStorage nowhere(path);
        EXPECT_FALSE(nowhere.write(name, "lost"));
        EXPECT_FALSE(nowhere.exists(name));
    }
}

TEST_F(SavedFile, StaysWholeWhenTheDiskFillsUp) {
    put("old");
    const auto writeToATinyDisk = [&] {
        const rlimit tenBytes{10, 10};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tenBytes);
        _exit(storage.write(name, std::string(100, 'x')) ? 1 : 0);
    };
    EXPECT_EXIT(writeToATinyDisk(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(storage.read(name), "old");
    EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(SavedFile, StaysWholeWhenItsWritersAreKilled) {
    const std::string brief(1000, 'a');
    const std::string lengthy(500'000, 'b');
    const auto startWriter = [&] {
        const pid_t writer = fork();
        while (writer == 0) {
            if (!storage.write(name, lengthy) || !storage.write(name, brief)) _exit(1);
        }
        return writer;
    };

    put(brief);
    for (int round = 0; round < 40; ++round) {
        const auto writers = {startWriter(), startWriter()};
        std::this_thread::sleep_for(std::chrono::microseconds(round * 300));
        for (const pid_t writer : writers) {
            ASSERT_GT(writer, 0);
            int status = 0;
            kill(writer, SIGKILL);
            waitpid(writer, &status, 0);
            EXPECT_TRUE(WIFSIGNALED(status)) << "a write failed";
        }
        const auto found = storage.read(name);
        ASSERT_TRUE(found == brief || found == lengthy) << "round " << round;
    }
    EXPECT_TRUE(storage.write(name, brief));
    EXPECT_EQ(filesInFolder(), 1);
}

} // namespace
} // namespace ember
