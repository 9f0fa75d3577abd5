// Building the text index from a real file and the look-ups over it: exact
// and prefix look-ups, the fill order and time budget, and a missing file.
#include "scanrep/core/IndexLookup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace scanrep {
namespace {

std::string DataFile(const char* name)
{
    return std::string(std::getenv("VELKAST_TEST_DATA")) + "/" + name;
}

// A file of this test's own, written fresh.
std::string WriteFile(const std::string& name, const std::string& bytes)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("scanrep-index-" + name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

class RecordingSink : public MatchingLineSink {
public:
    void BeginFilling() override { events.push_back("<begin>"); }
    void AddLine(const std::string& line) override { events.push_back(line); }
    void EndFilling() override { events.push_back("<end>"); }
    std::vector<std::string> events;
};

// A clock that advances one millisecond on every reading.
TickClock SteppingClock(std::uint32_t start)
{
    return [now = start]() mutable { return now++; };
}

class QuickHelpIndex : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(BuildIndex(index_, path_)); }

    std::vector<std::string> Fill(std::string_view findString, std::uint32_t maxLoadTime,
                                  TickClock clock = SteppingClock(0))
    {
        RecordingSink sink;
        FillMatchingLines(index_, path_, findString, maxLoadTime, clock, sink);
        return sink.events;
    }

    const std::string path_ = DataFile("quick-help.txt");
    KeyIndex index_;
};

TEST_F(QuickHelpIndex, FindsExactKeysWithTheirLineAsRead)
{
    EXPECT_EQ(FindExactLine(index_, path_, "ABC"), "Abc\tone\n");
    EXPECT_EQ(FindExactLine(index_, path_, "abe x"), "ABE x\tthree\n");
    EXPECT_EQ(FindExactLine(index_, path_, "zeta"), "zeta\tlast\n");
    EXPECT_EQ(FindExactLine(index_, path_, "ab"), "");
    EXPECT_EQ(FindExactLine(index_, path_, "No tab on this line"), "");
}

TEST_F(QuickHelpIndex, FindsTheFirstLineOfAPrefixCleaned)
{
    EXPECT_EQ(FindFirstLine(index_, path_, "ab"), "Abc one");
    EXPECT_EQ(FindFirstLine(index_, path_, "ABE"), "ABE x three");
    EXPECT_EQ(FindFirstLine(index_, path_, "abz"), "");
    EXPECT_EQ(FindFirstLine(index_, "", "ab"), "");
}

TEST_F(QuickHelpIndex, FillsEveryMatchInKeyOrder)
{
    const std::vector<std::string> expected = {"<begin>", "Abc one", "abd two", "ABE x three", "<end>"};
    EXPECT_EQ(Fill("ab", 0), expected);
    EXPECT_EQ(Fill("abd", 0), (std::vector<std::string>{"<begin>", "abd two", "<end>"}));
    EXPECT_EQ(Fill("q", 0), (std::vector<std::string>{"<begin>", "<end>"}));
}

TEST_F(QuickHelpIndex, StopsFillingOnceTheBudgetIsSpent)
{
    // The clock steps 1 ms per reading: after the start entry 1 ms has passed
    // (not more than the budget), after the second 2 ms.
    EXPECT_EQ(Fill("ab", 1), (std::vector<std::string>{"<begin>", "Abc one", "abd two", "<end>"}));
    // A clock that jumps ahead: only the start entry is handled.
    std::uint32_t readings = 0;
    EXPECT_EQ(Fill("ab", 1, [&] { return readings++ == 0 ? 0u : 500u; }),
              (std::vector<std::string>{"<begin>", "Abc one", "<end>"}));
    // The tick count wraps around.
    EXPECT_EQ(Fill("ab", 5, SteppingClock(0xFFFFFFFF)).size(), 5u);
}

TEST_F(QuickHelpIndex, TouchesNothingWhenTheFileCannotBeOpened)
{
    RecordingSink sink;
    FillMatchingLines(index_, DataFile("no-such-index.txt"), "ab", 0, SteppingClock(0), sink);
    EXPECT_TRUE(sink.events.empty());
}

TEST_F(QuickHelpIndex, AMissingFileKeepsTheOldIndex)
{
    EXPECT_FALSE(BuildIndex(index_, DataFile("no-such-index.txt")));
    EXPECT_EQ(FindFirstLine(index_, path_, "zeta"), "zeta last");
}

TEST(IndexLookup, KeysAreCutTo62CharactersForTheSearch)
{
    const std::string key62(62, 'k');
    const std::string path = WriteFile("long-keys.txt", key62 + "\tsixty-two\n" + key62 + "kk\tsixty-four\n");
    KeyIndex index;
    ASSERT_TRUE(BuildIndex(index, path));
    EXPECT_EQ(FindExactLine(index, path, key62), key62 + "\tsixty-two\n");
    // The search text is cut to 62 characters, so the longer key is never found.
    EXPECT_EQ(FindExactLine(index, path, key62 + "kk"), key62 + "\tsixty-two\n");
    EXPECT_EQ(FindFirstLine(index, path, key62 + "kk"), key62 + " sixty-two");
}

TEST(IndexLookup, ALongLineGoesOnAsAFurtherPiece)
{
    const std::string path = WriteFile("long-line.txt", std::string(1023, 'x') + "more\tpiece\nnext\tline\n");
    KeyIndex index;
    ASSERT_TRUE(BuildIndex(index, path));
    EXPECT_EQ(FindExactLine(index, path, "more"), "more\tpiece\n");
    EXPECT_EQ(FindExactLine(index, path, "next"), "next\tline\n");
}

TEST(IndexLookup, SkipsALineThatCannotBeReadAnyMore)
{
    const std::string path = WriteFile("shrinking.txt", "alpha\tone\nalpine\ttwo\n");
    KeyIndex index;
    ASSERT_TRUE(BuildIndex(index, path));
    WriteFile("shrinking.txt", "alpha\tone\n");
    EXPECT_EQ(FindExactLine(index, path, "alpine"), "");
    RecordingSink sink;
    FillMatchingLines(index, path, "alp", 0, SteppingClock(0), sink);
    EXPECT_EQ(sink.events, (std::vector<std::string>{"<begin>", "alpha one", "<end>"}));
}

TEST(IndexLookup, ALaterBuildSupersedesOneStillRunning)
{
    const std::string first = WriteFile("first.txt", "one\ta\ntwo\tb\nthree\tc\n");
    const std::string second = WriteFile("second.txt", "four\td\n");
    KeyIndex index;
    int lines = 0;
    // The second build starts while the first is after its first line.
    ASSERT_TRUE(BuildIndex(index, first, [&] {
        if (++lines == 1)
            BuildIndex(index, second);
    }));
    EXPECT_EQ(lines, 1); // the first build stopped at its next insertion
    EXPECT_EQ(FindExactLine(index, second, "four"), "four\td\n");
    EXPECT_EQ(FindExactLine(index, first, "one"), "");
    EXPECT_EQ(FindExactLine(index, first, "two"), "");
}

TEST(IndexLookup, LoadsTakeEffectInTheOrderTheyWereAskedFor)
{
    const std::string first = WriteFile("asked-first.txt", "one\ta\n");
    const std::string second = WriteFile("asked-second.txt", "two\tb\n");
    KeyIndex index;
    const KeyIndex::Ticket earlier = index.ReserveBuild();
    const KeyIndex::Ticket later = index.ReserveBuild();
    // The later load's worker happens to run first.
    ASSERT_TRUE(BuildIndex(index, later, second));
    ASSERT_TRUE(BuildIndex(index, earlier, first));
    EXPECT_EQ(FindExactLine(index, second, "two"), "two\tb\n");
    EXPECT_EQ(FindExactLine(index, first, "one"), "");
}

} // namespace
} // namespace scanrep
