// How the list-view sorts compare the texts of their sort column: as dates,
// as numbers, or as texts with or without regard to case, in either
// direction. The list view itself and its messages stay on the Windows side.
#pragma once

#include <optional>
#include <string>

namespace velkast::shell {

// How the texts of the sort column compare.
enum LVItemTypes : long { lvtDate = 0, lvtNumber = 1, lvtText = 2, lvtTextNoCase = 3 };

// The sort direction, the list view's own SortOrder values.
enum LVSortTypes : long { lvsAscending = 0, lvsDescending = 1 };

// The sort column's text as a read into a 32-character buffer gives it: the
// first 31 characters.
constexpr std::size_t kSortTextLength = 31;
std::wstring SortColumnText(const std::wstring& text);

// A date text as a day number (days since 30 December 1899, the time of day
// as the fraction). Accepted: "yyyy-mm-dd" and "m/d/yyyy" (a two-digit year
// is 1930 to 2029), each optionally followed by "hh:mm" or "hh:mm:ss" and
// "AM" or "PM", or a time of day alone. Nothing for any other text.
std::optional<double> ReadDateText(const std::wstring& text);

// A number text read the way the settings read numbers (decimal or "&H"
// literals, blanks around allowed). Nothing for any other text.
std::optional<double> ReadNumberText(const std::wstring& text);

// -1, 0 or 1 by the sign of first - second, reversed for lvsDescending.
int CompareValues(double first, double second, long sortOrder);

// -1, 0 or 1 comparing two texts by character codes (lvtText) or without
// regard to case (any other type), reversed for lvsDescending.
int CompareTexts(const std::wstring& first, const std::wstring& second, long itemType, long sortOrder);

// The two values of the last comparison of a sort that reads the texts at
// each comparison. A text that does not convert leaves its side as the
// previous comparison left it: the conversion error is ignored there.
class SortScratch {
public:
    int CompareDates(const std::wstring& first, const std::wstring& second, long sortOrder);
    int CompareNumbers(const std::wstring& first, const std::wstring& second, long sortOrder);

private:
    double dates_[2] = {0, 0};
    double numbers_[2] = {0, 0};
};

// The value a sort that prepares its values once keeps for one item: 0 for an
// empty text, else the text as a date (unconvertible: the value prepared
// last, given as previous) or as a number (unconvertible: raises the
// type-mismatch error). Nothing for another item type.
std::optional<double> PreparedSortValue(const std::wstring& text, long itemType, double previous);

// The comparison of a sort over the texts of the items themselves: dates or
// numbers by sign (unconvertible: raises the type-mismatch error), else texts.
int CompareItemTexts(const std::wstring& first, const std::wstring& second, long itemType, long sortOrder);

}
