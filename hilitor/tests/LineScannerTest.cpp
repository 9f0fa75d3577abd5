// The line scan: colour runs and block-comment statuses of C, Java and Basic
// lines, and the fixed capacities of the run table and the word buffer.
#include "LanguageSetup.h"
#include "LineScanner.h"
#include "LineStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkast::hilitor {
namespace {

// Literal values that the scans under the default scheme must produce. A changed default colour
// needs the same change here.
constexpr Colour kKeyword = 0x800000;
constexpr Colour kString = 0x0000FF;
constexpr Colour kComment = 0x008000;

// Start is a zero-based offset, unlike the one-based columns of the engine. In "class x;" the
// keyword is {0, 5}. The defaulted comparison lets whole vectors be compared.
struct ExpectedRun {
    int start;
    int length;
    Colour colour;
    bool operator==(const ExpectedRun&) const = default;
};

// GoogleTest finds this operator through the argument's namespace and uses it to print runs that
// differ. The stream is set back to decimal so that later numbers are not printed in hexadecimal.
std::ostream& operator<<(std::ostream& out, const ExpectedRun& run)
{
    return out << "{" << run.start << ", " << run.length << ", " << std::hex << run.colour
               << std::dec << "}";
}

// Only the first runCount entries of the fixed table belong to the scan, so the copy stops there.
std::vector<ExpectedRun> RunsOf(const LineRecord& line)
{
    std::vector<ExpectedRun> runs;
    for (int i = 0; i < line.runCount; ++i)
        runs.push_back({line.runs[i].start, line.runs[i].length, line.runs[i].colour});
    return runs;
}

class ScanTest : public ::testing::Test {
protected:
    // A failing ASSERT_TRUE leaves only this helper. The calling test carries on with whatever the
    // store then holds.
    void Language(int language)
    {
        ASSERT_TRUE(InitLanguage(store, language, BuiltInKeywordListSource()));
    }

    // The scan waits until all texts are set, because the status of a line depends on the lines
    // above it.
    void Fill(const std::vector<std::string>& lines)
    {
        store.Clear();
        for (std::size_t i = 0; i < lines.size(); ++i)
            (i == 0 ? store.Get(1) : store.Append())->SetText(lines[i]);
        store.ScanAll();
    }

    // Starts from a fresh record, so nothing from an earlier case can leak in. The record is not
    // part of the store, so no neighbouring line affects it. With retyping on, the scan may also
    // rewrite line.text.
    ScanResult ScanOne(const std::string& text)
    {
        line = LineRecord{};
        line.SetText(text);
        return ScanLineRecord(line, store.Scheme(), store.matchCase);
    }

    LineStore store;
    LineRecord line;
};

TEST_F(ScanTest, CLinesGetTheirRuns)
{
    Language(0);
    struct Case {
        std::string text;
        ScanResult result;
        std::vector<ExpectedRun> runs;
    };
    const std::vector<Case> cases = {
        {"class x;", kScanPlain, {{0, 5, kKeyword}}},
        {"Class x;", kScanPlain, {}},
        {"#define X", kScanPlain, {}},
        {"return 0; // done", kScanPlain, {{0, 6, kKeyword}, {10, 7, kComment}}},
        // "//" inside the string is the token's first occurrence: no comment.
        {R"(s = "http://x"; // real)", kScanPlain, {{4, 10, kString}}},
        {R"(p("a\"b") int)", kScanPlain, {{2, 6, kString}, {10, 3, kKeyword}}},
        {R"(c = '"'; int x;)", kScanPlain, {}},
        {R"(s = "\\"; int)", kScanPlain, {{4, 4, kString}, {10, 3, kKeyword}}},
        {R"("")", kScanPlain, {{0, 2, kString}}},
        {"/* a */ int x; /* open", kScanOpensBlock, {{0, 7, kComment}, {8, 3, kKeyword}, {15, 7, kComment}}},
        {"int /* a */ x", kScanClosesBlock, {{0, 3, kKeyword}, {4, 7, kComment}}},
        {"end */ int y;", kScanClosesBlock, {{0, 6, kComment}, {7, 3, kKeyword}}},
        {"int a */ x /* b", kScanClosesAndOpens, {{0, 8, kComment}, {11, 4, kComment}}},
        {"int\xE9 void\xA0", kScanPlain, {{0, 3, kKeyword}, {5, 4, kKeyword}}},
        {"voidint", kScanPlain, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScanOne(c.text), c.result) << c.text;
        EXPECT_EQ(RunsOf(line), c.runs) << c.text;
    }
}

TEST_F(ScanTest, BasicLinesAreRetypedAndCommentedWithApostrophes)
{
    Language(2);
    // Retyping changes only the case of letters, so the offsets hold for the old and the new text:
    // "As" is at 6, "Integer" at 9 and the comment at 17.
    EXPECT_EQ(ScanOne("dim x As integer ' a note"), kScanPlain);
    EXPECT_EQ(line.text, "Dim x As Integer ' a note");
    EXPECT_EQ(RunsOf(line), (std::vector<ExpectedRun>{{0, 3, kKeyword}, {6, 2, kKeyword},
                                               {9, 7, kKeyword}, {17, 8, kComment}}));
    EXPECT_EQ(ScanOne(R"(s = "it's" ' c)"), kScanPlain);
    // The apostrophe's first occurrence lies in the string: no comment.
    EXPECT_EQ(RunsOf(line), (std::vector<ExpectedRun>{{4, 6, kString}}));
}

TEST_F(ScanTest, NothingIsColouredWithColouringOffOrWithoutAChange)
{
    Language(0);
    store.Scheme().colouring = false;
    EXPECT_EQ(ScanOne("int x; // c"), kScanNotScanned);
    EXPECT_TRUE(RunsOf(line).empty());
    store.Scheme().colouring = true;
    // With colouring on again, the cleared needsScan is the only thing left that can stop the
    // scan.
    line.needsScan = false;
    EXPECT_EQ(ScanLineRecord(line, store.Scheme(), true), kScanNotScanned);
}

TEST_F(ScanTest, TheRunTableStopsTheScanAtThe33rdRun)
{
    Language(0);
    std::string text;
    // Each "int " takes four characters, so the 32nd keyword starts at 31 * 4 = 124. The open
    // comment at 160 lies beyond the stop, which is why the result is plain and not
    // kScanOpensBlock.
    for (int i = 0; i < 40; ++i)
        text += "int ";
    EXPECT_EQ(ScanOne(text + "/* open"), kScanPlain);
    // The 33rd keyword is not coloured and the block comment after it is
    // never reached.
    ASSERT_EQ(line.runCount, kMaxRuns);
    EXPECT_EQ(line.runs[kMaxRuns - 1].start, 31 * 4);
    EXPECT_EQ(line.runs[kMaxRuns - 1].colour, kKeyword);
}

TEST_F(ScanTest, OverlongWordsAreNeverLookedUpAndNothingOverflows)
{
    Language(0);
    store.Scheme().Add(std::string(kMaxWordLength + 5, 'a'));
    const std::string longWord(5000, 'a');
    // The first long word fills offsets 0 to 4999, which puts "int" at 5001. The second runs from
    // 5005 to 10004, so the string starts at 10005. Text after an overlong word is thus still
    // coloured at its true place.
    EXPECT_EQ(ScanOne(longWord + " int " + longWord + "\"s\""), kScanPlain);
    EXPECT_EQ(RunsOf(line), (std::vector<ExpectedRun>{{5001, 3, kKeyword}, {10005, 3, kString}}));
}

TEST_F(ScanTest, BlockCommentsAreCarriedOverSeveralLines)
{
    Language(0);
    Fill({"int a; /* one */ int b; /* starts", "int inside;", "", "still */ int c;", "int d;"});
    EXPECT_EQ(store.Get(1)->status, kStatusOpensBlock);
    EXPECT_EQ(store.Get(2)->status, kStatusInsideBlock);
    EXPECT_EQ(store.Get(3)->status, kStatusInsideBlock);
    EXPECT_EQ(store.Get(4)->status, kStatusClosesBlock);
    EXPECT_EQ(RunsOf(*store.Get(4)), (std::vector<ExpectedRun>{{0, 8, kComment}, {9, 3, kKeyword}}));
    EXPECT_EQ(store.Get(5)->status, kStatusPlain);

    // Closing the comment on line 1 releases the lines below it.
    store.Get(1)->SetText("int a; /* one */");
    EXPECT_EQ(store.ScanLine(1), kRepaintAll);
    EXPECT_EQ(store.Get(2)->status, kStatusPlain);
    EXPECT_EQ(store.Get(3)->status, kStatusPlain);
    // An edit that changes no status repaints the line alone.
    store.Get(5)->SetText("int e;");
    EXPECT_EQ(store.ScanLine(5), kRepaintLine);
}

TEST_F(ScanTest, ALineThatClosesAndReopensKeepsTheNextLinesInside)
{
    Language(0);
    Fill({"/* open", "x */ y /* again", "inside", "*/ out"});
    EXPECT_EQ(store.Get(2)->status, kStatusClosesAndOpens);
    EXPECT_EQ(store.Get(3)->status, kStatusInsideBlock);
    EXPECT_EQ(store.Get(4)->status, kStatusClosesBlock);
}

}  // namespace
}  // namespace velkast::hilitor
