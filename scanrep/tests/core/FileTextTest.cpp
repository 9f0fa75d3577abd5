// The text operations of File: searches, edits by offset, marker and line,
// cuts, Trim, ReplaceTABs and tokens.
#include "scanrep/core/FileText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

using namespace std::string_literals;

namespace scanrep {
namespace {

// Runs FileText against small literal texts and compares results, out values and the remaining
// bytes with what callers expect. Tests with many similar cases are driven by tables of structs,
// while the others list their calls one after another. Texts are held as counted bytes, so zero
// bytes and bytes above 0x7F appear on purpose. Two kinds of state matter: the text buffer, which
// edits change, and the token copy, which FirstToken fills and NextToken moves through. An object
// that was never given a text has no buffer, and several tests pin what a call does then.
FileText TextOf(std::string_view bytes)
{
    FileText file;
    file.Assign(bytes);
    return file;
}

// Binary mode matters here, as a text-mode read could turn CR-LF into LF and change the offsets. A
// missing file gives an empty string, so callers should check the length.
std::string ReadFixture(const char* name)
{
    const std::filesystem::path path = std::filesystem::path(std::getenv("VELKAST_TEST_DATA")) / name;
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// A caller's out value that a call which does nothing must leave alone.
constexpr std::int32_t untouched = 7;

TEST(FileTextBuffer, StartsEmptyAndReturnsToEmptyOnRelease)
{
    FileText file;
    EXPECT_FALSE(file.hasBuffer());
    EXPECT_EQ(file.length(), 0);

    EXPECT_EQ(file.Assign("a\0b"s), Status::ok);
    EXPECT_TRUE(file.hasBuffer());
    EXPECT_EQ(file.length(), 3) << "zero bytes are counted";

    // Leaves "y" waiting, so the null from NextToken after Release shows that the copy was dropped
    // and not merely used up.
    file.FirstToken("x y", " ");
    file.Release();
    EXPECT_FALSE(file.hasBuffer());
    EXPECT_EQ(file.bytes(), "") << "what Save writes after ReleaseResources";
    EXPECT_EQ(file.NextToken(" "), std::nullopt) << "the token copy goes too";
}

TEST(FileTextBuffer, SetOfAnEmptyTextFailsAndLeavesItEmpty)
{
    FileText file = TextOf("old text");
    // The failure status does not mean the old text survives: it is gone, and the length is 0.
    EXPECT_EQ(file.Set(""), Status::failed);
    EXPECT_EQ(file.length(), 0);
    EXPECT_EQ(file.Set("new"), Status::ok);
    EXPECT_EQ(file.bytes(), "new");
}

TEST(FileTextFind, FindsCaseSensitivelyOrNot)
{
    // "ab" is at 2, the lower-case word at 6 and the upper-case one at 11. A search from 7 has
    // passed the lower-case word, so it finds a match at 11 only when case is ignored.
    FileText file = TextOf("xxab, caf\xE9 CAF\xE9");
    EXPECT_EQ(file.Find(""), -1);
    EXPECT_EQ(file.Find("ab"), 2);
    EXPECT_EQ(file.Find("AB"), -1);
    EXPECT_EQ(file.FindEx("AB", 0, false), 2);
    EXPECT_EQ(file.FindEx("caf\xE9", 7, true), -1);
    EXPECT_EQ(file.FindEx("caf\xE9", 7, false), 11);
    // An empty pattern matches at the start offset in FindEx, whereas Find gives -1 for it.
    EXPECT_EQ(file.FindEx("", 2, true), 2);
    EXPECT_EQ(file.FindEx("ab", -1, true), -1);
    EXPECT_EQ(file.FindEx("ab", -1, false), -1);
    EXPECT_EQ(FileText().FindEx("a", 0, false), -1) << "no buffer";
}

TEST(FileTextFind, FoldedPatternIsNotCutShort)
{
    // The text is 8191 bytes and the pattern 9000, so there can be no match. If the lower-cased
    // copy of the pattern were cut to 8191 bytes or fewer, it would wrongly match at 0. The second
    // search shows that the full length still matches.
    const std::string longPattern(9000, 'x');
    FileText file = TextOf(std::string(8191, 'X'));
    EXPECT_EQ(file.FindEx(longPattern, 0, false), -1);
    file.Assign(std::string(9000, 'X'));
    EXPECT_EQ(file.FindEx(longPattern, 0, false), 0);
}

struct SetAtCase {
    const char* what;
    std::int32_t start;
    std::int32_t count;
    const char* replacement;
    // 1 means the text changed, 0 that the range already held those bytes, and untouched that the
    // call wrote no result.
    std::int32_t expectedResult;
    const char* expectedText;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// SetAtCase. It makes failures show the case's label instead of a dump of the struct's bytes.
void PrintTo(const SetAtCase& c, std::ostream* os)
{
    *os << c.what;
}

class FileTextSetAt : public testing::TestWithParam<SetAtCase> {};

// Long enough to live on the heap, where AddressSanitizer sees its bounds.
constexpr const char* setAtText = "0123456789abcdefghij";

TEST_P(FileTextSetAt, ReplacesOnlyWholeRangesInsideTheText)
{
    const SetAtCase& c = GetParam();
    FileText file = TextOf(setAtText);
    std::int32_t result = untouched;
    file.SetAt(c.start, c.count, c.replacement, result);
    EXPECT_EQ(result, c.expectedResult) << c.what;
    EXPECT_EQ(file.bytes(), c.expectedText) << c.what;
}

// The text has 20 bytes, and a range is accepted only if it lies wholly inside: 19 + 1 = 20 is
// fine, 18 + 3 = 21 is not. In the last case start + count would wrap to -2 in 32 bits and look
// like a range inside the text, so the bounds check must not rest on that sum.
INSTANTIATE_TEST_SUITE_P(
    Table, FileTextSetAt,
    testing::Values(
        SetAtCase{"same length", 2, 3, "XYZ", 1, "01XYZ56789abcdefghij"},
        SetAtCase{"grows", 0, 1, "ABC", 1, "ABC123456789abcdefghij"},
        SetAtCase{"shrinks", 10, 10, "!", 1, "0123456789!"},
        SetAtCase{"last byte", 19, 1, "J", 1, "0123456789abcdefghiJ"},
        SetAtCase{"equal bytes", 10, 3, "abc", 0, setAtText},
        SetAtCase{"count 0", 5, 0, "X", untouched, setAtText},
        SetAtCase{"empty replacement", 5, 3, "", untouched, setAtText},
        SetAtCase{"negative start", -1, 2, "XY", untouched, setAtText},
        SetAtCase{"negative count", 5, -2, "XY", untouched, setAtText},
        SetAtCase{"range past the end", 18, 3, "XYZ", untouched, setAtText},
        SetAtCase{"start at the end", 20, 1, "X", untouched, setAtText},
        SetAtCase{"sum overflows", INT32_MAX, INT32_MAX, "X", untouched, setAtText}));

TEST(FileTextSetAtNoBuffer, DoesNothing)
{
    FileText file;
    std::int32_t result = untouched;
    file.SetAt(0, 1, "x", result);
    EXPECT_EQ(result, untouched);
    EXPECT_FALSE(file.hasBuffer());
}

// Status and result are separate: replacing a match with the same bytes is ok with result 0, while
// finding no match is failed with result 0.
struct ReplaceCase {
    const char* what;
    const char* text;
    const char* find;
    const char* replacement;
    Status expectedStatus;
    std::int32_t expectedResult;
    const char* expectedText;
};

void PrintTo(const ReplaceCase& c, std::ostream* os)
{
    *os << c.what;
}

class FileTextReplace : public testing::TestWithParam<ReplaceCase> {};

TEST_P(FileTextReplace, ReplacesTheFirstMatch)
{
    const ReplaceCase& c = GetParam();
    FileText file = TextOf(c.text);
    std::int32_t result = untouched;
    EXPECT_EQ(file.Replace(c.find, c.replacement, result), c.expectedStatus) << c.what;
    EXPECT_EQ(result, c.expectedResult) << c.what;
    EXPECT_EQ(file.bytes(), c.expectedText) << c.what;
}

// Unlike SetAt, Replace sets the result to 0 when it does nothing, which is why untouched is not
// expected in this table.
INSTANTIATE_TEST_SUITE_P(
    Table, FileTextReplace,
    testing::Values(
        ReplaceCase{"grows", "xay", "a", "bb", Status::ok, 1, "xbby"},
        ReplaceCase{"first match only", "a-a", "a", "b", Status::ok, 1, "b-a"},
        ReplaceCase{"same bytes", "xay", "a", "a", Status::ok, 0, "xay"},
        ReplaceCase{"no match", "xay", "q", "b", Status::failed, 0, "xay"},
        ReplaceCase{"case matters", "xay", "A", "b", Status::failed, 0, "xay"},
        ReplaceCase{"empty find", "xay", "", "b", Status::failed, 0, "xay"},
        ReplaceCase{"empty replacement", "xay", "a", "", Status::failed, 0, "xay"}));

TEST(FileTextReplaceNoBuffer, SucceedsWithResult0)
{
    FileText file;
    std::int32_t result = untouched;
    // With no buffer the call reports ok, whereas a text without a match reports failed. The
    // result is 0 both times.
    EXPECT_EQ(file.Replace("a", "b", result), Status::ok);
    EXPECT_EQ(result, 0);
}

struct AreaCase {
    const char* what;
    const char* text;
    const char* areaStart;
    const char* areaEnd;
    const char* replacement;
    std::int32_t expectedResult;
    const char* expectedText;
};

void PrintTo(const AreaCase& c, std::ostream* os)
{
    *os << c.what;
}

class FileTextReplaceArea : public testing::TestWithParam<AreaCase> {};

// ReplaceArea gives no status, so the result alone tells whether the text changed. It is 0 for a
// missing marker, an empty replacement or a replacement equal to the area.
TEST_P(FileTextReplaceArea, ReplacesFromStartMarkerThroughEndMarker)
{
    const AreaCase& c = GetParam();
    FileText file = TextOf(c.text);
    std::int32_t result = untouched;
    file.ReplaceArea(c.areaStart, c.areaEnd, c.replacement, result);
    EXPECT_EQ(result, c.expectedResult) << c.what;
    EXPECT_EQ(file.bytes(), c.expectedText) << c.what;
}

// The end marker is looked for after the start marker, so in "//}a//{" the earlier one does not
// count. In "//{1//}//{2//}" the area ends at the nearest end marker, which leaves the second area
// alone.
INSTANTIATE_TEST_SUITE_P(
    Table, FileTextReplaceArea,
    testing::Values(
        AreaCase{"markers included", "a//{old//}b", "//{", "//}", "X", 1, "aXb"},
        AreaCase{"first area only", "//{1//}//{2//}", "//{", "//}", "X", 1, "X//{2//}"},
        AreaCase{"end marker missing", "a//{old b", "//{", "//}", "X", 0, "a//{old b"},
        AreaCase{"end marker only before start", "//}a//{", "//{", "//}", "X", 0, "//}a//{"},
        AreaCase{"start marker missing", "a old//}b", "//{", "//}", "X", 0, "a old//}b"},
        AreaCase{"empty replacement", "a//{old//}b", "//{", "//}", "", 0, "a//{old//}b"},
        AreaCase{"same bytes", "a<x>b", "<", ">", "<x>", 0, "a<x>b"}));

TEST(FileTextGetLineContaining, CutsFromTheMatchToTheLineEnd)
{
    EXPECT_EQ(TextOf("a\r\nkey=1\r\nb").GetLineContaining("key"), "key=1");
    EXPECT_EQ(TextOf("a\r\nsome key=1\r\nb").GetLineContaining("key"), "key=1")
        << "the line is cut from the match on";

    FileText unixText = TextOf("a\nkey=1\nb");
    EXPECT_EQ(unixText.GetLineContaining("key"), "key=1");
    EXPECT_EQ(unixText.bytes(), "a\nkey=1\nb") << "the text is left as it was";

    EXPECT_EQ(TextOf("key=1").GetLineContaining("key"), std::nullopt) << "last line, no line end";
    EXPECT_EQ(TextOf("a\r\nb\r\n").GetLineContaining("key"), std::nullopt);
    // The line end is found beyond the zero byte, so there is a result, but the returned text
    // stops at the zero.
    EXPECT_EQ(TextOf("key\0=1\r\n"s).GetLineContaining("key"), "key") << "cut at a zero byte";
    EXPECT_EQ(FileText().GetLineContaining("key"), std::nullopt);
}

TEST(FileTextGetStringAround, CutsFromTheLastStartMarkerToTheEndMarker)
{
    // "x" is at 8. The start marker is searched for before it and is included in the result; the
    // end marker is searched for from the match itself and is left out. That is why "x" as the end
    // marker gives "BEGIN a ".
    const FileText file = TextOf("BEGIN a x b END");
    EXPECT_EQ(file.GetStringAround("x", "BEGIN", "END"), "BEGIN a x b ");
    EXPECT_EQ(file.GetStringAround("x", "BEGIN", "x"), "BEGIN a ") << "end marker inside the match";
    EXPECT_EQ(file.GetStringAround("x", "a", "END"), "a x b ");
    EXPECT_EQ(file.GetStringAround("x", "b", "END"), std::nullopt) << "start marker only after";
    EXPECT_EQ(file.GetStringAround("x", "START", "END"), std::nullopt);
    EXPECT_EQ(file.GetStringAround("x", "BEGIN", "STOP"), std::nullopt);
    EXPECT_EQ(file.GetStringAround("y", "BEGIN", "END"), std::nullopt);
    // The start marker is longer than the whole text, so comparing it at offset 0 must not read
    // past the end.
    EXPECT_EQ(TextOf("x END").GetStringAround("x", "x END and more", "END"), std::nullopt)
        << "a start marker running past the text";
}

struct LineCase {
    const char* what;
    const char* text;
    std::int32_t lineNum;
    std::int32_t expected;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.what;
}

class FileTextFromLineToOffset : public testing::TestWithParam<LineCase> {};

TEST_P(FileTextFromLineToOffset, FindsWhereALineBegins)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(TextOf(c.text).FromLineToOffset(c.lineNum), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileTextFromLineToOffset,
    testing::Values(
        LineCase{"CR-LF: the LF after the CR", "ab\r\ncd", 2, 3},
        LineCase{"LF alone", "ab\ncd", 2, 3},
        LineCase{"CR-LF: no third line", "ab\r\ncd", 3, -1},
        LineCase{"LF: third line", "a\nb\nc", 3, 4},
        LineCase{"CR-LF: third line", "a\r\nb\r\nc", 3, 5},
        LineCase{"first line", "ab\r\ncd", 1, 0},
        LineCase{"line 0", "ab\r\ncd", 0, 0},
        LineCase{"negative line", "ab", -5, 0},
        LineCase{"no separator", "abc", 2, -1},
        LineCase{"empty text", "", 2, -1},
        LineCase{"largest line number", "a\nb\nc", INT32_MAX, -1}));

TEST(FileTextGetAt, GivesSignedBytesInsideTheText)
{
    const FileText file = TextOf("a\xE9");
    std::int16_t value = untouched;
    EXPECT_EQ(file.GetAt(0, value), Status::ok);
    EXPECT_EQ(value, 'a');
    EXPECT_EQ(file.GetAt(1, value), Status::ok);
    // 0xE9 is 233 unsigned and 233 - 256 = -23 as a signed byte, which is widened to 16 bits with
    // its sign.
    EXPECT_EQ(value, -23);

    value = untouched;
    EXPECT_EQ(file.GetAt(-1, value), Status::failed);
    EXPECT_EQ(file.GetAt(2, value), Status::failed);
    EXPECT_EQ(value, untouched);
}

TEST(FileTextMid, CutsInsideTheTextOnly)
{
    const FileText file = TextOf("abcd\0fg"s);
    std::optional<std::string> out;
    // The second argument is an end offset, not a count: 1 to 3 gives "bc". An empty or reversed
    // range is ok with a null string. The end must be below the length, so in this 7-byte text 6
    // is the largest one accepted.
    EXPECT_EQ(file.Mid(1, 3, out), Status::ok);
    EXPECT_EQ(out, "bc");
    EXPECT_EQ(file.Mid(2, 2, out), Status::ok);
    EXPECT_EQ(out, std::nullopt);
    EXPECT_EQ(file.Mid(3, 1, out), Status::ok);
    EXPECT_EQ(out, std::nullopt);
    EXPECT_EQ(file.Mid(2, 6, out), Status::ok);
    EXPECT_EQ(out, "cd") << "cut at a zero byte";

    EXPECT_EQ(file.Mid(0, file.length(), out), Status::failed) << "the last byte is never included";
    EXPECT_EQ(file.Mid(-1, 2, out), Status::failed);
    EXPECT_EQ(file.Mid(file.length(), 2, out), Status::failed);
    EXPECT_EQ(file.Mid(0, -1, out), Status::failed);
}

TEST(FileTextScan, StopsAtTheFirstListedByteOrZero)
{
    const FileText file = TextOf("name=value;x\0y;"s);
    std::int32_t out = untouched;
    EXPECT_EQ(file.Scan("=;", 0, out), Status::ok);
    EXPECT_EQ(out, 4);
    EXPECT_EQ(file.Scan("=;", 5, out), Status::ok);
    EXPECT_EQ(out, 10);
    // Starting at 11, the scan stops at the zero byte at 12, before the listed ";" at 14.
    EXPECT_EQ(file.Scan("=;", 11, out), Status::ok);
    EXPECT_EQ(out, 12) << "the zero byte";

    const FileText plain = TextOf("abc");
    EXPECT_EQ(plain.Scan(",", 1, out), Status::ok);
    EXPECT_EQ(out, 3) << "the end of the text";

    out = untouched;
    EXPECT_EQ(plain.Scan(",", -1, out), Status::failed);
    // The length is a valid result but not a valid start: 3 came back as the end of "abc" above,
    // yet scanning from 3 fails and leaves out alone.
    EXPECT_EQ(plain.Scan(",", 3, out), Status::failed);
    EXPECT_EQ(FileText().Scan(",", 0, out), Status::failed);
    EXPECT_EQ(out, untouched);
}

TEST(FileTextTrim, NormalisesBlanksAndControlBytes)
{
    // Runs of blanks and control bytes become one blank, and those at either end go. Bytes from
    // 0x80 up must stay, although they are negative as signed char and a signed comparison with
    // the blank would take them for control bytes. The literal "a\x01\x1F" "b" is split because
    // the hex escape would otherwise swallow the b.
    const struct {
        std::string in;
        std::string expected;
    } cases[] = {
        {"  a\t\tb  ", "a b"},
        {"", ""},
        {" \t\r\n ", ""},
        {"a\x01\x1F" "b", "a b"},
        {"one   two    three", "one two three"},
        {"\xE9t\xE9  \x80", "\xE9t\xE9 \x80"},
        {"\xA0x\xFF", "\xA0x\xFF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileText::Trim(c.in), c.expected) << '"' << c.in << '"';
}

TEST(FileTextReplaceTABs, DropsTabsAndLineFeedsAndFoldsTheFirstBlankEquals)
{
    // The tab, the LF and the blank before the first "=" of each of the two lines go, so 17 bytes
    // become 13. The second "=" in the first line keeps its blank. The CR stays and marks where
    // the next line begins.
    FileText file = TextOf("a = b = c\r\n\tx = y");
    EXPECT_EQ(file.ReplaceTABs(), 1);
    EXPECT_EQ(file.bytes(), "a= b = c\rx= y");
    EXPECT_EQ(file.length(), 13);

    FileText unchanged = TextOf("a=b\r");
    EXPECT_EQ(unchanged.ReplaceTABs(), 0);
    EXPECT_EQ(unchanged.bytes(), "a=b\r");

    FileText unixText = TextOf("a = 1\nb = 2");
    // The LF is dropped without starting a new line, so the two lines run together and the blank
    // before the second "=" stays.
    EXPECT_EQ(unixText.ReplaceTABs(), 1);
    EXPECT_EQ(unixText.bytes(), "a= 1b = 2") << "only a CR starts a new line for the fold";

    EXPECT_EQ(FileText().ReplaceTABs(), 0);
}

TEST(FileTextTokens, SplitAPrivateCopyByDelimiters)
{
    FileText file;
    EXPECT_EQ(file.NextToken(","), std::nullopt) << "before any FirstToken";
    EXPECT_EQ(file.FirstToken("a,b,,c", ","), "a");
    EXPECT_EQ(file.NextToken(","), "b");
    // Neighbouring delimiters count as one, so the empty field between the two commas is skipped
    // instead of being returned as an empty token.
    EXPECT_EQ(file.NextToken(","), "c");
    EXPECT_EQ(file.NextToken(","), std::nullopt);
    EXPECT_EQ(file.NextToken(","), std::nullopt);

    EXPECT_EQ(file.FirstToken(",, x y;z", ","), " x y;z");
    // With the blank as a delimiter too, the token is "x" and "y;z" is left over, which the next
    // calls split at ";".
    EXPECT_EQ(file.FirstToken(",, x y;z", ", "), "x") << "FirstToken starts afresh";
    EXPECT_EQ(file.NextToken(";"), "y") << "delimiters may change between calls";
    EXPECT_EQ(file.NextToken(";"), "z");
    EXPECT_EQ(file.FirstToken(",,,", ","), std::nullopt);
}

// Each object has to remember its own place. With a position shared between objects, as in strtok,
// the second FirstToken would make the first object go on with "2" instead of "b".
TEST(FileTextTokens, TwoObjectsInTurnKeepTheirOwnPlace)
{
    FileText first;
    FileText second;
    EXPECT_EQ(first.FirstToken("a b c", " "), "a");
    EXPECT_EQ(second.FirstToken("1 2 3", " "), "1");
    EXPECT_EQ(first.NextToken(" "), "b");
    EXPECT_EQ(second.NextToken(" "), "2");
    EXPECT_EQ(first.NextToken(" "), "c");
    EXPECT_EQ(second.NextToken(" "), "3");
    EXPECT_EQ(first.NextToken(" "), std::nullopt);
}

TEST(FileTextGeneratedSource, EditsAMarkedAreaOfACrLfSource)
{
    FileText file;
    ASSERT_EQ(file.Assign(ReadFixture("generated-source-crlf.txt")), Status::ok);
    // Stops here if the fixture could not be read, since ReadFixture gives an empty string in that
    // case.
    ASSERT_GT(file.length(), 0);

    std::int32_t result = untouched;
    file.ReplaceArea("//{", "//}", "//{ controls\r\nm_label = 2;\r\nm_edit = 3;\r\n//}", result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(file.GetLineContaining("m_edit"), "m_edit = 3;");
    // The start marker is part of the result and the end marker is not, so the text stops after
    // the last CR-LF of the new area.
    EXPECT_EQ(file.GetStringAround("m_label", "//{", "//}"),
              "//{ controls\r\nm_label = 2;\r\nm_edit = 3;\r\n");

    const std::int32_t line4 = file.FromLineToOffset(4);
    EXPECT_EQ(file.bytes().substr(static_cast<std::size_t>(line4), 4), "\n//{");
    // Works on the text as ReplaceArea left it. The line is then returned from "void" on, with the
    // new name in it.
    EXPECT_EQ(file.Replace("Show", "Hide", result), Status::ok);
    EXPECT_EQ(file.GetLineContaining("void"), "void Form1::Hide()");
}

} // namespace
} // namespace scanrep
