// Tables for the output window's rows: printed lines, hit rows, the
// "Found in" rows of the Build pane, and the jump targets.
#include "OutputRows.h"
#include "WildcardMatch.h"

#include <gtest/gtest.h>

using namespace velkast::shell;

TEST(OutputRowText, LeadingCharacters)
{
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"\tabc", L"    abc"},
        {L"\t\tx", L"    x"},          // both tabs dropped, four blanks added once
        {L"\r\nx", L"x"},
        {L"  lead", L"  lead"},        // blanks stay
        {L"", L""},
        {L"\t", L"    "},
        {L"\x01\tb", L"b"},            // a tab that is not the first character adds nothing
        {L"a\tb", L"a\tb"},
    };
    for (const auto& [line, row] : cases)
        EXPECT_EQ(OutputRowText(line), row) << line;
}

TEST(HitRow, Format)
{
    EXPECT_EQ(HitRow(L"C:\\src\\a.cpp", 12, L"int x;"), L"C:\\src\\a.cpp line 12 :         int x;");
    EXPECT_EQ(HitRow(L"a", 0, L""), L"a line 0 :         ");
}

TEST(FoundInRowTarget, Pattern)
{
    EXPECT_EQ(FoundInRowTarget(L"Found in C:\\p\\m.cpp line 3 : foo"), L"C:\\p\\m.cpp line 3 : foo");
    EXPECT_EQ(FoundInRowTarget(L"Found in  line  :"), L" line  :");  // every run may be empty
    EXPECT_FALSE(FoundInRowTarget(L"m.cpp(3) : error C2065"));
    EXPECT_FALSE(FoundInRowTarget(L"found in a line 3 : x"));       // letters compare exactly
    EXPECT_FALSE(FoundInRowTarget(L"Found in a line 3"));            // no " :"
    EXPECT_FALSE(FoundInRowTarget(L" Found in a line 3 : x"));
}

TEST(MatchesWildcard, Table)
{
    EXPECT_TRUE(MatchesWildcard(L"", L""));
    EXPECT_TRUE(MatchesWildcard(L"", L"*"));
    EXPECT_TRUE(MatchesWildcard(L"abc", L"a*c"));
    EXPECT_TRUE(MatchesWildcard(L"a line b line c :d", L"a* line * :*"));
    EXPECT_FALSE(MatchesWildcard(L"abc", L"a*d"));
    EXPECT_FALSE(MatchesWildcard(L"ab", L"abc"));
    EXPECT_TRUE(MatchesWildcard(L"aaab", L"*a*b"));
}

TEST(ReadJumpTarget, Rows)
{
    struct Case { std::wstring row; std::optional<JumpTarget> target; };
    const Case cases[] = {
        {L"C:\\src\\a.cpp line 12 :         int x;", JumpTarget{L"C:\\src\\a.cpp", 12}},
        {L"C:\\a b\\x.cpp line 7 :         y", JumpTarget{L"C:\\a b\\x.cpp", 7}},           // a blank in the path
        {L"C:\\online stuff\\x.cpp line 7 :  y", JumpTarget{L"C:\\on", 0}},               // "line " inside the path cuts it
        {L"C:\\p\\m.cpp line 3 : foo", JumpTarget{L"C:\\p\\m.cpp", 3}},
        {L"  a.cpp line    42x", JumpTarget{L"a.cpp", 42}},
        {L"a.cpp line", std::nullopt},                                                 // no "line " with its blank
        {L"Searching for 'x'...", std::nullopt},
        {L"line 5", JumpTarget{L"", 5}},
        {L"a line 99999999999999999999", JumpTarget{L"a", 2147483647}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadJumpTarget(c.row), c.target) << c.row;
}
