// Utils: text helpers. An empty search text or delimiter leaves the input as
// it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cbuilder {

// The parts of inpString between occurrences of Delim, each trimmed of blanks
// and dropped when empty; the part after the last Delim is kept as it is when
// not empty. At least one element: an empty one when nothing was kept.
std::vector<std::string> SplitString(std::string_view inpString, std::string_view Delim);
// Replaces every occurrence of szSearch (exact case) from left to right;
// inserted text is never searched again.
void Replace(std::string& szString, std::string_view szSearch, std::string_view szReplace);
// As Replace, but only occurrences that stand as whole words.
void ReplaceWholeWords(std::string& szString, std::string_view szSearch, std::string_view szReplace);
// The text without leading and trailing blanks.
std::string TrimBlanks(std::string_view text);
// Whether a character separates words (TAB, LF, CR, blank and the
// punctuation marks of ASCII).
bool IsWordDelimiter(char c);

} // namespace cbuilder
