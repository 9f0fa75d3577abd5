// Tables for splitting the command line and rebuilding names with blanks.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <set>

using namespace velkast::shell;

namespace {

// The returned check owns its set, so it stays valid after the caller's set is gone. Names compare
// exactly, with their case, which lets the table show when a name was changed to lower case.
FileExistsCheck FilesThatExist(std::set<std::string> files)
{
    return [files = std::move(files)](const std::string& name) { return files.count(name) > 0; };
}

}

TEST(SplitCommandLine, BlanksAndTabsSeparateAndQuotesStay)
{
    // Element 0 is an empty placeholder, present even for an empty line, so the arguments count
    // from 1.
    EXPECT_EQ(SplitCommandLine(""), std::vector<std::string>{""});
    EXPECT_EQ(SplitCommandLine("  a\t\tb  "), (std::vector<std::string>{"", "a", "b"}));
    EXPECT_EQ(SplitCommandLine("\"c:\\my file.cpp\""),
        (std::vector<std::string>{"", "\"c:\\my", "file.cpp\""}));
}

TEST(SplitCommandLine, OnlyTheFirstMaxArgsAreKept)
{
    // Ten arguments are kept by default, so the size is 11 with the placeholder, and "11" and "12"
    // are dropped.
    const auto args = SplitCommandLine("1 2 3 4 5 6 7 8 9 10 11 12");
    ASSERT_EQ(args.size(), 11u);
    EXPECT_EQ(args[10], "10");
    EXPECT_EQ(SplitCommandLine("a b c", 2).size(), 3u);
}

TEST(PlanCommandLine, Table)
{
    struct Case {
        const char* text;
        std::set<std::string> files;
        std::vector<std::pair<std::string, bool>> expected;
    };
    // The splitter breaks names at blanks, so pieces are joined again until a file exists: "c:\x"
    // and "y\b.h" become one name. In "c:\no such c.h" the unfinished name takes in c.h, which is
    // then not opened by itself. A missing .vkp is still opened as a project, a missing .cpp is
    // dropped. Quotes count as part of the name.
    const Case cases[] = {
        {"c:\\my projects\\demo.vkp", {"c:\\my projects\\demo.vkp"}, {{"c:\\my projects\\demo.vkp", true}}},
        {"C:\\SRC\\A.CPP", {"c:\\src\\a.cpp"}, {{"c:\\src\\a.cpp", false}}},
        {"\"c:\\a.cpp\"", {"c:\\a.cpp"}, {}},
        {"\"c:\\a.cpp\"", {"\"c:\\a.cpp\""}, {{"\"c:\\a.cpp\"", false}}},
        {"c:\\missing.vkp", {}, {{"c:\\missing.vkp", true}}},
        {"c:\\missing.cpp", {}, {}},
        {"a.cpp c:\\x y\\b.h c.h", {"a.cpp", "c:\\x y\\b.h", "c.h"},
            {{"a.cpp", false}, {"c:\\x y\\b.h", false}, {"c.h", false}}},
        {"c:\\no such c.h", {"c.h"}, {}},
        {"/work/My Projects/Demo.VKP", {"/work/My Projects/Demo.VKP"}, {{"/work/My Projects/Demo.VKP", true}}},
        {"/home/Ann/A.cpp", {"/home/Ann/A.cpp"}, {{"/home/Ann/A.cpp", false}}},
        {"/home/Ann/A.cpp", {"/home/ann/a.cpp"}, {}},
        {"1 2 3 4 5 6 7 8 9 10 11", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
            {{"1", false}, {"2", false}, {"3", false}, {"4", false}, {"5", false},
             {"6", false}, {"7", false}, {"8", false}, {"9", false}, {"10", false}}},
    };
    for (const Case& c : cases) {
        const CommandLinePlan plan = PlanCommandLine(c.text, FilesThatExist(c.files));
        EXPECT_FALSE(plan.noArguments) << c.text;
        std::vector<std::pair<std::string, bool>> got;
        for (const CommandLineOpen& open : plan.opens)
            got.emplace_back(open.name, open.project);
        // The vectors compare in order, so the files must also open in the order they were typed.
        EXPECT_EQ(got, c.expected) << c.text;
    }
}

TEST(PlanCommandLine, NoArgumentsRegistersTheAssociation)
{
    // A line of blanks counts as having no arguments, although splitting it still leaves the
    // placeholder.
    EXPECT_TRUE(PlanCommandLine("   ", FilesThatExist({})).noArguments);
    EXPECT_TRUE(PlanCommandLine("", FilesThatExist({})).noArguments);
}
