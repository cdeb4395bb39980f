#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace ember {

/// A file of `[sections]` and `key=value` lines. It is read when it is opened, and written only by `close`.
class IniFile {
public:
    IniFile(Storage& storage, std::string name);
    ~IniFile();

    /// `fallback` if the key is missing or its value is not wholly a finite number.
    double readReal(std::string_view section, std::string_view key, double fallback) const;
    void writeReal(std::string_view section, std::string_view key, double value);

    /// Stores what has been written, if anything, among the keys that were there already. False if that failed. A file
    /// that is there but could not be read is left as it is, since replacing it would lose whatever it holds.
    bool close();

private:
    struct Document;

    Storage& storage_;
    std::string name_;
    std::unique_ptr<Document> document_;
    bool replaceable_ = false;
    bool changed_ = false;
};

} // namespace ember
