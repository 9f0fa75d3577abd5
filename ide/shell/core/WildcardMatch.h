// The wildcard match of the IDE: the output window reads "Found in" rows with
// it and find in files picks file names with it.
#pragma once

#include <string>

namespace velkast::shell {

// Whether the whole text matches the pattern. In the pattern "*" stands for
// any run of characters (possibly empty), "?" for any one character, "#" for
// any one digit, and "[...]" for one character of a set: single characters
// and ranges such as "A-Z", the whole set negated by a leading "!". A "["
// without its "]" is an ordinary character. Every other character stands for
// itself, compared exactly (callers upper-case both sides to ignore case).
bool MatchesWildcard(const std::wstring& text, const std::wstring& pattern);

}
