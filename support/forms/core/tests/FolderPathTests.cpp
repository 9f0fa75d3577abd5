// The folder list box's path rules, as a table.
#include "FolderPath.h"

#include <gtest/gtest.h>

using namespace velkast::forms;

// Checks the path rules as text alone, so no folder named here has to exist. The two tables run
// through one expectation each and stream their inputs into the failure message, which is what
// tells the failing row.
TEST(FolderPath, DriveOnlyIsALetterAndColonOrADriveListEntry)
{
    EXPECT_TRUE(IsDriveOnly(L"c:"));
    EXPECT_TRUE(IsDriveOnly(L"Q: [DATA]"));
    EXPECT_FALSE(IsDriveOnly(L"c:\\"));
    // After the colon only a space may follow, as in a drive list's entry.
    EXPECT_FALSE(IsDriveOnly(L"c:x"));
    EXPECT_FALSE(IsDriveOnly(L"1:"));
    EXPECT_FALSE(IsDriveOnly(L"c"));
}

TEST(FolderPath, APathIsReadFromTheListsFolder)
{
    struct Case { const wchar_t* folder; const wchar_t* path; const wchar_t* result; };
    // The ".." row shows that paths are joined, not resolved. For "\b" from "\\srv\share\a" the
    // root "\\srv\share\" loses its last backslash before the path is appended, giving
    // "\\srv\share\b".
    const Case cases[] = {
        {L"C:\\work", L"d:\\data", L"d:\\data"},          {L"C:\\work", L"\\windows", L"C:\\windows"},
        {L"C:\\work", L"src", L"C:\\work\\src"},          {L"C:\\", L"src", L"C:\\src"},
        {L"C:\\work", L"..", L"C:\\work\\.."},            {L"C:\\work", L"", L"C:\\work"},
        {L"C:\\work", L"\\\\srv\\share", L"\\\\srv\\share"}, {L"\\\\srv\\share\\a", L"\\b", L"\\\\srv\\share\\b"},
        {L"C:\\work", L"d:", L"d:"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FolderPathFrom(c.folder, c.path), c.result) << c.folder << L" + " << c.path;
}

TEST(FolderPath, WrittenFormHasAnUpperCaseDriveAndABackslashOnlyAtTheRoot)
{
    struct Case { const wchar_t* path; const wchar_t* result; };
    const Case cases[] = {
        {L"c:\\windows\\", L"C:\\windows"}, {L"c:\\", L"C:\\"},        {L"c:", L"C:\\"},
        {L"C:\\Work", L"C:\\Work"},         {L"\\\\srv\\share", L"\\\\srv\\share\\"},
        {L"\\\\srv\\share\\a\\", L"\\\\srv\\share\\a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalFolderPath(c.path), c.result) << c.path;
}

TEST(FolderPath, FoldersAlongAPathStartAtItsRoot)
{
    EXPECT_EQ(FoldersAlong(L"C:\\a\\b"), (std::vector<std::wstring>{L"C:\\", L"C:\\a", L"C:\\a\\b"}));
    EXPECT_EQ(FoldersAlong(L"C:\\"), (std::vector<std::wstring>{L"C:\\"}));
    EXPECT_EQ(FoldersAlong(L"\\\\srv\\share\\a"), (std::vector<std::wstring>{L"\\\\srv\\share\\", L"\\\\srv\\share\\a"}));
    // Without a root there is nowhere to start, so the result is empty rather than an error.
    EXPECT_TRUE(FoldersAlong(L"relative").empty());
    EXPECT_EQ(FolderDisplayName(L"C:\\a\\b"), L"b");
    EXPECT_EQ(FolderDisplayName(L"C:\\"), L"C:\\");
}
