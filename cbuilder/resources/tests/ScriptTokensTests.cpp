// The words of a script line and the one "is a number".
#include "ResourceNumber.h"
#include "ScriptWords.h"

#include <gtest/gtest.h>

namespace cbuilder::resources {
namespace {

using Words = std::vector<std::string>;

// Expected words are compared as written in the script: quotes stay on, and escapes such as \" or
// "" are not resolved. Later code that takes a word apart has to deal with both.
TEST(ScriptWords, QuotedTextsCommentsAndCommas)
{
    struct Case {
        const char* line;
        bool includeComma;
        Words words;
    };
    // With includeComma set, a comma outside quotes parts two words and is not itself a word,
    // while a comma inside quotes is kept: "\",\", ID_COMMA, ASCII" gives three words, the first
    // being the quoted comma. Comment marks inside quotes are plain text in the same way, and
    // bytes such as 0xFD count as word characters.
    const Case cases[] = {
        {"IDI_MAIN\tICON  DISCARDABLE \"Res\\\\main.ico\"", false,
         {"IDI_MAIN", "ICON", "DISCARDABLE", "\"Res\\\\main.ico\""}},
        {"MENUITEM \"Cu&t, then   paste\",   ID_EDIT_CUT", true, {"MENUITEM", "\"Cu&t, then   paste\"", "ID_EDIT_CUT"}},
        {"MENUITEM \"Say \\\"hi\\\"\", ID_SAY", true, {"MENUITEM", "\"Say \\\"hi\\\"\"", "ID_SAY"}},
        {"MENUITEM \"About \"\"Demo\"\"\", ID_A", true, {"MENUITEM", "\"About \"\"Demo\"\"\"", "ID_A"}},
        {"// IDI_X ICON \"x.ico\"", false, {}},
        {"    // indented comment", false, {}},
        {"BEGIN // opens the block", false, {"BEGIN"}},
        {"A /* inline */ B", false, {"A", "B"}},
        {"\"a // not a comment\" x", false, {"\"a // not a comment\"", "x"}},
        {"\"^C\",\tID_COPY,ASCII", true, {"\"^C\"", "ID_COPY", "ASCII"}},
        {"\",\", ID_COMMA, ASCII", true, {"\",\"", "ID_COMMA", "ASCII"}},
        {"", false, {}},
        {"\xFD\xFD \xFD", false, {"\xFD\xFD", "\xFD"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitScriptLine(c.line, c.includeComma, false).words, c.words) << c.line;
}

// The third argument tells the splitter that the line starts inside a block comment. A caller
// reading line by line passes the commentOpen of one result into the next call, as these three
// lines do.
TEST(ScriptWords, CommentsOverLinesAndContinuations)
{
    const ScriptWords opening = SplitScriptLine("X /* begins here", false, false);
    EXPECT_EQ(opening.words, Words{"X"});
    EXPECT_TRUE(opening.commentOpen);
    const ScriptWords inside = SplitScriptLine("IDI_A ICON \"a.ico\"", false, true);
    EXPECT_TRUE(inside.words.empty());
    EXPECT_TRUE(inside.commentOpen);
    const ScriptWords closing = SplitScriptLine("still */ Y", false, true);
    EXPECT_EQ(closing.words, Words{"Y"});
    EXPECT_FALSE(closing.commentOpen);

    // The flag marks an entry that goes on in the next line. A trailing comment does not hide the
    // comma, and a comma that is the last character of a quoted text does not count.
    EXPECT_TRUE(SplitScriptLine("MENUITEM \"Open\",  // more below", true, false).endsWithComma);
    EXPECT_FALSE(SplitScriptLine("MENUITEM \"a,\"", true, false).endsWithComma);
}

TEST(ScriptWords, KeepsTheFirst1024Words)
{
    // The words are numbered from w0, so the 1024 kept ones end with w1023; the remaining 76 are
    // dropped without an error.
    std::string line;
    for (int i = 0; i < 1100; ++i)
        line += "w" + std::to_string(i) + " ";
    const Words words = SplitScriptLine(line, false, false).words;
    ASSERT_EQ(words.size(), 1024u);
    EXPECT_EQ(words.back(), "w1023");
}

TEST(ResourceNumber, SignedDecimalOrHexWithin32Bits)
{
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Values from 2147483648 to 4294967295 are taken as the bit pattern of a signed number, so
    // 4294967295 and 0xFFFFFFFF both give -1. One step beyond either end, 4294967296 or
    // -2147483649, is no number at all rather than a wrapped one. Leading blanks and trailing
    // letters also refuse the text.
    const Case cases[] = {
        {"128", 128},         {"-1", -1},           {"+7", 7},
        {"0x81", 0x81},       {"0XfF", 255},        {"4294967295", -1},
        {"0xFFFFFFFF", -1},   {"-2147483648", INT32_MIN},
        {"4294967296", {}},   {"0x100000000", {}},  {"-2147483649", {}},
        {"", {}},             {"0x", {}},           {"12a", {}},
        {" 12", {}},          {"1.5", {}},          {"ID_X", {}},
        {"&H10", {}},         {"-", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResourceNumberValue(c.text), c.value) << c.text;
        EXPECT_EQ(IsResourceNumber(c.text), c.value.has_value()) << c.text;
    }
}

} // namespace
} // namespace cbuilder::resources
