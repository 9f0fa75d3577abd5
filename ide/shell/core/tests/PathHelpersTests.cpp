// Tables for the shell's path helpers.
#include "PathHelpers.h"

#include <gtest/gtest.h>

using namespace velkast::shell;

// A root alone is no full name: "c:a" passes because a character follows the colon, while "c:" and
// two bare backslashes fail. A single leading backslash, as in "\top.h", does not count as a root.
TEST(IsFullFileName, DrivesAndNetworkPathsAreFullNames)
{
    for (const char* name : {"c:\\src\\a.cpp", "\\\\server\\share\\a.h", "c:a", "d:\\"})
        EXPECT_TRUE(IsFullFileName(name)) << name;
    for (const char* name : {"src\\a.cpp", "c:", "\\top.h", "a", "", "\\\\"})
        EXPECT_FALSE(IsFullFileName(name)) << name;
}

// The extension starts at the first dot of the file name, not the last, so "c.d.e" shortens to
// "c". The dot in the folder "a.b" has no part in it.
TEST(ExtractFilename, TableOfNames)
{
    EXPECT_EQ(ExtractFilename("c:\\a.b\\c.d.e", true), "c");
    EXPECT_EQ(ExtractFilename("c:\\a.b\\c.d.e", false), "c.d.e");
    EXPECT_EQ(ExtractFilename("a.tar.gz", true), "a");
    EXPECT_EQ(ExtractFilename("a.tar.gz", false), "a.tar.gz");
    EXPECT_EQ(ExtractFilename("c:\\src\\", false), "");
    EXPECT_EQ(ExtractFilename("", true), "");
}

// The path keeps its closing backslash, so joining it to the file name gives the input back.
TEST(ExtractPath, TableOfNames)
{
    EXPECT_EQ(ExtractPath("c:\\src\\a.cpp"), "c:\\src\\");
    EXPECT_EQ(ExtractPath("a.cpp"), "");
    EXPECT_EQ(ExtractPath("c:\\src\\"), "c:\\src\\");
    EXPECT_EQ(ExtractPath("\\a"), "\\");
    EXPECT_EQ(ExtractPath(""), "");
}

TEST(RelativePath, TableOfPaths)
{
    struct Case { const char* input; const char* path; const char* expected; };
    // Only whole folders count as shared: "c:\px" and "c:\p" meet at "c:\", hence "..\px\b.cpp".
    // Leaving x, y and z takes three "..\" steps. The drive letter compares exactly, so "C:"
    // against "c:" returns the input unchanged.
    const Case cases[] = {
        {"c:\\p\\src\\a.cpp", "c:\\p\\prj.vkp", "src\\a.cpp"},
        {"c:\\px\\b.cpp", "c:\\p\\prj.vkp", "..\\px\\b.cpp"},
        {"c:\\p\\src\\", "c:\\p\\", "src\\"},
        {"c:\\p\\", "c:\\p\\", ""},
        {"d:\\x\\", "c:\\p\\", "d:\\x\\"},
        {"C:\\p\\src\\", "c:\\p\\", "C:\\p\\src\\"},
        {"c:\\work2\\", "c:\\work\\", "..\\work2\\"},
        {"c:\\a\\b\\c.h", "c:\\x\\y\\z\\prj.vkp", "..\\..\\..\\a\\b\\c.h"},
        {"c:\\p\\", "c:\\p\\src\\", "..\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RelativePath(c.input, c.path), c.expected) << c.input << " against " << c.path;
}
