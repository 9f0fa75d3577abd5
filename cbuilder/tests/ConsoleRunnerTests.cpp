// The console runner's portable parts: output chunks into lines, and the
// command line that carries a command to Runwrap and back.
#include "ConsoleOutputLines.h"
#include "RunwrapCommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cbuilder {
namespace {

// The chunks go in one after another. The first list holds what Append reports on the way, the
// second what only the closing Split adds.
struct ChunksCase {
    std::vector<std::string> chunks;
    std::vector<std::string> linesBeforeEnd;
    std::vector<std::string> linesAtEnd;
};

TEST(ConsoleOutputLines, ChunksBecomeWholeNonEmptyLines)
{
    // CR, LF and CR LF each end a line, and empty lines are not reported, so a chunk of line ends
    // alone yields nothing.
    const std::vector<ChunksCase> cases = {
        // a, CR LF, CR LF, b without a line end: b only comes at the end.
        {{"a\r\n\r\nb"}, {"a"}, {"b"}},
        {{"one\rtwo\nthree\r\n"}, {"one", "two", "three"}, {}},
        {{"\r\n\n\r"}, {}, {}},
        // A line split over several reads is reported once, whole; a CR LF
        // split between two reads ends one line.
        {{"gcc -c ma", "in.cpp\r", "\nmake: done"}, {"gcc -c main.cpp"}, {"make: done"}},
        {{}, {}, {}},
    };
    for (const ChunksCase& test : cases) {
        // A new accumulator for each row, since text without a line end would otherwise run into
        // the next row's first line.
        ConsoleOutputLines accumulator;
        std::vector<std::string> lines;
        const auto sink = [&lines](const std::string& line) { lines.push_back(line); };
        for (const std::string& chunk : test.chunks)
            accumulator.Append(chunk, sink);
        EXPECT_EQ(lines, test.linesBeforeEnd) << ::testing::PrintToString(test.chunks);
        // Emptied so that the second comparison sees only what the end adds: for the first row "a"
        // has been checked and "b" is still to come.
        lines.clear();
        // True reports the text that has no line end yet, such as "make: done" in the split row.
        accumulator.Split(true, sink);
        EXPECT_EQ(lines, test.linesAtEnd) << ::testing::PrintToString(test.chunks);
    }
}

TEST(ConsoleOutputLines, ClearForgetsTheUnfinishedLine)
{
    ConsoleOutputLines accumulator;
    std::vector<std::string> lines;
    const auto sink = [&lines](const std::string& line) { lines.push_back(line); };
    accumulator.Append("left over", sink);
    // Without this the next line would be reported as "left overnext".
    accumulator.Clear();
    accumulator.Append("next\n", sink);
    EXPECT_EQ(lines, std::vector<std::string>{"next"});
}

TEST(RunwrapCommandLine, QuotesTravelAsCharacter174AndComeBack)
{
    const std::string command = "\"C:\\Program Files\\Tools\\make.exe\" -f MingwMakefile cfg=\"MINGW32-Debug\"";
    const std::string line = RunwrapCommandLine("C:\\Velk Builder", 1234, command);
    // The value is beyond a signed char's range, hence the cast; the string holds it as a single
    // byte.
    const std::string q(1, static_cast<char>(174));
    // Only the quotes inside the command are replaced. Those around the path of Runwrap.exe stay
    // real quotes, because the folder holds a blank and the program name must still be told from
    // the arguments.
    EXPECT_EQ(line, "\"C:\\Velk Builder\\Runwrap.exe\" 1234 " + q + "C:\\Program Files\\Tools\\make.exe" + q +
                        " -f MingwMakefile cfg=" + q + "MINGW32-Debug" + q);

    const std::optional<RunwrapRequest> request = ReadRunwrapCommandLine(line);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->stopEvent, 1234u);
    EXPECT_EQ(request->command, command);
}

TEST(RunwrapCommandLine, ReadsWhatTheSystemHandsOverAndRefusesTheIncomplete)
{
    struct Case {
        std::string line;
        bool read;
        std::uint64_t stopEvent;
        std::string command;
    };
    // A request needs a program name, a number and a command that is not empty. Blanks before the
    // number are skipped, while those inside the command are kept, as in "make  all". A quote that
    // is never closed, a missing number or nothing after the number gives no request.
    const std::vector<Case> cases = {
        {"Runwrap.exe 88 make  all", true, 88, "make  all"},
        {"\"C:\\b\\Runwrap.exe\"  7 x", true, 7, "x"},
        {"Runwrap.exe 88", false, 0, ""},
        {"Runwrap.exe 88 ", false, 0, ""},
        {"Runwrap.exe make", false, 0, ""},
        {"\"C:\\b\\Runwrap.exe", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const Case& test : cases) {
        const std::optional<RunwrapRequest> request = ReadRunwrapCommandLine(test.line);
        // Past this check a missing request is an expected refusal, so the comparisons below are
        // simply skipped for it.
        ASSERT_EQ(request.has_value(), test.read) << test.line;
        if (request) {
            EXPECT_EQ(request->stopEvent, test.stopEvent) << test.line;
            EXPECT_EQ(request->command, test.command) << test.line;
        }
    }
}

} // namespace
} // namespace cbuilder
