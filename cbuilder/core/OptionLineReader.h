// Finds an option's switches and values in a tool's command line. The line
// is read with one blank appended, so that a switch that ends the line is
// followed by a blank like any other. Whether an occurrence of a switch
// counts depends on the character right after it.
#pragma once

#include "OptionEntry.h"

#include <cstddef>
#include <string>

namespace cbuilder {

// At most this many occurrences of a valued option's switches are examined,
// and a drop-down option stops after this many switches looked for without
// a match.
constexpr int optionScanBound = 1000;

// A value word of a line and the position of the character that ended it
// (a blank, the closing quote, or the line's length when the line ended it).
struct NextWord {
    std::string word;
    std::size_t endPosition = 0;
};

// The value word that starts at position start: up to a blank when hasQuotes
// is false, up to the second double quote when it is true, or to the end of
// the line. The word is trimmed and, with quotes, loses all its leading and
// trailing double quotes.
NextWord GetNextWord(const std::string& line, std::size_t start, bool hasQuotes);

// Reads the option's value from line (the command line with one blank
// appended) into the option, and cuts what it read out of line.
// additionalInput is the value of an "AdditionalInput" option.
void ReadOptionFromLine(OptionEntry& option, std::string& line, const std::string& additionalInput);

} // namespace cbuilder
