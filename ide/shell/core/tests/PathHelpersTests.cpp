// Tables for the shell's path helpers.
#include "PathHelpers.h"

#include <gtest/gtest.h>

using namespace velkast::shell;

TEST(GetFullFileName, AbsoluteNamesAreOnlyUpperCased)
{
    EXPECT_EQ(GetFullFileName("c:\\src\\a.cpp", "d:\\work\\"), "C:\\SRC\\A.CPP");
    EXPECT_EQ(GetFullFileName("\\\\server\\share\\a.h", "d:\\work\\"), "\\\\SERVER\\SHARE\\A.H");
    EXPECT_EQ(GetFullFileName("c:\\p\\..\\a.cpp", "d:\\work\\"), "C:\\P\\..\\A.CPP");
}

TEST(GetFullFileName, RelativeNamesResolveAgainstTheProjectFolder)
{
    struct Case { const char* name; const char* folder; const char* expected; };
    const Case cases[] = {
        {"src\\a.cpp", "d:\\work\\", "D:\\WORK\\SRC\\A.CPP"},
        {"src\\a.cpp", "d:\\work", "D:\\WORK\\SRC\\A.CPP"},
        {"..\\lib\\b.h", "d:\\work\\prj\\", "D:\\WORK\\LIB\\B.H"},
        {".\\x.cpp", "d:\\work\\", "D:\\WORK\\X.CPP"},
        {"\\top.h", "d:\\work\\", "D:\\TOP.H"},
        {"a", "d:\\work\\", "D:\\WORK\\A"},
        {"..\\..\\..\\a", "d:\\work\\", "D:\\A"},
        {"e:", "d:\\work\\", "E:\\"},
        {"a.cpp", "", ""},
        {"a.cpp", "work", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFullFileName(c.name, c.folder), c.expected) << c.name << " in " << c.folder;
}

TEST(ExtractFilename, TableOfNames)
{
    EXPECT_EQ(ExtractFilename("c:\\a.b\\c.d.e", true), "c");
    EXPECT_EQ(ExtractFilename("c:\\a.b\\c.d.e", false), "c.d.e");
    EXPECT_EQ(ExtractFilename("a.tar.gz", true), "a");
    EXPECT_EQ(ExtractFilename("a.tar.gz", false), "a.tar.gz");
    EXPECT_EQ(ExtractFilename("c:\\src\\", false), "");
    EXPECT_EQ(ExtractFilename("", true), "");
}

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
