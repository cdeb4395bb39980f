#include "platform/folder_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <thread>
#include <utility>

#include "platform/data_folder.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

constexpr const char* draftEnding = ".new";

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags, mode_t permissions = 0666)
        : number_(::open(path.c_str(), flags | O_CLOEXEC, permissions)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }

    /// Negative if the file could not be opened, which makes every call on it fail.
    int number() const { return number_; }

private:
    int number_;
};

/// Only a regular file is opened, so a pipe, which would block, never is; and only one of the game's size is read.
Storage::Found load(const fs::path& path) {
    const auto fits = [](const struct stat& status) {
        return S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) <= FolderStorage::largestFile;
    };
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return {};
    if (!fits(status)) return {.exists = true};
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (::fstat(file.number(), &status) != 0 || !fits(status)) return {.exists = true};

    // To its end, which another program may have moved since.
    std::string contents;
    std::array<char, 4096> block{};
    while (contents.size() <= FolderStorage::largestFile) {
        const auto count = ::read(file.number(), block.data(), block.size());
        if (count < 0) return {.exists = true};
        if (count == 0) return {.exists = true, .contents = std::move(contents)};
        contents.append(block.data(), static_cast<std::size_t>(count));
    }
    return {.exists = true};
}

/// The file that a write to `path` replaces: the end of its symbolic links, if it is one. Nothing for a loop of links.
std::optional<fs::path> endOfLinks(fs::path path) {
    for (int links = 0; links < 40; ++links) { // as many as the system follows
        std::error_code notALink;
        const fs::path next = fs::read_symlink(path, notALink);
        if (notALink) return path;
        path = path.parent_path() / next; // which is `next` alone if that is absolute
    }
    return std::nullopt;
}

/// True only once all of `contents` is on the disk. With `permissions` the file has them, and has no others before.
bool create(const fs::path& path, std::string_view contents, std::optional<mode_t> permissions) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL, permissions ? 0600 : 0666);
    while (!contents.empty()) {
        const auto written = ::write(file.number(), contents.data(), contents.size());
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    if (permissions && ::fchmod(file.number(), *permissions) != 0) return false;
    return ::fsync(file.number()) == 0;
}

/// A file that the player has made read-only keeps what it holds, though the folder would let a new one take its place.
bool isReadOnly(const fs::path& path, const struct stat& status) {
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

/// What keeps files from being made in the folder, if anything does, which holds for root too on a read-only disk or
/// for an unchangeable folder.
std::error_code unwritable(const fs::path& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0 ? std::error_code()
                                                      : std::error_code(errno, std::generic_category());
}

} // namespace

FolderStorage::FolderStorage(fs::path folder, std::chrono::milliseconds slowness)
    : folder_(std::move(folder)), slowness_(slowness) {}

bool FolderStorage::exists(std::string_view name) const {
    std::error_code ignored;
    return fs::exists(pathOf(name), ignored);
}

std::optional<std::string> FolderStorage::read(std::string_view name) const {
    return load(pathOf(name)).contents;
}

bool FolderStorage::change(std::string_view name, Edit edit) {
    if (folder_.empty()) return false;
    const auto file = endOfLinks(pathOf(name));
    if (!file) return false;
    const Descriptor folder(file->parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.number() < 0) return false;
    // Another run of the game changes the file only between this run's reading and replacing it, and the two never
    // share the one draft, which has one name so that killed runs leave no litter.
    ::flock(folder.number(), LOCK_EX);

    struct stat status {};
    const bool present = ::stat(file->c_str(), &status) == 0;
    if (present && isReadOnly(*file, status)) return false;
    const auto contents = edit(load(*file));
    if (!contents || contents->size() > largestFile) return false;

    const fs::path draft = fs::path(*file) += draftEnding;
    ::unlink(draft.c_str());
    std::this_thread::sleep_for(slowness_);
    const auto permissions = present ? std::optional(status.st_mode & 07777) : std::nullopt;
    if (!create(draft, *contents, permissions) || ::rename(draft.c_str(), file->c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    ::fsync(folder.number());
    return true;
}

std::optional<std::string> FolderStorage::whyUnwritable(std::string_view name) const {
    const auto because = [](const std::string& what, std::error_code error) { return what + ": " + error.message(); };
    const fs::path path = pathOf(name);
    const auto file = endOfLinks(path);
    if (!file) {
        return because(std::string(name) + " cannot be followed",
                       std::make_error_code(std::errc::too_many_symbolic_link_levels));
    }
    // Without the links' "." and "..", so that a draft too long here is too long as a change names it, too.
    const fs::path into = file->parent_path().lexically_normal();
    std::error_code error = unwritable(into);
    if (!error && !fitsTheSystem(into / draftOf(file->filename().native()))) {
        error = std::make_error_code(std::errc::filename_too_long);
    }
    if (!error) return std::nullopt;
    if (*file == path) return because(folder_.string() + " cannot be written", error);
    return because(std::string(name) + " links into " + into.string() + ", which cannot be written", error);
}

std::string FolderStorage::draftOf(std::string_view name) {
    return std::string(name) + draftEnding;
}

fs::path FolderStorage::pathOf(std::string_view name) const {
    return folder_.empty() ? fs::path() : folder_ / name;
}

} // namespace ember
