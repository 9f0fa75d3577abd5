// Tables for the folder browser's start folder and answer.
#include "FolderChoice.h"

#include <gtest/gtest.h>

using namespace velkast::shell;

// Pins three text steps of choosing a folder: the start folder is cut into an upper-cased drive
// and a path, the drive is looked up among the list entries, and the answer is closed with a
// backslash. The drive keeps its colon, the form in which the lookup takes it.
TEST(FolderChoice, InitDirSplitsAtItsFirstColon)
{
    struct Case { const wchar_t* initDir; const wchar_t* drive; const wchar_t* path; };
    const Case cases[] = {
        {L"c:\\windows", L"C:", L"\\windows"}, {L"\\work", L"", L"\\work"}, {L"", L"", L""},
        {L"d:", L"D:", L""},                   {L"ab:c:x", L"AB:", L"c:x"},
    };
    for (const Case& c : cases) {
        const InitDirParts parts = SplitInitDir(c.initDir);
        EXPECT_EQ(parts.drive, c.drive) << c.initDir;
        EXPECT_EQ(parts.path, c.path) << c.initDir;
    }
}

TEST(FolderChoice, DriveMatchIsOnTheBeginningInUpperCase)
{
    const std::vector<std::wstring> drives = {L"a: [floppy]", L"c: [system]", L"z: [/]"};
    EXPECT_EQ(FindDriveEntry(drives, L"C:"), 1);
    EXPECT_EQ(FindDriveEntry(drives, L"A:"), 0);
    EXPECT_EQ(FindDriveEntry(drives, L"Q:"), -1);
    EXPECT_EQ(FindDriveEntry(drives, L""), -1);
    // An entry shorter than the drive sought cannot match: "c" does not begin with "C:".
    EXPECT_EQ(FindDriveEntry({L"c"}, L"C:"), -1);
}

TEST(FolderChoice, AnswerEndsInOneBackslash)
{
    EXPECT_EQ(FolderWithBackslash(L"C:\\windows"), L"C:\\windows\\");
    EXPECT_EQ(FolderWithBackslash(L"C:\\"), L"C:\\");
}
