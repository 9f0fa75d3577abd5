// SyntaxScheme: keyword list parsing and lookup. The first entry of a key
// wins; later duplicates are dropped.
#include "SyntaxScheme.h"

#include <fstream>
#include <sstream>

namespace velkast::hilitor {

namespace {

// Turns keyword list entries into a map from lower-case word to entry and answers lookups from it.
// Loading trims each line, parses it and adds it, while Add parses its text untrimmed; both store
// through AddEntry, which keeps an entry already there. Both also set backslashEscapes anew from
// blockEnd, so a changed blockEnd counts from the next load or Add.
constexpr std::size_t kKeywordBuckets = 2047;

std::string_view TrimWhiteSpace(std::string_view text)
{
    constexpr std::string_view kWhite = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kWhite);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kWhite);
    return text.substr(first, last - first + 1);
}

// Stops at the first character that is no digit, so "12ab" gives 12, while " 3" and an empty text
// give 0. The clamp after each digit keeps the 64-bit value from overflowing however long the
// number is.
std::int32_t LeadingNumber(std::string_view text)
{
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > INT32_MAX)
            value = INT32_MAX;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

KeywordEntry ParseKeywordEntry(std::string_view text)
{
    KeywordEntry entry;
    // The last comma splits, so "a,b,3" has the display "a,b" and kind 3. Without a comma the kind
    // stays 2; "word," gives 0.
    const auto comma = text.rfind(',');
    if (comma == std::string_view::npos) {
        entry.display = std::string(text);
    } else {
        entry.display = std::string(text.substr(0, comma));
        entry.kind = LeadingNumber(text.substr(comma + 1));
    }
    entry.key = ToLower(entry.display);
    return entry;
}

SyntaxScheme::SyntaxScheme()
{
    keywords_.rehash(kKeywordBuckets);
}

bool SyntaxScheme::LoadList(std::istream& stream)
{
    keywords_.clear();
    std::string line;
    while (std::getline(stream, line))
        AddEntry(ParseKeywordEntry(TrimWhiteSpace(line)));
    UpdateBackslashEscapes();
    return true;
}

bool SyntaxScheme::LoadListText(std::string_view text)
{
    std::istringstream stream{std::string(text)};
    return LoadList(stream);
}

bool SyntaxScheme::LoadListFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    return LoadList(file);
}

bool SyntaxScheme::Add(std::string_view text)
{
    KeywordEntry entry = ParseKeywordEntry(text);
    UpdateBackslashEscapes();
    if (keywords_.contains(entry.key))
        return false;
    AddEntry(std::move(entry));
    return true;
}

bool SyntaxScheme::Remove(std::string_view text)
{
    return keywords_.erase(ToLower(text)) > 0;
}

std::optional<KeywordMatch> SyntaxScheme::Lookup(std::string_view word) const
{
    const KeywordEntry* entry = Find(word);
    if (!entry)
        return std::nullopt;
    KeywordMatch match{keywordColour, std::nullopt};
    if (retype)
        match.display = entry->display;
    return match;
}

// Keys are lower case and the word is not lowered here, so "INT" never matches.
const KeywordEntry* SyntaxScheme::Find(std::string_view key) const
{
    if (keywords_.empty())
        return nullptr;
    const auto found = keywords_.find(std::string(key));
    return found == keywords_.end() ? nullptr : &found->second;
}

void SyntaxScheme::AddEntry(KeywordEntry entry)
{
    // Copied out first, because the entry is moved into the map whole, its own key included.
    std::string key = entry.key;
    keywords_.try_emplace(std::move(key), std::move(entry));
}

void SyntaxScheme::UpdateBackslashEscapes()
{
    backslashEscapes = blockEnd == "*/";
}

}  // namespace velkast::hilitor
