#include "platform/ini_file.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace ember {

struct IniFile::Document : CSimpleIniA {
    Document() { SetSpaces(false); }

    /// False if `contents` is not a document.
    bool load(std::string contents) {
        std::erase(contents, '\0'); // The parser would stop at the first, and lose every key after it.
        return LoadData(contents) >= SI_OK;
    }
};

IniFile::IniFile(Storage& storage, std::string name) : storage_(storage), name_(std::move(name)) {}

IniFile::~IniFile() = default;

double IniFile::readReal(std::string_view section, std::string_view key, double fallback) const {
    const auto latest = std::find_if(written_.rbegin(), written_.rend(),
                                     [&](const Entry& entry) { return entry.section == section && entry.key == key; });
    if (!read_) {
        read_ = std::make_unique<Document>();
        if (auto contents = storage_.read(name_)) read_->load(std::move(*contents));
    }
    const std::string_view text = latest != written_.rend()
                                      ? std::string_view(latest->value)
                                      : read_->GetValue(std::string(section).c_str(), std::string(key).c_str(), "");
    const char* const end = text.data() + text.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end && std::isfinite(value) ? value : fallback;
}

void IniFile::writeReal(std::string_view section, std::string_view key, double value) {
    std::array<char, 32> text{}; // The longest double takes 24 characters.
    std::to_chars(text.data(), text.data() + text.size() - 1, value);
    written_.push_back({std::string(section), std::string(key), text.data()});
}

bool IniFile::close(Into into) {
    if (written_.empty()) return true;
    // Made on whatever thread the storage writes on, of what the file holds by then.
    const auto edit = [into, written = written_](const Storage::Found& found) -> std::optional<std::string> {
        if (found.exists ? into == Into::NewFile : into == Into::ExistingFile) return std::nullopt;
        Document document;
        if (found.exists && !(found.contents && document.load(*found.contents))) return std::nullopt;
        for (const auto& [section, key, value] : written) {
            document.SetValue(section.c_str(), key.c_str(), value.c_str());
        }
        std::string contents;
        return document.Save(contents) >= SI_OK ? std::optional(std::move(contents)) : std::nullopt;
    };
    const bool stored = storage_.change(name_, edit);
    if (stored) {
        written_.clear();
        read_.reset(); // What the file holds now is what a value is read from.
    }
    return stored;
}

} // namespace ember
