#include "platform/folder_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <thread>
#include <utility>

#include "platform/data_folder.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

constexpr const char* draftEnding = ".new";

class Descriptor {
public:
    Descriptor() = default;
    /// `path` from the folder open as `folder`, or from the working folder for AT_FDCWD.
    Descriptor(int folder, const fs::path& path, int flags, mode_t permissions = 0666)
        : number_(::openat(folder, path.c_str(), flags | O_CLOEXEC, permissions)) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }

    /// Negative if the file could not be opened, which makes every call on it fail.
    int number() const { return number_; }

private:
    int number_ = -1;
};

/// What the last call that failed says of why.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Only a regular file is opened, so a pipe, which would block, never is; and only one of the game's size is read.
Storage::Found load(int folder, const fs::path& path) {
    const auto fits = [](const struct stat& status) {
        return S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) <= FolderStorage::largestFile;
    };
    struct stat status {};
    if (::fstatat(folder, path.c_str(), &status, 0) != 0) return {};
    if (!fits(status)) return {.exists = true};
    const Descriptor file(folder, path, O_RDONLY | O_NONBLOCK);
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

/// Where a change of a file is written.
struct Place {
    Descriptor folder; ///< that holds the file, or the end of its links, open to be read and locked
    std::string name;  ///< of the file in that folder
    fs::path shown;    ///< the folder's path as the links give it, for the player
    bool linked = false;
    std::error_code error; ///< why the folder cannot be opened, if it cannot, and then it is not
};

/// The place of the file `name` in `folder`, or of the end of its links. Each link is followed from the folder that
/// holds it, as the system follows it: the links within its path before its "..", and however long the path that it
/// makes with that folder's.
Place locate(const fs::path& folder, std::string_view name) {
    Place place{.name = std::string(name), .shown = folder};
    const auto failed = [&place](int error) {
        place.error = {error, std::generic_category()};
        return std::move(place);
    };
    Descriptor within(AT_FDCWD, folder, O_PATH | O_DIRECTORY);
    if (within.number() < 0) return failed(errno);
    for (int links = 0;; ++links) {
        std::array<char, PATH_MAX> target{};
        const auto length = ::readlinkat(within.number(), place.name.c_str(), target.data(), target.size());
        if (length < 0 && (errno == EINVAL || errno == ENOENT)) break; // not a link, or not there yet
        if (length < 0) return failed(errno);
        if (links == 40) return failed(ELOOP); // as many as the system follows
        const fs::path next(std::string(target.data(), static_cast<std::size_t>(length)));
        place.name = next.filename();
        place.linked = true;
        if (!next.has_parent_path()) continue;
        place.shown = next.is_absolute() ? next.parent_path() : place.shown / next.parent_path();
        Descriptor into(within.number(), next.parent_path(), O_PATH | O_DIRECTORY);
        if (into.number() < 0) return failed(errno);
        within = std::move(into);
    }
    if (place.name.empty() || place.name == "." || place.name == "..") return failed(EISDIR);
    Descriptor opened(within.number(), ".", O_RDONLY | O_DIRECTORY);
    if (opened.number() < 0) return failed(errno);
    place.folder = std::move(opened);
    return place;
}

/// Says why not, unless all of `contents` is on the disk. With `permissions` the file has them, and has no others
/// before.
std::error_code create(int folder, const std::string& name, std::string_view contents,
                       std::optional<mode_t> permissions) {
    const Descriptor file(folder, name, O_WRONLY | O_CREAT | O_EXCL, permissions ? 0600 : 0666);
    if (file.number() < 0) return lastError();
    while (!contents.empty()) {
        const auto written = ::write(file.number(), contents.data(), contents.size());
        if (written < 0) return lastError();
        if (written == 0) return std::make_error_code(std::errc::io_error);
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    if (permissions && ::fchmod(file.number(), *permissions) != 0) return lastError();
    if (::fsync(file.number()) != 0) return lastError();
    return {};
}

/// A file that the player has made read-only keeps what it holds, though the folder would let a new one take its place.
bool isReadOnly(int folder, const std::string& name, const struct stat& status) {
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::faccessat(folder, name.c_str(), W_OK, 0) != 0;
}

} // namespace

FolderStorage::FolderStorage(fs::path folder, std::chrono::milliseconds slowness, Reporter reporter)
    : folder_(std::move(folder)), slowness_(slowness), reporter_(std::move(reporter)) {}

bool FolderStorage::exists(std::string_view name) const {
    std::error_code ignored;
    return fs::exists(pathOf(name), ignored);
}

std::optional<std::string> FolderStorage::read(std::string_view name) const {
    return load(AT_FDCWD, pathOf(name)).contents;
}

bool FolderStorage::change(std::string_view name, Edit edit) {
    if (folder_.empty()) return false;
    const Place file = locate(folder_, name);
    if (file.error) return lost(file.error);
    const int folder = file.folder.number();
    // Another run of the game changes the file only between this run's reading and replacing it, and the two never
    // share the one draft, which has one name so that killed runs leave no litter.
    ::flock(folder, LOCK_EX);

    struct stat status {};
    const bool present = ::fstatat(folder, file.name.c_str(), &status, 0) == 0;
    if (present && isReadOnly(folder, file.name, status)) {
        return lost(std::make_error_code(std::errc::permission_denied));
    }
    const auto contents = edit(load(folder, file.name));
    if (!contents) return false;
    if (contents->size() > largestFile) return lost(std::make_error_code(std::errc::file_too_large));

    const std::string draft = draftOf(file.name);
    ::unlinkat(folder, draft.c_str(), 0);
    std::this_thread::sleep_for(slowness_);
    std::optional<mode_t> permissions;
    if (present) permissions = status.st_mode & 07777;
    std::error_code error = create(folder, draft, *contents, permissions);
    if (!error && ::renameat(folder, draft.c_str(), folder, file.name.c_str()) != 0) {
        error = lastError();
    }
    if (error) {
        ::unlinkat(folder, draft.c_str(), 0);
        return lost(error);
    }
    ::fsync(folder);
    return true;
}

std::optional<std::string> FolderStorage::whyUnwritable(std::string_view name) const {
    const auto because = [](const std::string& what, std::error_code error) { return what + ": " + error.message(); };
    // Judged where a change writes, as it writes: in the folder that it has open, where only the draft's name has a
    // limit. The folder's own permissions hold for root too on a read-only disk, or for an unchangeable folder.
    const Place file = locate(folder_, name);
    std::error_code error = file.error;
    if (!error && ::faccessat(file.folder.number(), ".", W_OK | X_OK, 0) != 0) error = lastError();
    if (!error && !fitsTheSystem(draftOf(file.name))) error = std::make_error_code(std::errc::filename_too_long);
    if (!error) {
        struct stat status {};
        const int folder = file.folder.number();
        if (::fstatat(folder, file.name.c_str(), &status, 0) != 0 || !isReadOnly(folder, file.name, status)) {
            return std::nullopt;
        }
        if (!file.linked) return std::string(name) + " is read-only";
        return std::string(name) + " links to " + (file.shown / file.name).string() + ", which is read-only";
    }
    if (error == std::errc::too_many_symbolic_link_levels) {
        return because(std::string(name) + " cannot be followed", error);
    }
    if (!file.linked) return because(folder_.string() + " cannot be written", error);
    return because(std::string(name) + " links into " + file.shown.string() + ", which cannot be written", error);
}

std::string FolderStorage::draftOf(std::string_view name) {
    return std::string(name) + draftEnding;
}

bool FolderStorage::lost(std::error_code why) {
    if (reporter_ && std::ranges::find(reported_, why) == reported_.end()) {
        reported_.push_back(why);
        reporter_(why);
    }
    return false;
}

fs::path FolderStorage::pathOf(std::string_view name) const {
    return folder_.empty() ? fs::path() : folder_ / name;
}

} // namespace ember
