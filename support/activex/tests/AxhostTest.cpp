// The axhost program, as people and tests use it: it hosts the probe by
// ProgID, runs a script, and logs results and events.
#include "ProbeFixture.h"

#include "Programs.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

const std::wstring axhostPath = AXHOST_EXE;

// The path is built for drive Z: a folder of /data gives Z:/data/probe-session.txt. Without the
// environment variable the folder is ".", which gives a path relative to the current directory of
// that drive. Characters are widened one by one, so only ASCII paths come through unchanged.
std::wstring DataPath(const char* name)
{
    const char* folder = std::getenv("VELKAST_TEST_DATA");
    const std::string path = std::string(folder ? folder : ".") + "/" + name;
    return L"Z:" + std::wstring(path.begin(), path.end());
}

// Runs axhost and answers its exit code; its log's lines go to `lines`.
long RunAxhost(const std::wstring& options, std::vector<std::string>& lines)
{
    const std::wstring log = velkast::testing::MakeTemporaryFolder(L"axhost") + L"\\log.txt";
    const long exitCode =
        velkast::testing::RunProgram(L"\"" + axhostPath + L"\" /log \"" + log + L"\" " + options);
    // The log path is narrowed character by character, so it has to be ASCII. A log that cannot be
    // opened adds no lines, and the callers' comparisons then fail.
    std::ifstream file(std::string(log.begin(), log.end()));
    std::string line;
    while (std::getline(file, line))
        lines.push_back(line);
    return exitCode;
}

} // namespace

TEST_F(ProbeTest, AxhostRunsAScriptAndLogsResultsAndEvents)
{
    std::vector<std::string> lines;
    const long exitCode =
        RunAxhost(L"/script \"" + DataPath("probe-session.txt") + L"\" VelkastTest.ProbeCtrl", lines);
    // The two are the call of Fail and the get of Nonsense.
    EXPECT_EQ(exitCode, 1); // two commands fail on purpose
    // The order matters as much as the text: each typed character logs Typed before KeyPress, and
    // an event raised during a call is logged before that call's own result.
    const std::vector<std::string> expected = {
        "created VelkastTest.ProbeCtrl",
        "activated in place",
        "Caption = \"Probe\"",
        "put Counter ok",
        "Add = 42",
        "Counter = 41",
        "event Changed (1): \"hi there\" 3",
        "RaiseChanged = (empty)",
        "event Typed (2): 1",
        "event KeyPress (-603): 97",
        "event Typed (2): 2",
        "event KeyPress (-603): 98",
        "event Click (-600):",
        "event KeyDown (-602): 65 0",
        "call Fail failed 0x800A03E9 The probe failed on purpose",
        "usermode ok",
        "RunMode = false",
        "usermode ok",
        "RunMode = true",
        "put Caption ok",
        "reload bag ok",
        "Caption = \"persisted\"",
        "put Counter ok",
        "reload stream ok",
        "Counter = -8",
        "get Nonsense failed 0x80020006",
        "closed",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(ProbeTest, AxhostHostsInDesignModeWithoutAWindow)
{
    std::vector<std::string> lines;
    const std::wstring script = velkast::testing::MakeTemporaryFolder(L"axhost") + L"\\design.txt";
    {
        // The inner scope closes the file, so the script is fully written before axhost opens it.
        std::ofstream file(std::string(script.begin(), script.end()));
        file << "get RunMode\nget hWnd\nchars x\n";
    }
    const long exitCode = RunAxhost(L"/design /script \"" + script + L"\" VelkastTest.ProbeCtrl.1", lines);
    EXPECT_EQ(exitCode, 1);
    // Design mode leaves the control without a window, so hWnd reads 0 and chars fails with
    // E_UNEXPECTED, while RunMode can still be read.
    const std::vector<std::string> expected = {
        "created VelkastTest.ProbeCtrl.1",
        "not activated in place (0x80004005)",
        "RunMode = false",
        "hWnd = 0",
        "chars failed 0x8000FFFF",
        "closed",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(ProbeTest, AxhostReportsAClassItCannotCreate)
{
    std::vector<std::string> lines;
    // Exit code 2 means the control could not be created, unlike the 1 that failed script commands
    // give.
    EXPECT_EQ(RunAxhost(L"VelkastTest.NoSuchControl", lines), 2);
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves the digits of the error code open.
    EXPECT_EQ(lines[0].rfind("create VelkastTest.NoSuchControl failed 0x", 0), 0u);
}
