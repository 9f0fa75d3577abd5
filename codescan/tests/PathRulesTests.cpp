// The path rules between stored names and absolute names.
#include "PathRules.h"

#include <gtest/gtest.h>

namespace codescan {
namespace {

// Checks how absolute file names are shortened against a project folder for storing and completed
// again, with each table row run in both directions.
struct PathCase {
    const char* absolute;
    const char* stored;
};

TEST(PathRules, StoredNamesAgainstAProjectFolderAndBack)
{
    const char* project = "C:\\Proj\\";
    // Names beside or above the folder climb with "..\"; Proj2 merely begins like Proj and counts
    // as a neighbour. Other drives and network shares stay absolute.
    const PathCase cases[] = {
        {"C:\\Proj\\main.cpp", "main.cpp"},
        {"C:\\Proj\\src\\a.cpp", "src\\a.cpp"},
        {"C:\\Proj\\src\\deep\\x.h", "src\\deep\\x.h"},
        {"C:\\Other\\b.cpp", "..\\Other\\b.cpp"},
        {"C:\\Proj2\\c.cpp", "..\\Proj2\\c.cpp"},
        {"C:\\c.cpp", "..\\c.cpp"},
        {"D:\\x\\d.cpp", "D:\\x\\d.cpp"},
        {"\\\\server\\share\\e.cpp", "\\\\server\\share\\e.cpp"},
        {"c:\\proj\\lower.cpp", "lower.cpp"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.absolute);
        EXPECT_EQ(MakeRelativePath(c.absolute, project), c.stored);
        // Folders match ignoring case, but the way back takes the project's spelling, so the
        // lower-case row cannot return unchanged and is checked separately below.
        EXPECT_TRUE(MakeAbsolutePath(c.stored, project) == c.absolute ||
                    c.absolute == std::string("c:\\proj\\lower.cpp"));
    }
    EXPECT_EQ(MakeAbsolutePath("lower.cpp", project), "C:\\Proj\\lower.cpp");
}

TEST(PathRules, DeeperProjectFolders)
{
    const char* project = "C:\\Work\\App\\Proj\\";
    EXPECT_EQ(MakeRelativePath("C:\\Work\\Lib\\l.h", project), "..\\..\\Lib\\l.h");
    EXPECT_EQ(MakeAbsolutePath("..\\..\\Lib\\l.h", project), "C:\\Work\\Lib\\l.h");
    // Climbing above the drive's root stops there.
    EXPECT_EQ(MakeAbsolutePath("..\\..\\..\\..\\r.h", project), "C:\\r.h");
}

TEST(PathRules, FolderAndNameParts)
{
    EXPECT_EQ(FolderPart("C:\\Proj\\a.vkp"), "C:\\Proj\\");
    EXPECT_EQ(FileNamePart("C:\\Proj\\a.vkp"), "a.vkp");
    // A bare name has an empty folder part, not a dot.
    EXPECT_EQ(FolderPart("a.vkp"), "");
    EXPECT_EQ(FileNamePart("a.vkp"), "a.vkp");
}

TEST(PathRules, NativeFoldersUseTheSameRules)
{
    EXPECT_EQ(MakeRelativePath("/home/u/proj/src/a.cpp", "/home/u/proj/"), "src/a.cpp");
    // The climb is written with a backslash even here, while the rest keeps its slashes; the way
    // back accepts the mixture.
    EXPECT_EQ(MakeRelativePath("/home/u/lib/b.h", "/home/u/proj/"), "..\\lib/b.h");
    EXPECT_EQ(MakeAbsolutePath("..\\lib/b.h", "/home/u/proj/"), "/home/u/lib/b.h");
    EXPECT_EQ(MakeAbsolutePath("/abs/c.h", "/home/u/proj/"), "/abs/c.h");
}

} // namespace
} // namespace codescan
