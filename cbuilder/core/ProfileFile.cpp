// A profile (INI) file read and written as the system's profile functions do.
#include "ProfileFile.h"

#include "AnsiText.h"
#include "OperatingSystem.h"

namespace cbuilder {

namespace {

bool IsProfileSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\x1a';
}

std::string_view SkipLeadingSpace(std::string_view text)
{
    while (!text.empty() && IsProfileSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view Trim(std::string_view text)
{
    text = SkipLeadingSpace(text);
    while (!text.empty() && IsProfileSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A value as the caller's buffer receives it: without one pair of enclosing
// quotes and cut to bufferSize - 1 characters.
std::string CopyEntry(std::string_view value, std::uint32_t bufferSize)
{
    // Needed before the subtraction below, which would wrap around for 0.
    if (bufferSize == 0)
        return {};
    bool quoted = false;
    // The size test keeps a lone quote character from counting as both the opening and the closing
    // one.
    if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') && value.back() == value.front()) {
        quoted = true;
        value.remove_prefix(1);
    }
    std::string copy(value.substr(0, bufferSize - 1));
    // The closing quote was copied along and goes here. "abc" in double quotes with a bufferSize
    // of 30 is copied as abc plus the quote, then loses it; with a bufferSize of 3 the copy is ab,
    // the quote already cut off. The empty test guards pop_back when bufferSize is 1.
    if (quoted && bufferSize >= value.size() && !copy.empty())
        copy.pop_back();
    return copy;
}

// The number at the start of a text as the system reads it (base 10, or 16,
// 8, 2 after 0x, 0o, 0b), wrapping at 32 bits.
std::int32_t ReadInteger(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::uint32_t base = 10;
    // The prefix letters count in lower case only; "0X1F" stays in base 10 and reads as 0, ending
    // at the X.
    if (text.size() >= 2 && text[0] == '0') {
        switch (text[1]) {
        case 'b': base = 2; break;
        case 'o': base = 8; break;
        case 'x': base = 16; break;
        default: break;
        }
        if (base != 10)
            text.remove_prefix(2);
    }
    std::uint32_t total = 0;
    for (char c : text) {
        std::uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'Z')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'z')
            digit = c - 'a' + 10;
        else
            break;
        // The first character that is no digit of the base ends the number: "12abc" gives 12, and
        // a text without digits gives 0.
        if (digit >= base)
            break;
        // Unsigned arithmetic makes the wrap well defined: "4294967295" ends up as -1. "0x1F" runs
        // 1, then 1 * 16 + 15 = 31.
        total = total * base + digit;
    }
    return static_cast<std::int32_t>(negative ? 0u - total : total);
}

} // namespace

ProfileFile::ProfileFile(const std::optional<std::string>& content)
{
    // The nameless first section takes the keys that stand before any header, and makes
    // sections_.back() valid from the start.
    sections_.push_back({});
    if (!content)
        return;
    std::string_view text = *content;
    while (!text.empty()) {
        // Either character ends a line, so a CR LF pair yields an extra empty line, which is
        // skipped like blank lines are.
        std::size_t end = text.find_first_of("\r\n");
        std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty())
            continue;
        if (line.front() == '[') {
            // The last bracket closes the name and what follows it is dropped. A line with no
            // closing bracket falls through and is kept as a key.
            if (std::size_t close = line.rfind(']'); close != std::string_view::npos) {
                sections_.push_back({std::string(Trim(line.substr(1, close - 1))), {}});
                continue;
            }
        }
        std::size_t equals = line.find('=');
        // A line without an equals sign, such as a plain comment, is kept with no value so that
        // Serialize can write it back.
        if (equals == std::string_view::npos)
            sections_.back().keys.push_back({std::string(line), std::nullopt});
        else
            sections_.back().keys.push_back(
                {std::string(Trim(line.substr(0, equals))), std::string(Trim(line.substr(equals + 1)))});
    }
}

// The first match wins, so a later section of the same name is not searched. An empty name finds
// the nameless section. The pointer holds only until sections_ grows.
ProfileFile::Section* ProfileFile::FindSection(std::string_view name)
{
    name = Trim(name);
    for (Section& section : sections_)
        if (EqualIgnoringCase(section.name, name))
            return &section;
    return nullptr;
}

const ProfileFile::Key* ProfileFile::FindKey(std::string_view section, std::string_view key) const
{
    Section* found = const_cast<ProfileFile*>(this)->FindSection(section);
    if (!found)
        return nullptr;
    key = Trim(key);
    for (const Key& entry : found->keys)
        if (EqualIgnoringCase(entry.name, key))
            return &entry;
    return nullptr;
}

std::string ProfileFile::GetString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                   std::uint32_t bufferSize) const
{
    const Key* found = FindKey(section, key);
    if (found && found->value)
        return CopyEntry(*found->value, bufferSize);
    // Reached also for a key that has no equals sign. The default then goes through CopyEntry as
    // well, so it too loses enclosing quotes and is cut to the buffer.
    while (!defaultValue.empty() && defaultValue.back() == ' ')
        defaultValue.remove_suffix(1);
    return CopyEntry(defaultValue, bufferSize);
}

std::int32_t ProfileFile::GetInt(std::string_view section, std::string_view key, std::int32_t defaultValue) const
{
    // At most 29 characters are looked at. A missing key and an empty value both give the default,
    // but text that is no number gives 0.
    std::string text = GetString(section, key, "", 30);
    return text.empty() ? defaultValue : ReadInteger(text);
}

// Returns whether the content changed, not whether the call succeeded; WriteProfileFileValue
// relies on this to skip needless writes.
bool ProfileFile::Write(std::string_view section, std::string_view key, std::string_view value)
{
    section = SkipLeadingSpace(section);
    key = SkipLeadingSpace(key);
    value = SkipLeadingSpace(value);
    Section* target = FindSection(section);
    if (!target) {
        sections_.push_back({std::string(section), {}});
        // Taken after push_back, which may move the sections and make earlier pointers stale.
        target = &sections_.back();
    }
    std::string_view trimmedKey = Trim(key);
    for (Key& entry : target->keys) {
        if (!EqualIgnoringCase(entry.name, trimmedKey))
            continue;
        // Names are matched ignoring case, values exactly: a change of case alone counts as a
        // change.
        if (entry.value && *entry.value == value)
            return false;
        entry.value = std::string(value);
        return true;
    }
    target->keys.push_back({std::string(key), std::string(value)});
    return true;
}

std::string ProfileFile::Serialize() const
{
    std::string text;
    for (const Section& section : sections_) {
        // The nameless section comes first and gets no header, so its keys are read back into the
        // same place. Lines end in CR LF whatever the file used before, and blank lines are gone.
        if (!section.name.empty())
            text += "[" + section.name + "]\r\n";
        for (const Key& key : section.keys) {
            text += key.name;
            if (key.value)
                text += "=" + *key.value;
            text += "\r\n";
        }
    }
    return text;
}

std::string ProfileFileString(OperatingSystem& os, const std::string& file, const std::string& section,
                              const std::string& key, const std::string& defaultValue, std::uint32_t bufferSize)
{
    return ProfileFile(os.ReadFile(file)).GetString(section, key, defaultValue, bufferSize);
}

std::int32_t ProfileFileInt(OperatingSystem& os, const std::string& file, const std::string& section,
                            const std::string& key, std::int32_t defaultValue)
{
    return ProfileFile(os.ReadFile(file)).GetInt(section, key, defaultValue);
}

bool WriteProfileFileValue(OperatingSystem& os, const std::string& file, const std::string& section,
                           const std::string& key, const std::string& value)
{
    // A file that gives no content starts as an empty profile, so the first write creates it.
    ProfileFile profile(os.ReadFile(file));
    // The value is already there, which counts as success without touching the file.
    if (!profile.Write(section, key, value))
        return true;
    return os.WriteFile(file, profile.Serialize());
}

} // namespace cbuilder
