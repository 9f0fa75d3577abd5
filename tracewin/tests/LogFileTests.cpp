// The run's log file on disk: its first line, its event lines, and a log
// that cannot be written.
#include "LogFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace tracewin;

namespace {

// Binary mode keeps each CR-LF as it is on disk; text mode on Windows would turn it into a single
// LF and hide the difference.
std::string ReadWhole(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test a folder named after it, so that tests do not share a log. SetUp removes what an
// interrupted run may have left before it creates the folder.
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tracewin-log-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

} // namespace

// tm_mon counts from 0 and tm_year from 1900, so month 0 must print as 01 and 11 as 12. Midnight
// prints as 00.
TEST(LogFirstLine, DayMonthFourDigitYearAnd24HourTime)
{
    std::tm start{};
    start.tm_mday = 5;
    start.tm_mon = 0;
    start.tm_year = 2024 - 1900;
    start.tm_hour = 17;
    start.tm_min = 3;
    start.tm_sec = 9;
    EXPECT_EQ(LogFirstLine(start), "Start debug on 05/01/2024 17:03:09");
    start.tm_mday = 31;
    start.tm_mon = 11;
    start.tm_hour = 0;
    EXPECT_EQ(LogFirstLine(start), "Start debug on 31/12/2024 00:03:09");
}

TEST_F(LogFileTest, AStartTruncatesTheLogAndEveryEventAppendsItsTextAsALine)
{
    const auto log = folder_ / "run.log";
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // StartLog replaces it.
    std::ofstream(log) << "an earlier run\r\n";

    StartLog(log, "Start debug on 01/02/2024 10:11:12");
    AppendLogLines(log, {"Create process 0x20"});
    // The empty text still makes a line of its own, seen as two CR-LFs in a row after "one", while
    // the empty list below adds nothing.
    AppendLogLines(log, {"hello", "one", "", "two"});
    AppendLogLines(log, {});

    EXPECT_EQ(ReadWhole(log), "Start debug on 01/02/2024 10:11:12\r\nCreate process 0x20\r\nhello\r\none\r\n\r\ntwo\r\n");
    DeleteLog(log);
    EXPECT_FALSE(std::filesystem::exists(log));
}

// The calls pass by not throwing. The last check shows that neither the file nor its missing
// folder is created along the way.
TEST_F(LogFileTest, AMissingOrUnwritableLogIsPassedOverSilently)
{
    DeleteLog(folder_ / "missing.log");
    DeleteLog({});
    StartLog({}, "Start debug on 01/02/2024 10:11:12");
    AppendLogLines({}, {"text"});
    const auto inMissingFolder = folder_ / "no such folder" / "run.log";
    StartLog(inMissingFolder, "Start debug on 01/02/2024 10:11:12");
    AppendLogLines(inMissingFolder, {"text"});
    EXPECT_FALSE(std::filesystem::exists(inMissingFolder));
}
