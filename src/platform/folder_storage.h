#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/host.h"

namespace ember {

/// Keeps the game's files in one folder. If there is no such folder, nothing exists and every write fails. A file may
/// be a symbolic link: a write then replaces the file that it points to, which keeps its permissions.
class FolderStorage : public Storage {
public:
    static constexpr std::size_t largestFile = std::size_t{1} << 20;

    /// A test's stand-in for a slow disk has each change wait `slowness` before it writes.
    explicit FolderStorage(std::filesystem::path folder, std::chrono::milliseconds slowness = {});

    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    /// Done at once, and true only once the new file is on the disk.
    bool change(std::string_view name, Edit edit) override;

    /// Why no change can be saved, if that is plain before any is tried: the folder cannot be written, or a file in it
    /// is a link into one that cannot, or a loop of links. In words for the player, such as "/data cannot be written:
    /// Read-only file system".
    std::optional<std::string> whyUnwritable() const;

private:
    std::filesystem::path pathOf(std::string_view name) const;

    std::filesystem::path folder_;
    std::chrono::milliseconds slowness_;
};

} // namespace ember
