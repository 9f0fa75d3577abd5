// Utils: text helpers.
#include "UtilsText.h"

#include <array>

namespace cbuilder {

namespace {

// Trims, splits and replaces text byte by byte. The delimiter table is built at compile time;
// letters, digits, the underscore and bytes from 128 up stay false and so belong to words.
// ReplaceWholeWords consults it through IsWordDelimiter on both sides of a match.
constexpr std::array<bool, 256> MakeDelimiterTable()
{
    std::array<bool, 256> table{};
    table['\t'] = table['\n'] = table['\r'] = true;
    for (int c = 32; c <= 126; ++c) {
        bool letterOrDigit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        table[c] = !letterOrDigit && c != '_';
    }
    return table;
}

constexpr std::array<bool, 256> delimiterTable = MakeDelimiterTable();

} // namespace

std::string TrimBlanks(std::string_view text)
{
    // Only the space character counts as a blank; tabs and line ends stay.
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

bool IsWordDelimiter(char c)
{
    // char may be signed; without the cast a byte above 127 could give a negative index.
    return delimiterTable[static_cast<unsigned char>(c)];
}

// With ";" as Delim, "a; b ;;c " gives "a", "b" and "c ": the empty part is dropped and the last
// one is not trimmed.
std::vector<std::string> SplitString(std::string_view inpString, std::string_view Delim)
{
    if (Delim.empty())
        return {std::string(inpString)};
    std::vector<std::string> parts;
    std::size_t at;
    while ((at = inpString.find(Delim)) != std::string_view::npos) {
        std::string part = TrimBlanks(inpString.substr(0, at));
        if (!part.empty())
            parts.push_back(std::move(part));
        inpString.remove_prefix(at + Delim.size());
    }
    if (!inpString.empty())
        parts.emplace_back(inpString);
    if (parts.empty())
        parts.emplace_back();
    return parts;
}

void Replace(std::string& szString, std::string_view szSearch, std::string_view szReplace)
{
    if (szSearch.empty())
        return;
    std::size_t at = 0;
    while ((at = szString.find(szSearch, at)) != std::string::npos) {
        szString.replace(at, szSearch.size(), szReplace);
        // Skipping the inserted text lets "a" be replaced by "aa" without looping forever.
        at += szReplace.size();
    }
}

void ReplaceWholeWords(std::string& szString, std::string_view szSearch, std::string_view szReplace)
{
    if (szSearch.empty())
        return;
    std::size_t at = 0;
    while ((at = szString.find(szSearch, at)) != std::string::npos) {
        const std::size_t end = at + szSearch.size();
        // Both ends of the text count as word borders: "Count" is replaced in "Count+1" but not in
        // "Count1".
        const bool startsWord = at == 0 || IsWordDelimiter(szString[at - 1]);
        const bool endsWord = end == szString.size() || IsWordDelimiter(szString[end]);
        if (startsWord && endsWord) {
            szString.replace(at, szSearch.size(), szReplace);
            at += szReplace.size();
        } else {
            at = end;
        }
    }
}

} // namespace cbuilder
