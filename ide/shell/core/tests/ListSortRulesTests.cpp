// Tables for the list-view sorts' comparisons.
#include "ListSortRules.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

using namespace velkast::shell;
using velkast::errors::RuntimeError;

// Pins the comparisons for sorting list items as text, number or date; each gives -1, 0 or 1, with
// the sign turned for descending order. SortScratch carries values from one number comparison to
// the next, so the order of calls on one object affects the result. CompareItemTexts raises an
// error on a text that is no number, and PreparedSortValue turns a single text into a sort value.
TEST(ListSortRules, NumbersCompareByValueInBothOrders)
{
    SortScratch scratch;
    EXPECT_EQ(scratch.CompareNumbers(L"9", L"10", lvsAscending), -1);
    EXPECT_EQ(scratch.CompareNumbers(L"10", L"9", lvsAscending), 1);
    EXPECT_EQ(scratch.CompareNumbers(L"9", L"10", lvsDescending), 1);
    EXPECT_EQ(scratch.CompareNumbers(L"10", L"10.0", lvsDescending), 0);
    // As texts, 10 comes before 9.
    EXPECT_EQ(CompareTexts(L"9", L"10", lvtText, lvsAscending), 1);
}

TEST(ListSortRules, TextAgainstNumberKeepsTheValueReadLast)
{
    SortScratch scratch;
    EXPECT_EQ(scratch.CompareNumbers(L"5", L"7", lvsAscending), -1);
    // "abc" does not convert: its side keeps 5 from the comparison before.
    EXPECT_EQ(scratch.CompareNumbers(L"abc", L"3", lvsAscending), 1);
    // The failed read left the kept value alone, so the left side is still 5 and ties with the 5
    // on the right.
    EXPECT_EQ(scratch.CompareNumbers(L"abc", L"5", lvsAscending), 0);
    // A sort over the item texts themselves reports the mismatch instead.
    try {
        CompareItemTexts(L"abc", L"3", lvtNumber, lvsAscending);
        ADD_FAILURE();
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), 13);
    }
    EXPECT_EQ(CompareItemTexts(L"abc", L"3", lvtText, lvsAscending), 1);
}

TEST(ListSortRules, TextsEqualOnTheirFirst31Characters)
{
    // The differing letter is the 32nd character, the first one cut. SortColumnText does the
    // cutting, not the comparison.
    const std::wstring shared(31, L'x');
    EXPECT_EQ(SortColumnText(shared + L"a"), shared);
    EXPECT_EQ(CompareTexts(SortColumnText(shared + L"a"), SortColumnText(shared + L"b"), lvtText, lvsAscending), 0);
    EXPECT_EQ(CompareTexts(SortColumnText(L"short"), L"short", lvtText, lvsAscending), 0);
}

TEST(ListSortRules, TextsWithAndWithoutCase)
{
    struct Case { const wchar_t* a; const wchar_t* b; long type; long order; int expected; };
    // Type 7 compares without case: with case, "abc" would come after "ABD", as the first row
    // shows for "ABC".
    const Case cases[] = {
        {L"abc", L"ABC", lvtText, lvsAscending, 1},       {L"abc", L"ABC", lvtTextNoCase, lvsAscending, 0},
        {L"abc", L"ABD", lvtTextNoCase, lvsAscending, -1}, {L"abc", L"ABD", 7, lvsAscending, -1},
        {L"abc", L"ABD", lvtTextNoCase, lvsDescending, 1}, {L"", L"a", lvtText, lvsAscending, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareTexts(c.a, c.b, c.type, c.order), c.expected) << c.a << L" " << c.b;
}

TEST(ListSortRules, DatesReadTheirTwoFormsAndTimes)
{
    struct Case { const wchar_t* text; double day; };
    // A value counts days from 1899-12-30 with the time as a fraction, so 6:00 PM adds 0.75 and a
    // time alone falls on day 0. Two-digit years split between 29 and 30: 1/1/29 is in 2029,
    // 1/1/30 in 1930.
    const Case cases[] = {
        {L"1899-12-30", 0},        {L"1900-01-01", 2},       {L"2000-02-29", 36585},
        {L"2/29/2000", 36585},     {L"1/1/30", 10959},       {L"1/1/29", 47119},
        {L"2000-02-29 12:00", 36585.5}, {L"2/29/2000 6:00 PM", 36585.75}, {L"12:00 AM", 0},
        {L" 06:00:00 ", 0.25},
    };
    for (const Case& c : cases) {
        const auto day = ReadDateText(c.text);
        ASSERT_TRUE(day.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*day, c.day) << c.text;
    }
    // Slashed dates put the month first, so 13/1/2000 has no month. A bare "10" is neither a date
    // nor a time.
    for (const wchar_t* text : {L"", L"2001-02-29", L"13/1/2000", L"1/32/2000", L"2000-1-1x", L"24:00", L"13:00 PM",
                                L"yesterday", L"1/1/200", L"10"})
        EXPECT_FALSE(ReadDateText(text).has_value()) << text;

    SortScratch scratch;
    // Compared as texts, the slash would put the first date before "1999"; by day, January 2000 is
    // the later.
    EXPECT_EQ(scratch.CompareDates(L"1/2/2000", L"1999-12-31", lvsAscending), 1);
    EXPECT_EQ(scratch.CompareDates(L"1/2/2000", L"1999-12-31", lvsDescending), -1);
}

TEST(ListSortRules, PreparedValues)
{
    EXPECT_EQ(PreparedSortValue(L"", lvtNumber, 7), 0.0);
    EXPECT_EQ(PreparedSortValue(L"", lvtDate, 7), 0.0);
    EXPECT_EQ(PreparedSortValue(L"12", lvtNumber, 7), 12.0);
    EXPECT_EQ(PreparedSortValue(L"1900-01-01", lvtDate, 7), 2.0);
    // The last argument replaces only an unreadable date; an empty text gives 0 even for dates.
    EXPECT_EQ(PreparedSortValue(L"no date", lvtDate, 7), 7.0);
    EXPECT_FALSE(PreparedSortValue(L"12", lvtText, 7).has_value());
    EXPECT_THROW(PreparedSortValue(L"twelve", lvtNumber, 7), RuntimeError);
}
