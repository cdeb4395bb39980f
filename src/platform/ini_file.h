#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace ember {

/// A file of `[sections]` and `key=value` lines. It is read when a value is first asked for, and written only by
/// `close`, which changes the keys that were written and leaves every other as the file holds it by then.
class IniFile {
public:
    /// Which files `close` writes to: any, only one that is there already, or only where there is none yet.
    enum class Into { AnyFile, ExistingFile, NewFile };

    IniFile(Storage& storage, std::string name);
    ~IniFile();

    /// `fallback` if the key is missing or its value is not wholly a finite number.
    double readReal(std::string_view section, std::string_view key, double fallback) const;
    void writeReal(std::string_view section, std::string_view key, double value);

    /// Stores what has been written, if anything. False if that failed, or if `into` ruled out the file. A file that is
    /// there but could not be read is left as it is, since replacing it would lose whatever it holds.
    bool close(Into into = Into::AnyFile);

private:
    struct Document;
    struct Entry {
        std::string section;
        std::string key;
        std::string value;
    };

    Storage& storage_;
    std::string name_;
    mutable std::unique_ptr<Document> read_;
    std::vector<Entry> written_;
};

} // namespace ember
