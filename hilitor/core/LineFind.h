// The editor's find within one line of text: the first occurrence of a text,
// with or without case, and the whole-word test by the line scan's word
// separators. The editor's Find and Replace All use it, and so does find in
// files, so that all three find the same.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace velkast::hilitor {

// The 0-based index in text of the first occurrence of findString in the
// part of count characters from index from. Only that first occurrence
// counts: when it fails the whole-word test the part has no match, even if a
// later one would pass. Case is folded for ASCII letters only.
std::optional<int> FindInLineText(std::string_view text, std::size_t from, std::size_t count,
                                  std::string_view findString, bool matchWhole, bool matchCase);

}  // namespace velkast::hilitor
