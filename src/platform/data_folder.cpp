#include "platform/data_folder.h"

#include <sys/stat.h>

#include <cerrno>

namespace ember {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> fullPath(const char* variable) {
    if (variable == nullptr || !fs::path(variable).is_absolute()) return std::nullopt;
    return fs::path(variable);
}

} // namespace

std::optional<fs::path> dataFolder(const char* dataHome, const char* home, const char* program) {
    if (const auto folder = fullPath(dataHome)) return *folder / program;
    if (const auto folder = fullPath(home)) return *folder / ".local" / "share" / program;
    return std::nullopt;
}

std::error_code makeFolder(const fs::path& folder) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return {errno, std::generic_category()};
    }
    std::error_code error;
    if (!fs::is_directory(folder, error) && !error) error = std::make_error_code(std::errc::not_a_directory);
    return error;
}

} // namespace ember
