// The two-list chooser's strings: how they split, which blanks are kept,
// and the chosen entries' marks.
#include "ListSelectEntries.h"

#include <gtest/gtest.h>

using namespace cbuilder;

namespace {

// Takes the text of each entry and leaves its mark out, so the comparisons below are about
// splitting alone.
std::vector<std::wstring> Items(const std::vector<Coded_tag>& entries)
{
    std::vector<std::wstring> items;
    for (const Coded_tag& entry : entries)
        items.push_back(entry.Item);
    return items;
}

} // namespace

TEST(ListSelectEntries, StringsSplitAtEverySemicolon)
{
    struct Case {
        const wchar_t* text;
        std::vector<std::wstring> complete;  // trimmed
        std::vector<std::wstring> chosen;    // as written
    };
    // A semicolon ends an entry, so "a;b;" has two entries and ";" has one empty one. What follows
    // the last semicolon counts only if there is something: in "a; " the blank is an entry, which
    // trimming turns into an empty string in the complete list.
    const Case cases[] = {
        {L"", {}, {}},
        {L";", {L""}, {L""}},
        {L"a;b", {L"a", L"b"}, {L"a", L"b"}},
        {L"a;b;", {L"a", L"b"}, {L"a", L"b"}},
        {L"a;;b", {L"a", L"", L"b"}, {L"a", L"", L"b"}},
        {L" a ; b", {L"a", L"b"}, {L" a ", L" b"}},
        {L"a; ", {L"a", L""}, {L"a", L" "}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Items(ParseString(c.text)), c.complete) << c.text;
        EXPECT_EQ(Items(ParsePartialString(c.text)), c.chosen) << c.text;
    }
}

TEST(ListSelectEntries, MarksStayUntilTheChosenItemsAreParsedAgain)
{
    // B differs in case and x is not in the complete list, so neither is found. Both entries b
    // are, and each one gets its own row.
    std::vector<Coded_tag> chosen = ParsePartialString(L"b;B;x;b");
    ListBoxRows rows = LoadListBoxes(ParseString(L"c;b;a"), chosen);
    EXPECT_EQ(rows.all, (std::vector<std::wstring>{L"c", L"a"}));
    EXPECT_EQ(rows.selected, (std::vector<std::wstring>{L"b", L"b"})) << "exact case; every equal entry found";

    // The marks live in the chosen vector, which LoadListBoxes changes. Both b entries are still
    // marked from the first call and stay selected, though the new complete list has no b.
    rows = LoadListBoxes(ParseString(L"a"), chosen);
    EXPECT_EQ(rows.all, std::vector<std::wstring>{L"a"});
    EXPECT_EQ(rows.selected, (std::vector<std::wstring>{L"b", L"b"}));

    // Parsing gives new entries without marks, so b is now looked up afresh and not found.
    chosen = ParsePartialString(L"b");
    EXPECT_TRUE(LoadListBoxes(ParseString(L"a"), chosen).selected.empty());
}
