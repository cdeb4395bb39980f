#include "platform/ini_file.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace ember {

struct IniFile::Document : CSimpleIniA {};

IniFile::IniFile(Storage& storage, std::string name)
    : storage_(storage), name_(std::move(name)), document_(std::make_unique<Document>()) {
    document_->SetSpaces(false);
    if (auto contents = storage_.read(name_)) {
        std::erase(*contents, '\0'); // The parser would stop at the first, and lose every key after it.
        replaceable_ = document_->LoadData(*contents) >= SI_OK;
    } else {
        replaceable_ = !storage_.exists(name_);
    }
}

IniFile::~IniFile() = default;

double IniFile::readReal(std::string_view section, std::string_view key, double fallback) const {
    const std::string_view text = document_->GetValue(std::string(section).c_str(), std::string(key).c_str(), "");
    const char* const end = text.data() + text.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end && std::isfinite(value) ? value : fallback;
}

void IniFile::writeReal(std::string_view section, std::string_view key, double value) {
    std::array<char, 32> text{}; // The longest double takes 24 characters.
    std::to_chars(text.data(), text.data() + text.size() - 1, value);
    document_->SetValue(std::string(section).c_str(), std::string(key).c_str(), text.data());
    changed_ = true;
}

bool IniFile::close() {
    if (!changed_) return true;
    std::string contents;
    const bool stored = replaceable_ && document_->Save(contents) >= SI_OK && storage_.write(name_, contents);
    changed_ = !stored;
    return stored;
}

} // namespace ember
