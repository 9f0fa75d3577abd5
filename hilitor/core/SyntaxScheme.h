// SyntaxScheme: the keyword map, the colours and the comment tokens that the
// line scan colours a store's lines with.
#pragma once

#include "LineRecord.h"

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velkast::hilitor {

struct KeywordEntry {
    std::string key;      // lower case
    std::string display;  // as written in the list
    std::int32_t kind = 2;
};

struct KeywordMatch {
    Colour colour = 0;
    std::optional<std::string> display;  // given only when retyping is on
};

class SyntaxScheme {
public:
    SyntaxScheme();

    bool backslashEscapes = false;
    Colour stringColour = 0x0000FF;
    std::string blockEnd = "*/";
    std::string blockStart = "/*";
    std::string lineComment = "//";
    bool colouring = true;
    bool retype = true;
    Colour keywordColour = 0x800000;
    Colour commentColour = kDefaultCommentColour;

    // Replaces the whole map with the entries of a keyword list.
    bool LoadList(std::istream& stream);
    bool LoadListText(std::string_view text);
    // A file that cannot be opened leaves the map as it was.
    bool LoadListFile(const std::filesystem::path& path);
    bool Add(std::string_view text);
    bool Remove(std::string_view text);
    std::optional<KeywordMatch> Lookup(std::string_view word) const;

    const KeywordEntry* Find(std::string_view key) const;
    std::size_t KeywordCount() const { return keywords_.size(); }

private:
    void AddEntry(KeywordEntry entry);
    void UpdateBackslashEscapes();

    std::unordered_map<std::string, KeywordEntry> keywords_;
};

// Parses one list entry, "word" or "word,N".
KeywordEntry ParseKeywordEntry(std::string_view text);

std::string ToLower(std::string_view text);

}  // namespace velkast::hilitor
