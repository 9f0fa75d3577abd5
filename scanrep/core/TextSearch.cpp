// TextSearch: the Boyer-Moore-Horspool byte search behind every member of File
// that looks for a string, in its case-sensitive and case-folded forms.
#include "TextSearch.h"

namespace scanrep {

namespace {

// Horspool's loop over text, with every text byte passed through mapByte
// before it is compared or used for the skip. The pattern is compared as is.
template <typename MapByte>
std::int32_t Horspool(std::string_view text, std::string_view pattern, std::int32_t start,
                      const SkipTable& table, MapByte mapByte)
{
    const auto textLength = static_cast<std::int64_t>(text.size());
    const auto patternLength = static_cast<std::int64_t>(pattern.size());
    if (textLength == 0 || start < 0)
        return -1;
    if (patternLength == 0)
        return start >= 1 && start <= textLength ? start : -1;

    auto byteAt = [&](std::int64_t offset) {
        return mapByte(static_cast<unsigned char>(text[static_cast<std::size_t>(offset)]));
    };
    // pos is the text offset under the pattern's last byte; the pattern's
    // first byte is then at pos - patternLength + 1 >= start >= 0.
    for (std::int64_t pos = start + patternLength - 1; pos < textLength; pos += table[byteAt(pos)]) {
        std::int64_t k = patternLength - 1;
        while (k >= 0 && byteAt(pos - (patternLength - 1 - k)) ==
                             static_cast<unsigned char>(pattern[static_cast<std::size_t>(k)]))
            --k;
        if (k < 0)
            return static_cast<std::int32_t>(pos - patternLength + 1);
    }
    return -1;
}

} // namespace

void BuildSkipTable(std::string_view pattern, SkipTable& table)
{
    const auto patternLength = static_cast<std::int32_t>(pattern.size());
    table.fill(patternLength);
    for (std::int32_t j = 0; j + 1 < patternLength; ++j)
        table[static_cast<unsigned char>(pattern[j])] = patternLength - 1 - j;
}

std::int32_t FindBytes(std::string_view text, std::string_view pattern, std::int32_t start)
{
    SkipTable table;
    BuildSkipTable(pattern, table);
    return Horspool(text, pattern, start, table, [](unsigned char byte) { return byte; });
}

unsigned char FoldCase(unsigned char byte)
{
    return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

std::string FoldCase(std::string_view text)
{
    std::string folded(text);
    for (char& c : folded)
        c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
    return folded;
}

std::int32_t FindFolded(std::string_view text, std::string_view foldedPattern,
                        std::int32_t start, SkipTable& table)
{
    BuildSkipTable(foldedPattern, table);
    return Horspool(text, foldedPattern, start, table,
                    [](unsigned char byte) { return FoldCase(byte); });
}

} // namespace scanrep
