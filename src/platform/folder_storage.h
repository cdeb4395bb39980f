#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/host.h"

namespace ember {

/// Keeps the game's files in one folder. If there is no such folder, nothing exists and every write fails. A file may
/// be a symbolic link: a write then replaces the file that it points to, which keeps its permissions.
class FolderStorage : public Storage {
public:
    static constexpr std::size_t largestFile = std::size_t{1} << 20;

    /// Told why a change could not be written, such as "No space left on device", on the thread that changes.
    using Reporter = std::function<void(std::error_code why)>;

    /// A test's stand-in for a slow disk has each change wait `slowness` before it writes. The reporter hears of each
    /// reason once, however many changes fail for it, a read-only file among them; not of a change that the edit
    /// declines.
    explicit FolderStorage(std::filesystem::path folder, std::chrono::milliseconds slowness = {},
                           Reporter reporter = {});

    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    /// Done at once, and true only once the new file is on the disk.
    bool change(std::string_view name, Edit edit) override;

    /// Why no change of the file can be saved, if that is plain before any is tried: the folder that the file, or the
    /// end of its links, is in cannot be written, or its draft's name would be too long there, or the links loop, or
    /// the file is read-only. The file is found as a change finds it. In words for the player, such as "/data cannot be
    /// written: Read-only file system".
    std::optional<std::string> whyUnwritable(std::string_view name) const;

    /// The draft that a change of the file writes first, beside it (or the end of its links), and then puts in its
    /// place: the longest name that a change writes.
    static std::string draftOf(std::string_view name);

private:
    std::filesystem::path pathOf(std::string_view name) const;
    /// False, once the reporter has heard why, if it is new.
    bool lost(std::error_code why);

    std::filesystem::path folder_;
    std::chrono::milliseconds slowness_;
    Reporter reporter_;
    std::vector<std::error_code> reported_;
};

} // namespace ember
