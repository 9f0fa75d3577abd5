// TextSearch: the Boyer-Moore-Horspool byte search behind every member of File
// that looks for a string, in its case-sensitive and case-folded forms.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace scanrep {

// Texts and patterns are bytes of the ANSI code page, shorter than 2^31 bytes;
// offsets are 32-bit as in the File interface.

// Shift for each byte value (taken unsigned) under the pattern's last position.
using SkipTable = std::array<std::int32_t, 256>;

// Entries default to the pattern length; each byte of the pattern but the last
// gets its distance from the end, later occurrences overwriting earlier ones.
void BuildSkipTable(std::string_view pattern, SkipTable& table);

// Offset of the first match of pattern whose first byte lies at or after start,
// or -1. A negative start, or one past the text, finds nothing. An empty
// pattern "matches" at start when 1 <= start <= text length, so an empty
// pattern searched from 0 is never found.
std::int32_t FindBytes(std::string_view text, std::string_view pattern, std::int32_t start);

// Upper-casing of the "C" locale: a-z become A-Z, every other byte stays.
unsigned char FoldCase(unsigned char byte);
std::string FoldCase(std::string_view text);

// Case-insensitive FindBytes. foldedPattern must already be upper-cased with
// FoldCase; table is rebuilt from it here and left filled for the caller,
// which keeps it between searches.
std::int32_t FindFolded(std::string_view text, std::string_view foldedPattern,
                        std::int32_t start, SkipTable& table);

} // namespace scanrep
