// Edge cases of the byte search in both of its modes.
#include "HeapText.h"
#include "scanrep/core/TextSearch.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace std::string_literals;

namespace scanrep {
namespace {

// Each row gives a text, a pattern, a start and the expected offset, counted from the beginning of
// the text and not from start, with -1 for no match. One suite passes its rows to FindBytes
// unchanged; the other folds the pattern first and hands FindFolded a skip table. The last tests
// look at the values left in such a table.
struct SearchCase {
    const char* what;
    std::string text;
    std::string pattern;
    std::int32_t start;
    std::int32_t expected;
};

// GoogleTest finds this through argument-dependent look-up, so it must stay in the namespace of
// SearchCase.
void PrintTo(const SearchCase& c, std::ostream* os)
{
    *os << c.what;
}

class CaseSensitiveSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(CaseSensitiveSearch, FindsTheFirstMatchAtOrAfterStart)
{
    const SearchCase& c = GetParam();
    const test::HeapText text(c.text);
    const test::HeapText pattern(c.pattern);
    EXPECT_EQ(FindBytes(text.view(), pattern.view(), c.start), c.expected) << c.what;
}

// An empty pattern matches only at a start from 1 to the text length, so 5 is found in "abcde" but
// 0 and 6 are not. The zero-byte row needs its s suffixes, as a plain literal would end at the
// first zero. In the last row "baab" also stands at 2, but start 3 rules that out and the answer
// is 5.
INSTANTIATE_TEST_SUITE_P(
    Table, CaseSensitiveSearch,
    testing::Values(
        SearchCase{"match from start", "abxab", "ab", 3, 3},
        SearchCase{"no match left after start", "abxab", "ab", 4, -1},
        SearchCase{"first of several", "abxab", "ab", 0, 0},
        SearchCase{"match at the very end", "xxxxabc", "abc", 0, 4},
        SearchCase{"pattern longer than text", "ab", "abc", 0, -1},
        SearchCase{"case matters", "xxAB", "ab", 0, -1},
        SearchCase{"empty text", "", "a", 0, -1},
        SearchCase{"empty pattern from 0", "abcde", "", 0, -1},
        SearchCase{"empty pattern inside", "abcde", "", 2, 2},
        SearchCase{"empty pattern at the end", "abcde", "", 5, 5},
        SearchCase{"empty pattern past the end", "abcde", "", 6, -1},
        SearchCase{"empty pattern on empty text", "", "", 1, -1},
        SearchCase{"negative start", "abcabc", "abc", -1, -1},
        SearchCase{"negative start past the pattern", "abcabc", "abc", -100, -1},
        SearchCase{"start past the end", "abc", "c", 4, -1},
        SearchCase{"largest start", "abc", "c", INT32_MAX, -1},
        SearchCase{"accented pattern", "caf\xE9 \xE9t\xE9", "\xE9t\xE9", 0, 5},
        SearchCase{"high byte under the last position", "\xFF\xFE\xE9xa\x80", "a\x80", 0, 4},
        SearchCase{"zero bytes are text", "a\0b\0c"s, "\0c"s, 0, 3},
        SearchCase{"skip by a repeated byte", "aabaabaab", "baab", 3, 5}));

class FoldedSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(FoldedSearch, FindsRegardlessOfLetterCase)
{
    const SearchCase& c = GetParam();
    const test::HeapText text(c.text);
    // FindFolded expects a pattern that is already folded; the text goes in as it is.
    const std::string folded = FoldCase(c.pattern);
    SkipTable table{};
    EXPECT_EQ(FindFolded(text.view(), folded, c.start, table), c.expected) << c.what;
}

// The characters in each of the last two pairs differ by 0x20, just as a letter's two cases do, so
// folding by that bit alone would wrongly match them.
INSTANTIATE_TEST_SUITE_P(
    Table, FoldedSearch,
    testing::Values(
        SearchCase{"upper pattern in lower text", "xxab", "AB", 0, 2},
        SearchCase{"lower pattern in mixed text", "xxAbC", "abc", 0, 2},
        SearchCase{"start respected", "abAB", "ab", 1, 2},
        SearchCase{"negative start", "abAB", "ab", -1, -1},
        SearchCase{"empty text", "", "a", 0, -1},
        SearchCase{"empty pattern inside", "abcde", "", 2, 2},
        SearchCase{"accented bytes match themselves", "CAF\xC9 caf\xE9", "caf\xE9", 0, 5},
        SearchCase{"accented letters are not folded", "caf\xC9", "caf\xE9", 0, -1},
        SearchCase{"only a-z fold: [ is not {", "{", "[", 0, -1},
        SearchCase{"only a-z fold: @ is not `", "`", "@", 0, -1}));

TEST(SkipTable, GivesEachPatternByteItsLastDistanceFromTheEnd)
{
    SkipTable table{};
    BuildSkipTable("abca\xE9z", table);
    // The distance runs from the pattern's last position, 5, to the byte's last place before it:
    // 'a' stands at 0 and 3, so 5 - 3 = 2. The final 'z' is left out of this, since its distance
    // would be 0 and the search could not move on.
    EXPECT_EQ(table['a'], 2);
    EXPECT_EQ(table['b'], 4);
    EXPECT_EQ(table['c'], 3);
    EXPECT_EQ(table[0xE9], 1);
    EXPECT_EQ(table['z'], 6) << "the last byte keeps the pattern length";
    EXPECT_EQ(table['q'], 6);
}

TEST(SkipTable, FoldedSearchLeavesItsTableToTheCaller)
{
    SkipTable table{};
    FindFolded("text", FoldCase("ab"), 0, table);
    // Folding goes to upper case, so the table is built from "AB": 'A' is 1 from the end, while
    // 'B' as last byte and the absent 'a' get the pattern length, 2.
    EXPECT_EQ(table['A'], 1);
    EXPECT_EQ(table['B'], 2);
    EXPECT_EQ(table['a'], 2);
}

} // namespace
} // namespace scanrep
