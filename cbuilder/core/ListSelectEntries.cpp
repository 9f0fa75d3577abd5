// Parsing the chooser's strings and matching the chosen entries.
#include "ListSelectEntries.h"

namespace cbuilder {

namespace {

// Cuts text at each semicolon into entries, trimmed or not, and then matches the complete list
// against the chosen one. A match sets Found on the chosen entry, and both row lists follow from
// the matches. The chosen list is changed in place, so a mark from an earlier call still counts in
// the next.
std::vector<Coded_tag> Split(std::wstring_view text)
{
    std::vector<Coded_tag> entries;
    std::wstring current;
    for (const wchar_t c : text) {
        if (c == L';') {
            entries.push_back({current, false});
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        entries.push_back({current, false});
    return entries;
}

std::wstring TrimBlanks(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(L' ');
    // Text of blanks only ends here; substr would throw on a start of npos.
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

} // namespace

std::vector<Coded_tag> ParseString(std::wstring_view szString)
{
    std::vector<Coded_tag> entries = Split(szString);
    for (Coded_tag& entry : entries)
        entry.Item = TrimBlanks(entry.Item);
    return entries;
}

std::vector<Coded_tag> ParsePartialString(std::wstring_view szString)
{
    return Split(szString);
}

ListBoxRows LoadListBoxes(const std::vector<Coded_tag>& complete, std::vector<Coded_tag>& chosen)
{
    ListBoxRows rows;
    for (const Coded_tag& entry : complete) {
        bool matched = false;
        // The loop runs on after a match, so duplicates among the chosen are all marked.
        for (Coded_tag& item : chosen) {
            if (item.Item == entry.Item) {
                item.Found = true;
                matched = true;
            }
        }
        if (!matched)
            rows.all.push_back(entry.Item);
    }
    for (const Coded_tag& item : chosen) {
        if (item.Found)
            rows.selected.push_back(item.Item);
    }
    return rows;
}

} // namespace cbuilder
