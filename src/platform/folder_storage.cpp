#include "platform/folder_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <utility>

namespace ember {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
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

/// True only once all of `contents` is on the disk.
bool create(const fs::path& path, std::string_view contents) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    while (!contents.empty()) {
        const auto written = ::write(file.number(), contents.data(), contents.size());
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.number()) == 0;
}

/// A file that the player has made read-only keeps what it holds, though the folder would let a new one take its place.
bool isReadOnly(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return false; // not there yet
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

} // namespace

FolderStorage::FolderStorage(fs::path folder) : folder_(std::move(folder)) {}

bool FolderStorage::exists(std::string_view name) const {
    std::error_code ignored;
    return fs::exists(pathOf(name), ignored);
}

std::optional<std::string> FolderStorage::read(std::string_view name) const {
    // Only a regular file has a size, so a pipe, which would block, is never opened.
    std::error_code error;
    const auto size = fs::file_size(pathOf(name), error);
    if (error || size > largestFile) return std::nullopt;

    std::string contents(size, '\0');
    std::ifstream file(pathOf(name), std::ios::binary);
    if (!file.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return contents;
}

bool FolderStorage::write(std::string_view name, std::string_view contents) {
    const Descriptor folder(folder_, O_RDONLY | O_DIRECTORY);
    if (folder.number() < 0 || contents.size() > largestFile) return false;
    // Drafts have one name, so that killed runs leave no litter; the lock keeps two runs off the same draft.
    ::flock(folder.number(), LOCK_EX);
    if (isReadOnly(pathOf(name))) return false;

    const fs::path draft = pathOf(name) += ".new";
    ::unlink(draft.c_str());
    if (!create(draft, contents) || ::rename(draft.c_str(), pathOf(name).c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    ::fsync(folder.number());
    return true;
}

fs::path FolderStorage::pathOf(std::string_view name) const {
    return folder_.empty() ? fs::path() : folder_ / name;
}

} // namespace ember
