// The build console with real processes through Runwrap: its lines in the
// Build pane, the start of the built program after a successful run only,
// the system debugger (a recording program as builder option 11), the debug
// console, and hiding the output window on success.
#include "BuildHost.h"

#include "AnsiText.h"
#include "mdlINIFile.h"

#include "DialogResponder.h"
#include "Programs.h"

#include <windows.h>

#include <filesystem>

namespace cbuilder::win::testing {
namespace {

using Lines = std::vector<std::string>;

// Checks what frmConsole does when a run ends, using short cmd commands in place of make. A test
// sets m_runAfter and the start flags, Run starts the command and pumps messages until Finished,
// and the test then compares the Build pane's lines with what it expects, often along with what
// the started program recorded. Fields and options must be set before Run, since the console acts
// on them when the run ends.
class frmConsoleTest : public BuildHostTest {
protected:
    void SetUp() override
    {
        BuildHostTest::SetUp();
        NewProject("demo.vkp");
    }

    // Runs a command on console as a build command does and waits for its end.
    void Run(const std::string& commandLine)
    {
        // A true left by an earlier run would end the wait at once. An ASSERT that fails in this
        // helper leaves only Run, not the test that called it.
        console_->Finished = false;
        ASSERT_TRUE(console_->console.StartProgram(commandLine, folder_));
        ASSERT_TRUE(WaitForFinish());
    }

    // No recording program wrote anything after a short while.
    bool NothingStarted(const std::string& program)
    {
        // There is no event to wait for when nothing starts, so a wrongly started program gets a
        // second to leave its record.
        Sleep(1000);
        return !RecordOf(program, false);
    }
};

TEST_F(frmConsoleTest, ASuccessfulRunStartsTheProgramFromTheProjectFolderInItsStartFolder)
{
    const std::string program = InstallRecorder("debug\\demo.exe");
    std::filesystem::create_directories(Path("start"));
    console_->m_runAfter = "debug\\demo.exe";
    console_->m_startDir = Path("start");
    console_->m_programArgs = "-x 1";
    // Away from the project folder, so the relative "debug\demo.exe" is found only if the console
    // changes to that folder itself.
    SetCurrentDirectoryA(builderFolder.c_str());

    Run("cmd /c echo built");

    EXPECT_EQ(pane_.lines, (Lines{"Compiling...", "built", "Finish.", "Starting DEBUG\\DEMO.EXE"}));
    EXPECT_EQ(console_->m_runAfter, "");
    const std::optional<Record> record = RecordOf(program);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->folder + "\\", Path("start\\"));
    EXPECT_EQ(record->commandLine, "debug\\demo.exe -x 1");
    // The project folder is now the current folder.
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, current);
    EXPECT_EQ(std::string(current) + "\\", folder_);
}

TEST_F(frmConsoleTest, AFailedBuildReportsItsExitCodeAndStartsNothing)
{
    const std::string program = InstallRecorder("debug\\demo.exe");
    console_->m_runAfter = "debug\\demo.exe";
    Run("cmd /c exit 2");
    EXPECT_EQ(pane_.lines, (Lines{"Compiling...", "Finish.", "Process exit code is 2 - can not start DEBUG\\DEMO.EXE"}));
    EXPECT_EQ(console_->console.ExitCode(), 2);
    // The name is cleared after a failure too, so a later successful run does not start it.
    EXPECT_EQ(console_->m_runAfter, "");
    EXPECT_TRUE(NothingStarted(program));
    EXPECT_TRUE(console_->Finished);
}

TEST_F(frmConsoleTest, EmptyLinesOfTheOutputAreNotPrinted)
{
    // Each "echo." writes an empty line; the two between a and b must leave no trace in the pane.
    Run("cmd /c echo a&echo.&echo.&echo b");
    EXPECT_EQ(pane_.lines, (Lines{"Compiling...", "a", "b", "Finish."}));
}

TEST_F(frmConsoleTest, TheResourceRunnerPrintsItsOwnFrame)
{
    ASSERT_TRUE(console_->rcConsole.StartProgram("cmd /c echo resource.rc", folder_));
    // The resource runner does not set Finished, so the wait watches for its last line instead.
    ASSERT_TRUE(WaitFor([this] { return pane_.IndexOf("Finish.") >= 0; }));
    EXPECT_EQ(pane_.lines, (Lines{"Compiling resource file", "resource.rc", "Finish."}));
    // The build's run is not the resource compiler's.
    EXPECT_FALSE(console_->Finished);
}

TEST_F(frmConsoleTest, TheSystemDebuggerOfOption11StartsOnTheProgramInItsFolder)
{
    // The debugger lies in a folder whose name holds a blank.
    const std::string debugger = InstallRecorder("dbg tools\\dbg.exe");
    SaveOption(library_, OPTION_DEBUGGER, debugger);
    SaveOption(library_, OPTION_DEBUGGERARGS, "-p %PRG%");
    console_->m_runAfter = "debug\\demo.exe";
    console_->m_startSystemDebugger = true;
    console_->m_startWithConsole = true;  // the system debugger is checked first
    // The debugger is started in the program's folder, so that must exist; demo.exe itself need
    // not, as the recorder never opens it.
    std::filesystem::create_directories(Path("debug"));

    Run("cmd /c exit 0");

    // %PRG% becomes the bare file name, which fits because the debugger runs in the debug folder;
    // the debugger's own path is quoted for its blank.
    const std::string line = "\"" + debugger + "\" -p demo.exe";
    ASSERT_EQ(pane_.lines.size(), 3u);
    EXPECT_EQ(pane_.lines[2], "Invoking debugger " + UpperCase(line));
    const std::optional<Record> record = RecordOf(debugger);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->commandLine, line);
    EXPECT_EQ(record->folder + "\\", Path("debug\\"));
}

TEST_F(frmConsoleTest, WithoutADebuggerTheDebugConsoleIsTriedAndItsAbsenceReported)
{
    SaveOption(library_, OPTION_DEBUGGER, std::string());
    console_->m_runAfter = "debug\\demo.exe";
    console_->m_startSystemDebugger = true;
    // Must exist before Run, because the message box opens during it and would otherwise wait for
    // a user.
    velkast::testing::DialogResponder responder(L"");

    Run("cmd /c exit 0");

    EXPECT_EQ(pane_.lines, (Lines{"Compiling...", "Finish.", "Starting DEBUG\\DEMO.EXE via debug console"}));
    const auto boxes = responder.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, L"VelkCBuilder");
    // A failed HRESULT has its top bit set, so only the leading 8 is compared and the other digits
    // may differ.
    EXPECT_EQ(boxes[0].text.rfind(L"Can not create Tracewin program (0x8", 0), 0u) << boxes[0].text;
    EXPECT_EQ(boxes[0].text.back(), L')');
}

TEST_F(frmConsoleTest, TheDebugConsoleStartsTheProgramFoundFromTheProjectFolderOrAsItStands)
{
    ASSERT_EQ(velkast::testing::RegisterServer(TRACEWIN_DLL), 0);
    // The destructor removes the registration even when a failed ASSERT leaves the test early.
    struct Unregister {
        ~Unregister() { velkast::testing::UnregisterServer(TRACEWIN_DLL); }
    } unregister;
    std::filesystem::create_directories(Path("debug"));
    std::filesystem::create_directories(Path("out"));
    console_->m_startWithConsole = true;
    console_->m_startDir = Path("start");
    console_->m_programArgs = "-v";

    console_->m_runAfter = "debug\\demo.exe";
    Run("cmd /c exit 0");
    EXPECT_EQ(pane_.lines.back(), "Starting DEBUG\\DEMO.EXE via debug console");
    EXPECT_EQ(ReadFile(Path("debug\\demo.exe.tracewin.txt")),
              Path("debug\\demo.exe") + "\r\n" + Path("start") + "\r\n-v\r\n");

    const std::string absolute = Path("out\\demo.exe");
    // The first run cleared m_runAfter, so it is set again; an absolute path must reach the debug
    // console unchanged.
    console_->m_runAfter = absolute;
    Run("cmd /c exit 0");
    EXPECT_EQ(ReadFile(absolute + ".tracewin.txt"), absolute + "\r\n" + Path("start") + "\r\n-v\r\n");
}

TEST_F(frmConsoleTest, AProgramThatCannotStartIsReported)
{
    console_->m_runAfter = "missing.exe";
    velkast::testing::DialogResponder responder(L"");
    Run("cmd /c exit 0");
    // The pane shows the name in upper case, while the message box keeps it as it was given.
    EXPECT_EQ(pane_.lines.back(), "Starting MISSING.EXE");
    const auto boxes = responder.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"Can not start 'missing.exe'");
}

TEST_F(frmConsoleTest, CloseOnSuccessHidesTheOutputWindowAfterASuccessfulRunOnly)
{
    SaveOption(library_, OPTION_CLOSEONSUCCESS, std::int16_t{1});
    // Set by hand, because Run goes straight to the runner, without the build command that would
    // show the window.
    pane_.shown = true;
    Run("cmd /c exit 1");
    EXPECT_TRUE(pane_.shown);
    Run("cmd /c exit 0");
    EXPECT_FALSE(pane_.shown);
    EXPECT_EQ(pane_.calls.back(), L"HideOutputWindow");
    EXPECT_EQ(pane_.lines.back(), "Finish.");
}

TEST_F(frmConsoleTest, ExecCmdQuotesAProgramPathWithABlank)
{
    const std::string program = InstallRecorder("my tools\\prog.exe");
    EXPECT_NE(console_->ExecCmd(program, "", "a b"), 0);
    const std::optional<Record> record = RecordOf(program);
    ASSERT_TRUE(record);
    // Only the program is quoted; the arguments are passed on as given.
    EXPECT_EQ(record->commandLine, "\"" + program + "\" a b");
    EXPECT_EQ(console_->ExecCmd(Path("missing.exe"), "", ""), 0);
}

} // namespace
} // namespace cbuilder::win::testing
