// The entries of the two-list chooser: the complete list and the chosen items
// parsed from their ";"-separated strings, and which of them each list shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cbuilder {

// One parsed element; Found tells, for a chosen element, that the complete
// list holds it.
struct Coded_tag {
    std::wstring Item;
    bool Found = false;
};

// The elements between the ";"s, empty ones too; a last element is kept
// when not empty (so "a;b" and "a;b;" both give a and b). ParseString trims
// the blanks around each element, ParsePartialString keeps them.
std::vector<Coded_tag> ParseString(std::wstring_view szString);
std::vector<Coded_tag> ParsePartialString(std::wstring_view szString);

struct ListBoxRows {
    std::vector<std::wstring> all;       // the complete entries not chosen
    std::vector<std::wstring> selected;  // the chosen entries found in the complete list
};

// Marks every chosen entry the complete list holds (exact comparison) as
// Found, and never clears a mark: only parsing the chosen items again does.
// Answers the rows of both lists, in the entries' order.
ListBoxRows LoadListBoxes(const std::vector<Coded_tag>& complete, std::vector<Coded_tag>& chosen);

} // namespace cbuilder
