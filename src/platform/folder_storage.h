#pragma once

#include <cstddef>
#include <filesystem>

#include "platform/host.h"

namespace ember {

/// Keeps the game's files in one folder. If there is no such folder, nothing exists and every write fails. A file may
/// be a symbolic link: a write then replaces the file that it points to, which keeps its permissions.
class FolderStorage : public Storage {
public:
    static constexpr std::size_t largestFile = std::size_t{1} << 20;

    explicit FolderStorage(std::filesystem::path folder);

    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    /// Done at once, and true only once the new file is on the disk.
    bool change(std::string_view name, Edit edit) override;

private:
    std::filesystem::path pathOf(std::string_view name) const;

    std::filesystem::path folder_;
};

} // namespace ember
