// A profile (INI) file read and written the way the system's profile
// functions do it, for the native build, which has no such functions:
//  - lines end at every CR or LF; blank lines are dropped; blanks (and TAB,
//    the other white space and character 26) around section names, key names
//    and values are removed;
//  - section and key names are compared without regard to case, and only the
//    first section of a name is searched;
//  - a value (or the default, after its trailing blanks are cut) enclosed in
//    one pair of matching ' or " quotes is read without them;
//  - a value is cut to the buffer's size less one character, and a quoted
//    value cut that way also loses its last character, as the system's own
//    functions do;
//  - a number is read from the value (at most 29 characters) with an
//    optional sign and the prefixes 0x, 0o and 0b, wrapping at 32 bits; an
//    empty value gives the default;
//  - a write removes leading blanks from the names and the value, appends a
//    new key at the end of its section and a new section at the end of the
//    file, leaves the file untouched when the value is already there, and
//    otherwise writes the whole file again in the system's form (key=value
//    lines, CR LF, no blank lines).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cbuilder {

class OperatingSystem;

class ProfileFile {
public:
    // content is the file's bytes; nothing for a missing file.
    explicit ProfileFile(const std::optional<std::string>& content);

    std::string GetString(std::string_view section, std::string_view key, std::string_view defaultValue,
                          std::uint32_t bufferSize) const;
    std::int32_t GetInt(std::string_view section, std::string_view key, std::int32_t defaultValue) const;
    // Sets the key; false when the value was there already.
    bool Write(std::string_view section, std::string_view key, std::string_view value);

    // The file's text in the system's form.
    std::string Serialize() const;

private:
    struct Key {
        std::string name;
        std::optional<std::string> value;
    };
    struct Section {
        std::string name;
        std::vector<Key> keys;
    };

    Section* FindSection(std::string_view name);
    const Key* FindKey(std::string_view section, std::string_view key) const;

    std::vector<Section> sections_;
};

// The profile functions on a file that os reads and writes.
std::string ProfileFileString(OperatingSystem& os, const std::string& file, const std::string& section,
                              const std::string& key, const std::string& defaultValue, std::uint32_t bufferSize);
std::int32_t ProfileFileInt(OperatingSystem& os, const std::string& file, const std::string& section,
                            const std::string& key, std::int32_t defaultValue);
bool WriteProfileFileValue(OperatingSystem& os, const std::string& file, const std::string& section,
                           const std::string& key, const std::string& value);

} // namespace cbuilder
