// The line rules of the form reader.
#include "FormParser.h"

#include <algorithm>
#include <utility>

namespace designpad {

namespace {

// Bytes 0x20 and below are trimmed; bytes from 0x80 (0xFE, 0xFD) stay.
bool IsTrimmed(char c)
{
    // Without the cast a signed char would make 0xFE negative and so below 0x20, and stored line
    // breaks at either end of a value would be lost.
    return static_cast<unsigned char>(c) <= 0x20;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsTrimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

std::int32_t PropertyCode(std::string_view name)
{
    static constexpr std::pair<std::string_view, std::int32_t> kPseudo[] = {{"(Width)", kLineWidth},
        {"(Height)", kLineHeight}, {"(Left)", kLineLeft}, {"(Top)", kLineTop}, {"(Name)", kLineName}};
    for (const auto& [pseudo, code] : kPseudo)
        if (name == pseudo)
            return code;
    // Any other name is an ordinary property, so a line with an equals sign is never dropped, not
    // even one with an empty name. "(Class)" is not in the table and comes out as ordinary too.
    return kLineProperty;
}

// Reached only for a word followed by a blank. A bare "BeginFont" goes to KeywordCode instead,
// gets 0 and is dropped.
std::int32_t OpeningCode(std::string_view word)
{
    if (word == "BeginForm")
        return kLineBeginForm;
    if (word == "BeginControl")
        return kLineBeginControl;
    if (word == "BeginFont")
        return kLineBeginFont;
    return 0;
}

std::int32_t KeywordCode(std::string_view word)
{
    // These words must stand alone on their line: "EndForm x" has a blank, goes to OpeningCode and
    // is dropped. Case has to match exactly.
    static constexpr std::pair<std::string_view, std::int32_t> kKeywords[] = {{"EndForm", kLineEndForm},
        {"EndControl", kLineEndControl}, {"EndFont", kLineEndFont}, {"BeginEvents", kLineBeginEvents},
        {"EndEvents", kLineEndEvents}, {"BeginUserProp", kLineBeginUserProp}, {"EndUserProp", kLineEndUserProp}};
    for (const auto& [keyword, code] : kKeywords)
        if (word == keyword)
            return code;
    return 0;
}

// The entry of one trimmed, non-empty line; code 0 when the line is dropped.
FormEntry EntryOfLine(std::string_view line)
{
    FormEntry entry;
    // The equals sign is looked for before the blank, and only the first one cuts: "Caption = a
    // b=c" gives the name "Caption" and the value "a b=c".
    if (auto equals = line.find('='); equals != std::string_view::npos) {
        entry.name = Trim(line.substr(0, equals));
        entry.value = Trim(line.substr(equals + 1));
        entry.code = PropertyCode(entry.name);
    } else if (auto blank = line.find(' '); blank != std::string_view::npos) {
        // Only a space separates here; a tab inside the line leaves it one unknown word, which is
        // dropped.
        entry.name = line.substr(0, blank);
        entry.value = Trim(line.substr(blank + 1));
        entry.code = OpeningCode(entry.name);
    } else {
        entry.name = line;
        entry.code = KeywordCode(line);
    }
    return entry;
}

} // namespace

std::vector<FormEntry> ParseFormText(std::string_view text)
{
    // One entry at most per line: the table is allocated once.
    std::vector<FormEntry> entries;
    entries.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r')) + 1);
    std::size_t start = 0;
    // For "a\rb", of size 3, start goes 0, 2, 4 and the loop ends. A text that ends in CR has one
    // more, empty line, which is skipped below.
    while (start <= text.size()) {
        std::size_t end = text.find('\r', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // The LF of a CR LF pair is left at the front of the next line and trimmed off here. A
        // lone LF does not end a line.
        line = Trim(line.substr(0, line.find('\0'))); // the reader sees C strings
        start = end + 1;
        if (line.empty() || line.front() == ';')
            continue;
        FormEntry entry = EntryOfLine(line);
        if (entry.code != 0)
            entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace designpad
