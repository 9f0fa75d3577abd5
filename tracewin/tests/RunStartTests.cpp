// How a run starts its program, and the path rules it uses.
#include "PathRules.h"
#include "RunStart.h"

#include <gtest/gtest.h>

using namespace tracewin;

// The third program already starts with a quote and must not get a second pair. Quotes inside the
// parameters pass through untouched, and empty parameters leave no blank at the end.
TEST(RunStart, APathWithABlankIsQuotedAndTheParametersFollowAsGiven)
{
    const struct {
        const wchar_t *program, *parameters, *line;
    } cases[] = {
        {L"C:\\My Projects\\app.exe", L"", L"\"C:\\My Projects\\app.exe\""},
        {L"C:\\My Projects\\app.exe", L"-v \"a b\"", L"\"C:\\My Projects\\app.exe\" -v \"a b\""},
        {L"\"C:\\My Projects\\app.exe\"", L"-v", L"\"C:\\My Projects\\app.exe\" -v"},
        {L"C:\\tools\\app.exe", L"", L"C:\\tools\\app.exe"},
        {L"C:\\tools\\app.exe", L"one two", L"C:\\tools\\app.exe one two"},
        {L"app.exe", L"", L"app.exe"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(ExecCommandLine(entry.program, entry.parameters), entry.line);
}

// The folder taken from the program keeps its trailing backslash, while a start folder that is set
// comes back exactly as given.
TEST(RunStart, AnEmptyStartFolderRunsTheProgramInItsOwnFolder)
{
    EXPECT_EQ(RunFolder(L"", L"C:\\My Projects\\debug\\app.exe"), L"C:\\My Projects\\debug\\");
    EXPECT_EQ(RunFolder(L"D:\\work", L"C:\\My Projects\\debug\\app.exe"), L"D:\\work");
    // A bare name leaves the folder to the console's own.
    EXPECT_EQ(RunFolder(L"", L"app.exe"), L"");
}

// Both values share 0x10 for the new console and 0x20 for normal priority; only the low bits
// differ, 1 with children and 2 without.
TEST(RunStart, ChildrenAreDebuggedOnlyWhenAsked)
{
    EXPECT_EQ(CreationFlags(true), 0x31u);
    EXPECT_EQ(CreationFlags(false), 0x32u);
}

// The extension is cut at the first dot, so "app.tar.gz" becomes "app" and not "app.tar". A path
// that ends in a backslash has an empty filename, and of two trailing backslashes only one is
// taken off.
TEST(PathRules, ThePartsOfAPathAroundItsLastBackslash)
{
    EXPECT_EQ(ExtractPath(L"C:\\a b\\c\\app.exe"), L"C:\\a b\\c\\");
    EXPECT_EQ(ExtractPath(L"app.exe"), L"");
    EXPECT_EQ(ExtractPath(L"C:\\"), L"C:\\");
    EXPECT_EQ(ExtractFilename(L"C:\\a b\\c\\app.tar.gz", false), L"app.tar.gz");
    EXPECT_EQ(ExtractFilename(L"C:\\a b\\c\\app.tar.gz", true), L"app");
    EXPECT_EQ(ExtractFilename(L"app.exe", false), L"app.exe");
    EXPECT_EQ(ExtractFilename(L"C:\\folder\\", false), L"");
    EXPECT_EQ(WithoutTrailingBackslash(L"C:\\work\\"), L"C:\\work");
    EXPECT_EQ(WithoutTrailingBackslash(L"C:\\work\\\\"), L"C:\\work\\");
    EXPECT_EQ(WithoutTrailingBackslash(L"C:\\work"), L"C:\\work");
    EXPECT_EQ(WithoutTrailingBackslash(L""), L"");
}
