// The text functions of the caret resolution, as tables.
#include "IHelpResolution.h"
#include "TipLayout.h"

#include <gtest/gtest.h>

namespace velkast::workspace {
namespace {

// Checks the text functions behind the caret help with tables of input and expected result, with
// no project model or window. One group takes the text up to the caret apart: separators,
// literals, the kind of word being typed, the open call and its commas. The other lays the tip
// out: wrapping it into lines and cutting each line around the bold parameter. Positions count
// from 1 in some functions and from 0 in others, so the tables fix which is which.
TEST(CaretText, SeparatorsAreExactlyTheTwentySixCharacters)
{
    const IHelpResolution r;
    const std::wstring separators = L" ,+=-*/\\.&!?:{}[];()><|#%^";
    int count = 0;
    for (wchar_t c = 0; c < 256; ++c)
        count += r.IsSeparator(c);
    // The count alone would allow a wrong character in place of a right one; with the loop below,
    // which finds the 26 expected characters, it rules out any other separator below 256.
    EXPECT_EQ(count, 26);
    for (wchar_t c : separators)
        EXPECT_TRUE(r.IsSeparator(c)) << static_cast<int>(c);
    for (wchar_t c : std::wstring(L"aZ0_\t\"'~")) 
        EXPECT_FALSE(r.IsSeparator(c)) << static_cast<int>(c);
    // Characters beyond the single-byte code page are no separators.
    EXPECT_FALSE(r.IsSeparator(L'\x2212'));
    EXPECT_FALSE(r.IsSeparator(L'\xFF0E'));
}

TEST(CaretText, RemoveStringDropsLiteralsAndTellsWhetherOneIsOpen)
{
    // The quotes go with the literal, and an escaped quote does not end it. An unclosed literal is
    // cut to the end of the text and gives false. Outside a literal the backslash stays and the
    // character after it is dropped.
    struct Case { std::wstring in, out; bool closed; } cases[] = {
        {L"f(\"a,b\", x)", L"f(, x)", true},
        {L"c = 'x' + y", L"c =  + y", true},
        {L"s = \"a\\\"b\" + t", L"s =  + t", true},
        {L"p(\"open", L"p(", false},
        {L"a\\bc", L"a\\c", true},
        {L"", L"", true},
    };
    for (const Case& c : cases) {
        std::wstring s = c.in;
        EXPECT_EQ(IHelpResolution::RemoveString(s), c.closed) << c.in;
        EXPECT_EQ(s, c.out) << c.in;
    }
}

TEST(CaretText, FunctionTypeClassifiesTheTextBeforeTheCaret)
{
    const IHelpResolution r;
    // Kind 3 ends in an operator, kind 2 has part of a member after the operator, kind 1 is a
    // plain word. Only the name right before the last operator counts: "a.b." gives "b".
    struct Case { std::wstring word; int kind; std::wstring cls, member; } cases[] = {
        {L"x = pShape->", 3, L"pShape", L""},
        {L"a.b.", 3, L"b", L""},
        {L"CShape::", 3, L"CShape", L""},
        {L"pShape->Dr", 2, L"pShape", L"Dr"},
        {L"s.len", 2, L"s", L"len"},
        {L"CShape::Ar", 2, L"CShape", L"Ar"},
        {L"int cou", 1, L"?", L"cou"},
        {L"cou", 1, L"?", L"cou"},
        {L"f(a)->", 3, L"", L""},
    };
    for (const Case& c : cases) {
        // The "?" shows which cases leave the class alone: a plain word does, while "f(a)->"
        // empties it.
        std::wstring cls = L"?", member;
        EXPECT_EQ(r.FunctionType(c.word, cls, member), c.kind) << c.word;
        EXPECT_EQ(cls, c.cls) << c.word;
        EXPECT_EQ(member, c.member) << c.word;
    }
}

TEST(CaretText, FindFunctionNamesTheInnermostOpenCall)
{
    const IHelpResolution r;
    // fnEnd is the index, from 0, of the name's last character: "Area" ends at 11 in the first
    // line. Blanks before the parenthesis are skipped, so in "a + (b" it is 2, the plus sign, and
    // the name is empty.
    struct Case { std::wstring line, name; long fnEnd; } cases[] = {
        {L"Draw(a, Area(b", L"Area", 11},
        {L"Draw(a, Area(b)", L"Draw", 3},
        {L"x = p->Move (1", L"Move", 10},
        {L"int a = 1;", L"__", 0},
        {L"a)", L"", 0},
        {L"f(\"unclosed", L"_s", -99},
        {L"(x", L"", -1},
        {L"a + (b", L"", 2},
    };
    for (const Case& c : cases) {
        // No search yields -99, so the unclosed literal shows that fnEnd is then left unset.
        long fnEnd = -99;
        EXPECT_EQ(r.FindFunction(c.line, fnEnd), c.name) << c.line;
        EXPECT_EQ(fnEnd, c.fnEnd) << c.line;
    }
}

TEST(CaretText, FindLastOccurenceStopsAtTheLimitButKeepsAFirstOccurrenceBeyondIt)
{
    const std::wstring line = L"abXabXab";  // "ab" at 1, 4 and 7
    // Positions count from 1, and 0 means not found. The limit applies to where an occurrence
    // starts: 4 admits the one at 4, 3 falls back to 1. A limit of 0 is no limit.
    struct Case { std::wstring line; long nMax, position; } cases[] = {
        {line, 4, 4}, {line, 0, 7}, {line, 1, 1}, {line, 2, 1}, {line, 3, 1}, {line, 6, 4}, {line, 7, 7},
        {L"XXXXab", 3, 5}, {L"none", 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IHelpResolution::FindLastOccurence(c.line, L"ab", c.nMax), c.position) << c.line << c.nMax;
}

TEST(CaretText, LastBreakAndCountParams)
{
    const IHelpResolution r;
    EXPECT_EQ(r.LastBreak(L"a->b"), 3);
    EXPECT_EQ(r.LastBreak(L"name"), 0);
    EXPECT_EQ(r.LastBreak(L""), 0);
    // Only commas directly inside the call count, not those in a nested call or a literal. The
    // result is -1 when a literal is open or the named call is not on the line.
    struct Case { std::wstring line; long count; } cases[] = {
        {L"Move(", 0}, {L"Move(a, ", 1}, {L"Move(a, f(b, c), ", 2}, {L"Move(a, \"x,y\", ", 2},
        {L"Move(a, '\\'', ", 2}, {L"Move(\"open, ", -1}, {L"Other(", -1}, {L"Move", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountParams(c.line, L"Move"), c.count) << c.line;
}

TEST(TipLayout, WrapsAfterACommaInTheLastTwoThirdsOntoAtMostTenLines)
{
    // At 10 units a character, 250 units hold 25 characters. The text up to "top," has 24, and the
    // next comma would make it 35.
    const auto width = [](const std::wstring& s) { return static_cast<long>(s.size()) * 10; };
    TipState tip;
    tip.sLines[1] = L"Move (int left, int top, int width, int height)";
    tip.nLines = 1;
    WrapTip(tip, width, 250);
    ASSERT_EQ(tip.nLines, 2);
    EXPECT_EQ(tip.sLines[1], L"Move (int left, int top,");
    EXPECT_EQ(tip.sLines[2], L" int width, int height)");

    // No line can fit a width of 1, so only the cap on the number of lines ends the wrapping.
    TipState many;
    many.sLines[1] = L"f (" + std::wstring(40, L'a');
    for (int i = 0; i < 30; ++i)
        many.sLines[1] += L", p";
    many.nLines = 1;
    WrapTip(many, width, 1);
    EXPECT_EQ(many.nLines, 10);

    TipState noComma;
    noComma.sLines[1] = std::wstring(80, L'x');
    noComma.nLines = 1;
    WrapTip(noComma, width, 100);
    EXPECT_EQ(noComma.nLines, 1);
}

TEST(TipLayout, TheBoldPartIsTheParameterBeingTyped)
{
    TipState tip;
    tip.sLines[1] = L"Move (int a, int b, int c)";
    tip.nLines = 1;
    // The comma belongs to the bold part, the closing parenthesis does not. A number past the last
    // parameter, such as 5, marks the last one; 0 marks none.
    struct Case { int param; std::wstring before, bold, after; } cases[] = {
        {1, L"Move (", L"int a,", L" int b, int c)"},
        {2, L"Move (int a,", L" int b,", L" int c)"},
        {3, L"Move (int a, int b,", L" int c", L")"},
        {5, L"Move (int a, int b,", L" int c", L")"},
        {0, L"Move (int a, int b, int c)", L"", L""},
    };
    for (const Case& c : cases) {
        tip.nParam = c.param;
        const std::vector<TipLineParts> parts = TipLinesWithBold(tip);
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(parts[0].before, c.before) << c.param;
        EXPECT_EQ(parts[0].bold, c.bold) << c.param;
        EXPECT_EQ(parts[0].after, c.after) << c.param;
    }

    // Parameters are counted across the wrapped lines: the first line holds two, so the third is
    // on the second line, whose leading blank is not kept.
    TipState wrapped;
    wrapped.sLines[1] = L"Move (int a, int b,";
    wrapped.sLines[2] = L" int c, int d)";
    wrapped.nLines = 2;
    wrapped.nParam = 3;
    const std::vector<TipLineParts> parts = TipLinesWithBold(wrapped);
    EXPECT_EQ(parts[0].bold, L"");
    EXPECT_EQ(parts[1].before, L"");
    EXPECT_EQ(parts[1].bold, L"int c,");
    EXPECT_EQ(DisplayedTip(L"CShape::Move\t(int a)"), L"Move (int a)");
}

}
}
