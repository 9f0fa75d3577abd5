// The editor in the axhost test host, created by its version-independent
// ProgID, typed into, called by name, with its events logged.
#include "HilitorFixture.h"

#include "Programs.h"

#include <algorithm>
#include <fstream>

namespace {

// The build supplies the host program's path as a macro.
const std::wstring axhostPath = AXHOST_EXE;

// Compares whole lines, so a logged line with anything before or after the expected text does not
// count.
bool Logged(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

TEST_F(HilitorTest, AxhostHostsTheEditorAndLogsItsEvents)
{
    const std::wstring log = velkast::testing::MakeTemporaryFolder(L"hilitor-axhost") + L"\\log.txt";
    // Both paths are quoted so that spaces in them do not split the command line. The exit code is
    // in hand before the log is opened, so the host has finished writing.
    const long exitCode = velkast::testing::RunProgram(L"\"" + axhostPath + L"\" /log \"" + log + L"\" /script \"" +
                                                       DataPath("axhost-session.txt") + L"\" HILITOR.HilitorCtrl");
    EXPECT_EQ(exitCode, 0);
    std::ifstream file(std::string(log.begin(), log.end()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    for (const std::string expected : {
             "created HILITOR.HilitorCtrl",
             "activated in place",
             "event UpdateCursorPos (1): 2 1",
             "event Dirty (4):",
             "event KeyPress (-603): 97",
             "event UpdateCursorPos (1): 3 1",
             "Line = \"ab\"",
             "Dirty = true",
             "LineCount = 1",
             "Init = true",
             "SyntaxMatchCase = true",
             "LineCount = 0",
         })
        EXPECT_TRUE(Logged(lines, expected)) << expected;
    // Two characters were typed, yet Dirty is raised once, because the second finds the text
    // already modified.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "event Dirty (4):"), 1);
}
