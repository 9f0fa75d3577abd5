// Small text helpers shared by the model, the project file and the parser:
// ANSI case folding, trimming and 1-based searches over std::string.
#pragma once

#include <string>
#include <string_view>

namespace codescan {

// Letter case is folded for the ASCII letters only; every other byte of the
// ANSI text stays as it is.
char FoldCase(char c);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Orders like a case-blind text comparison: < 0, 0 or > 0.
int CompareNoCase(std::string_view a, std::string_view b);

// Blanks are the space character only, as in the original texts.
std::string_view TrimBlanks(std::string_view text);
std::string Trimmed(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);

// Removes every blank (space) of the text.
std::string WithoutBlanks(std::string_view text);

} // namespace codescan
