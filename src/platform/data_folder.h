#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace ember {

/// Where a program named `program` keeps its data by the XDG rules: in `XDG_DATA_HOME`, or else in
/// `$HOME/.local/share`. A variable that is empty or holds a relative path counts as unset. Nothing if neither gives
/// a place.
std::optional<std::filesystem::path> dataFolder(const char* dataHome, const char* home, const char* program);

/// Makes whatever is missing of the folder's path, each folder for the user alone. Says why not, if it cannot; before
/// it makes any folder, a path too long for the system, or one in which a file named `longestName` would be.
std::error_code makeFolder(const std::filesystem::path& folder, std::string_view longestName);

/// Whether the system takes the path, whose names and length have limits.
bool fitsTheSystem(const std::filesystem::path& path);

} // namespace ember
