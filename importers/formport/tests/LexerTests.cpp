// The lexer's tokens: numbers, longest match, case-exact keywords, skipped
// comments and "#" lines, the values it gives, where it stands, and its text
// buffer's limit.
#include "VbFormLexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace formport {
namespace {

// A token number with its own copy of the matched text, so the tokens of a whole input can be
// compared after the lexer has moved on.
struct Lexed {
    int token;
    std::string text;
};

// Runs a fresh lexer with the default buffer limit over the input and collects tokens up to
// kEndOfInput. The end itself is not stored, so an empty input gives an empty vector.
std::vector<Lexed> Lex(std::string_view input)
{
    VbFormLexer lexer(input);
    std::vector<Lexed> tokens;
    for (int token = lexer.Next(); token != kEndOfInput; token = lexer.Next())
        tokens.push_back({token, lexer.Text()});
    return tokens;
}

// The whole input must come back as one token: "Beginning" is one kIdent, not kBegin and a rest,
// and "1-2.5l" is one kFloat although "1" alone would be a kInteger.
TEST(Lexer, EachInputGivesItsLongestMatch)
{
    struct Case {
        const char* input;
        int token;
        const char* text;
    };
    // Keywords match in their exact case, so "begin" and "END" are plain identifiers. The byte
    // 0xE9 must arrive as 233; taken as a signed char it would be -23.
    const Case cases[] = {
        {"5.00", kFloat, "5.00"},
        {"-1.5", kFloat, "-1.5"},
        {".5", kFloat, ".5"},
        {"8.25F", kFloat, "8.25F"},
        {"1-2.5l", kFloat, "1-2.5l"},
        {"3195", kInteger, "3195"},
        {"-60", kInteger, "-60"},
        {"-", kInteger, "-"},
        {"1+2-3", kInteger, "1+2-3"},
        {"&H8000000F&", kInteger, "&H8000000F&"},
        {":0013", kFrxOffset, ":0013"},
        {":00aF", kFrxOffset, ":00aF"},
        {"VB.Form", kIdent, "VB.Form"},
        {"+5", kIdent, "+5"},
        {"_ExtentX", kIdent, "_ExtentX"},
        {"Object.Tag", kIdent, "Object.Tag"},
        {"{abc}", kIdent, "{abc}"},
        {"%^.{}", kIdent, "%^.{}"},
        {"\"Form1\"", kString, "\"Form1\""},
        {"\"\"", kString, "\"\""},
        {"\"Say \"\"hi\"\"\"", kString, "\"Say \"\"hi\"\"\""},
        {"{0BE35203-8F91-11CE-9DE3-00AA004BB851}", kGuid, "{0BE35203-8F91-11CE-9DE3-00AA004BB851}"},
        {"{-}", kGuid, "{-}"},
        {"VERSION", kVersion, "VERSION"},
        {"Begin", kBegin, "Begin"},
        {"End", kEnd, "End"},
        {"BeginProperty", kBeginProperty, "BeginProperty"},
        {"EndProperty", kEndProperty, "EndProperty"},
        {"Object", kObject, "Object"},
        {"Font", kFont, "Font"},
        {"begin", kIdent, "begin"},
        {"END", kIdent, "END"},
        {"Beginning", kIdent, "Beginning"},
        {"End.", kIdent, "End."},
        {"=", '=', "="},
        {"$", '$', "$"},
        {";", ';', ";"},
        {"\xE9", 0xE9, "\xE9"},
    };
    for (const Case& c : cases) {
        const std::vector<Lexed> tokens = Lex(c.input);
        // This check must stop the test when it fails, because tokens[0] does not exist in an
        // empty vector.
        ASSERT_EQ(tokens.size(), 1u) << c.input;
        EXPECT_EQ(tokens[0].token, c.token) << c.input;
        // Text() is the raw match, so a string keeps its surrounding quotes here; StringValue()
        // gives it without them.
        EXPECT_EQ(tokens[0].text, c.text) << c.input;
    }
}

TEST(Lexer, InputsThatSplitIntoSeveralTokens)
{
    struct Case {
        const char* input;
        std::vector<int> tokens;
    };
    // Where a longer pattern fails, shorter tokens are expected in its place. "{0be35203-8f91}"
    // with its lower-case digits splits into the identifier "{0be35203", the integer "-8" and the
    // identifier "f91}".
    const Case cases[] = {
        // "{" and hexadecimal digits without a dash are no GUID.
        {"{0BE35203}", {kIdent}},
        {"{0be35203-8f91}", {kIdent, kInteger, kIdent}},
        // "&H" needs its digits and its closing "&".
        {"&H1F", {'&', kIdent}},
        {":", {':'}},
        {"1.", {kInteger, kIdent}},
        {"5abc", {kInteger, kIdent}},
        // An unterminated string is a lone quote; """ is an empty string and a lone quote.
        {"\"abc", {'"', kIdent}},
        {"\"\"\"", {kString, '"'}},
        // A string keeps to its line.
        {"\"one\r\ntwo\"", {'"', kIdent, kIdent, '"'}},
        {"Caption = \"x\" 'Windows Default", {kIdent, '=', kString}},
        {"Text = $\"Form1.frx\":0013", {kIdent, '=', '$', kString, kFrxOffset}},
        {"Object = \"{A-B}#2.0#0\"; \"X.OCX\"", {kObject, '=', kString, ';', kString}},
    };
    for (const Case& c : cases) {
        std::vector<int> tokens;
        for (const Lexed& lexed : Lex(c.input))
            tokens.push_back(lexed.token);
        // Comparing the vectors checks count and order as well, so a stray extra token fails the
        // case.
        EXPECT_EQ(tokens, c.tokens) << c.input;
    }
}

TEST(Lexer, SkipsCommentsAndHashLinesOnlyAtTheStartOfALine)
{
    // The first "#" starts its line, so that line is dropped with the Begin in it; the one before
    // B follows two spaces and is a token. A "'" comment is dropped after A as well as at the
    // start of a line. The bare "'" and "#" lines must not swallow the C below them.
    const std::vector<Lexed> tokens = Lex("# skipped Begin\r\nA ' End\n  # B\n'\n#\nC");
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[0].text, "A");
    EXPECT_EQ(tokens[1].token, '#');
    EXPECT_EQ(tokens[2].text, "B");
    EXPECT_EQ(tokens[3].text, "C");
}

TEST(Lexer, ValuesOfNumbersWrapToThirtyTwoBits)
{
    struct Case {
        const char* input;
        std::int32_t value;
    };
    // Values keep their low 32 bits, read as signed: 4294967297 is 2^32 + 1 and gives 1, and
    // &H1FFFFFFFF& loses its ninth digit and gives -1. Reading stops at a second sign, so "12-3"
    // is 12 and "--5" is 0.
    const Case cases[] = {
        {"&H8000000F&", -2147483633},
        {"&H00FF0000&", 0xFF0000},
        {"&Hffffffff&", -1},
        {"&H1FFFFFFFF&", -1},
        {"3195", 3195},
        {"-60", -60},
        {"-", 0},
        {"--5", 0},
        {"12-3", 12},
        {"2147483648", -2147483647 - 1},
        {"4294967297", 1},
        {"-99999999999999999999", -1661992959},
    };
    for (const Case& c : cases) {
        VbFormLexer lexer(c.input);
        ASSERT_EQ(lexer.Next(), kInteger) << c.input;
        EXPECT_EQ(lexer.IntegerValue(), c.value) << c.input;
    }

    // The same stop at an inner sign makes "1-2.5" the value 1.0. The expected values are exact in
    // binary, so they can be compared with plain equality.
    VbFormLexer floats("8.25 -.5 1-2.5 1.5F");
    const double expected[] = {8.25, -0.5, 1.0, 1.5};
    for (double value : expected) {
        ASSERT_EQ(floats.Next(), kFloat);
        EXPECT_EQ(floats.FloatValue(), value) << floats.Text();
    }

    // Offsets are hexadecimal: ":0013" is 19. Nine digits keep the last eight, so ":123456789"
    // gives 0x23456789.
    VbFormLexer offsets(":0013 :123456789 \"Form1.frx\"");
    ASSERT_EQ(offsets.Next(), kFrxOffset);
    EXPECT_EQ(offsets.OffsetValue(), 0x13u);
    ASSERT_EQ(offsets.Next(), kFrxOffset);
    EXPECT_EQ(offsets.OffsetValue(), 0x23456789u);
    ASSERT_EQ(offsets.Next(), kString);
    EXPECT_EQ(offsets.StringValue(), "Form1.frx");
}

TEST(Lexer, CountsLinesColumnsAndNesting)
{
    // Line and column are those of the last character of the token just read, so "Begin" stands at
    // column 5. Nesting rises with Begin and falls with End.
    VbFormLexer lexer("Begin\r\n\tA\t= 1\n  ' note\nEnd");
    lexer.Next();
    EXPECT_EQ(lexer.Line(), 1u);
    EXPECT_EQ(lexer.Column(), 5u);
    EXPECT_EQ(lexer.Nesting(), 1);
    lexer.Next();
    EXPECT_EQ(lexer.Line(), 2u);
    EXPECT_EQ(lexer.Column(), 9u) << "a tab moves to the next multiple of 8";
    // The second tab moves from column 9 to 16, which puts "=" at 17.
    lexer.Next();
    EXPECT_EQ(lexer.Column(), 17u);
    lexer.Next();
    EXPECT_EQ(lexer.Column(), 19u);
    EXPECT_EQ(lexer.Next(), kEnd);
    EXPECT_EQ(lexer.Line(), 4u);
    EXPECT_EQ(lexer.Column(), 3u);
    EXPECT_EQ(lexer.Nesting(), 0);
    EXPECT_EQ(lexer.Next(), kEndOfInput);
}

TEST(Lexer, ATokenLongerThanTheBufferMayGrowToIsAnOverflow)
{
    // 502 characters with the quotes: within the limit of 1024 below, beyond the one of 400.
    const std::string longString = "\"" + std::string(500, 'x') + "\"";
    VbFormLexer grows(longString, 1024);
    EXPECT_EQ(grows.Next(), kString);

    VbFormLexer capped(longString, 400);
    try {
        capped.Next();
        // Without this line a lexer that throws nothing would pass the test.
        FAIL() << "no overflow";
    } catch (const LexBufferOverflow& overflow) {
        EXPECT_EQ(overflow.size, 400u);
        EXPECT_STREQ(overflow.what(), "lex text buffer overflow (400)");
    }
}

} // namespace
} // namespace formport
