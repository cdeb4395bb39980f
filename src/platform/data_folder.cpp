/*
 * Finds the folder for a program's data and creates it one level at a time, after checking that
 * the whole path is within the system's limits.
 */
#include "platform/data_folder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace ember {
namespace {

namespace fs = std::filesystem;

// An empty path is not absolute, so this one test covers an empty variable as well as a relative
// one.
std::optional<fs::path> fullPath(const char* variable) {
    if (variable == nullptr || !fs::path(variable).is_absolute()) return std::nullopt;
    return fs::path(variable);
}

} // namespace

// With `dataHome` "saves", `home` "/home/user" and `program` "ember", the relative path is passed
// over and the result is "/home/user/.local/share/ember".
std::optional<fs::path> dataFolder(const char* dataHome, const char* home, const char* program) {
    if (const auto folder = fullPath(dataHome)) return *folder / program;
    if (const auto folder = fullPath(home)) return *folder / ".local" / "share" / program;
    return std::nullopt;
}

std::error_code makeFolder(const fs::path& folder, std::string_view longestName) {
    // Else the system would make every folder up to its limit before it refused one, or every folder and then no file.
    if (!fitsTheSystem(folder / longestName)) return std::make_error_code(std::errc::filename_too_long);
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        // A folder that already exists keeps its permissions; 0700 applies only to new ones.
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return {errno, std::generic_category()};
    }
    // EEXIST is also what mkdir reports for a plain file, so the end result has to be checked.
    std::error_code error;
    if (!fs::is_directory(folder, error) && !error) error = std::make_error_code(std::errc::not_a_directory);
    return error;
}

bool fitsTheSystem(const fs::path& path) {
    // PATH_MAX counts the closing null and NAME_MAX does not, hence "<" here and "<=" below.
    return path.native().size() < PATH_MAX &&
           std::ranges::all_of(path, [](const fs::path& name) { return name.native().size() <= NAME_MAX; });
}

} // namespace ember
