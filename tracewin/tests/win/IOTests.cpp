// Tracewin.exe as the builder meets it: registered with "/RegServer" as a
// COM local server and driven by a test client late-bound by name through
// "Tracewin.IO", on MinGW fixture programs in a folder whose name holds a
// blank; its window is read from this process by message.
#include "ConsoleWindow.h"
#include "FixturePrograms.h"

#include "Bstr.h"
#include "ComApartment.h"
#include "DispatchDriver.h"
#include "OwnDialogs.h"
#include "ProcessStart.h"
#include "Programs.h"
#include "RegistryReader.h"
#include "Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

using namespace tracewin::testing;
using velkast::com::DispatchDriver;
using velkast::forms::DeleteSetting;
using velkast::forms::GetSetting;
using velkast::forms::SaveSetting;

namespace {

constexpr wchar_t kClassKey[] = L"CLSID\\{BFFCCCA9-9CBF-11D2-AA22-8C4AE4000000}";
// Compared with the text of the box letter for letter, spelling included.
constexpr wchar_t kQuestion[] = L"Current debuging thread did not finish. Do you want to continue anyway?";

// Binary mode keeps "\r\n" as it stands in the file, which the checks on the log rely on. A file
// that cannot be opened gives an empty string, so those checks fail with an empty log in their
// message.
std::string ReadWhole(const std::wstring& file)
{
    std::ifstream in(std::filesystem::path(file), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A text argument of a late-bound call.
velkast::com::Variant Text(const std::wstring& text)
{
    return velkast::com::Variant(std::wstring_view(text));
}

// The sizes are compared first, because the subtraction would wrap round for a text shorter than
// the end.
bool EndsWith(const std::wstring& text, const std::wstring& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool Holds(const std::wstring& text, const std::wstring& part)
{
    return text.find(part) != std::wstring::npos;
}

// The class is registered once for the suite, while each test has its own COM apartment and
// console object. The console process starts with the first Call and is brought down in TearDown,
// so the next test begins without a window.
class IOTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The registration is shared by the whole suite: a test that removes or redirects it has
        // to register the program again before it returns.
        ASSERT_EQ(velkast::testing::RunProgram(L"\"" TRACEWIN_EXE L"\" /RegServer"), 0);
        folder_ = CopyFixtures(L"tracewin-io");
    }

    static void TearDownTestSuite() { velkast::testing::RunProgram(L"\"" TRACEWIN_EXE L"\" /UnregServer"); }

    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(apartment_.Result()));
        // These are the two sections the tests write to; without the deletion, a log file or child
        // setting of one test would steer the next.
        for (const wchar_t* section : {L"default", L"custom"})
            DeleteSetting(L"Tracewin", section);
        log_ = folder_ + L"run log.txt";
    }

    // Lets go of the console: the window is closed (a run in progress is
    // ended, the question answered), and the process ends.
    void TearDown() override
    {
        // The object is released before the window is closed, since the process stays alive as
        // long as a client holds one.
        console_ = {};
        // Two seconds is enough for a window that is already there, and a test that has closed its
        // own only pays this wait.
        if (const ConsoleWindow window = ConsoleWindow::Find(2000)) {
            const DWORD process = window.ProcessId();
            // A run still in progress asks whether to end it.
            OnWindow question(Box(process), [](HWND box) { AnswerBox(box, IDYES); });
            // Posted, not sent, so that this thread goes on to wait for the process while the
            // window may be asking its question. When no question comes, the destructor of the
            // helper ends its wait.
            PostMessageW(window.Handle(), WM_CLOSE, 0, 0);
            EXPECT_TRUE(ProcessEnds(process));
        }
    }

    // Creates the console object (COM starts the program) and calls a
    // member by name with text arguments.
    HRESULT Call(const wchar_t* member, std::initializer_list<velkast::com::Variant> arguments)
    {
        // The object is created by the first call and kept, so later calls of a test reach the
        // same console. It also lets a test write settings or change the registration before the
        // program starts.
        if (!console_.Object()) {
            const HRESULT created = DispatchDriver::Create(L"Tracewin.IO", console_);
            if (FAILED(created))
                return created;
        }
        return console_.Call(member, arguments);
    }

    // A failed call is recorded without stopping the test, and the result may be an empty window,
    // so callers check it before they use it.
    ConsoleWindow Start(const std::wstring& program, const std::wstring& startupDir = L"",
                        const std::wstring& commandLine = L"")
    {
        EXPECT_EQ(Call(L"StartDebugee_AllArgs", {Text(program), Text(startupDir), Text(commandLine)}), S_OK);
        return ConsoleWindow::Find();
    }

    // A message box of the console's process.
    static std::function<HWND()> Box(DWORD process)
    {
        // The process id is captured by value, because the function outlives this call and is run
        // on the helper's thread.
        return [process] { return velkast::testing::FindProcessBox(process, L"Tracewin"); };
    }

    // The run counts as ended when the exit is the last line of the Events pane: for "Exit process
    // 0x3" the pane has to end in "Event (5) Exit process 0x3\r\n". The same words in a debug
    // string go to the other pane and do not match.
    static bool Ended(const ConsoleWindow& window, const std::wstring& exitLine)
    {
        return WaitFor([&] { return EndsWith(window.Events(), L"Event (5) " + exitLine + L"\r\n"); });
    }

    static std::wstring folder_;
    // Declared before the console object and therefore destroyed after it, so that an object still
    // held is released while COM is initialized.
    velkast::testing::ComApartment apartment_;
    DispatchDriver console_;
    std::wstring log_;
};

std::wstring IOTest::folder_;

} // namespace

// The order matters: the registration made for the suite is checked first, then removed, then made
// again for the tests that follow.
TEST_F(IOTest, TheProgramRegistersItsClassAsALocalServerUnderAQuotedPath)
{
    // The registry holds backslashes, so the path is brought to that form before the comparison,
    // however the build spelled it.
    const std::wstring program = std::filesystem::path(TRACEWIN_EXE).make_preferred().wstring();
    EXPECT_EQ(velkast::testing::ReadClassesRootValue(std::wstring(kClassKey) + L"\\LocalServer32"),
              L"\"" + program + L"\"");
    EXPECT_EQ(velkast::testing::ReadClassesRootValue(L"Tracewin.IO\\CLSID"), L"{BFFCCCA9-9CBF-11D2-AA22-8C4AE4000000}");
    EXPECT_EQ(velkast::testing::ReadClassesRootValue(std::wstring(kClassKey) + L"\\TypeLib"),
              L"{BFFCCCAA-9CBF-11D2-AA22-8C4AE4000000}");
    // The switch is accepted with a dash and in small letters as well.
    ASSERT_EQ(velkast::testing::RunProgram(L"\"" TRACEWIN_EXE L"\" -unregserver"), 0);
    EXPECT_FALSE(velkast::testing::ClassesRootKeyExists(kClassKey));
    EXPECT_FALSE(velkast::testing::ClassesRootKeyExists(L"Tracewin.IO"));
    // The commands register and leave; no console window may remain from them.
    EXPECT_FALSE(ConsoleWindow::Find(1000));
    // The bare word registers too. This run also restores the class that the other tests create by
    // name.
    ASSERT_EQ(velkast::testing::RunProgram(L"\"" TRACEWIN_EXE L"\" REGISTER"), 0);
    EXPECT_TRUE(velkast::testing::ClassesRootKeyExists(kClassKey));
}

TEST_F(IOTest, ARunShowsTheStringsTheEventsAndItsExitAndLogsTheTextsAlone)
{
    // Written before the call, because the run takes its log file from the default section.
    SaveSetting(L"Tracewin", L"default", L"LOGFile", log_);
    const std::wstring program = folder_ + kWriter;
    const ConsoleWindow window = Start(program);
    ASSERT_TRUE(window);
    ASSERT_TRUE(Ended(window, L"Exit process 0x3")) << window.Events();

    // An empty start folder runs the program in its own folder.
    EXPECT_EQ(window.Messages(), L"A string from the program\r\n"
                                 L"A wide string from the program\r\n"
                                 L"Folder: " + folder_.substr(0, folder_.size() - 1) + L"\r\n"
                                 L"Arguments: \r\n"
                                 L"The program's own handler ran\r\n");
    const std::wstring events = window.Events();
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix. The number after "0x" differs between runs and is left out.
    EXPECT_EQ(events.rfind(L"Event (3) Create process 0x", 0), 0u) << events;
    EXPECT_TRUE(Holds(events, L"Event (1) Exception 0xE0000001 at 0x")) << events;
    // Splitting at "\n" leaves the "\r" at the end of a line, which does no harm as only the
    // beginning is looked at.
    std::wistringstream lines(events);
    for (std::wstring line; std::getline(lines, line);)
        EXPECT_EQ(line.rfind(L"Event (", 0), 0u) << line;

    const std::string log = ReadWhole(log_);
    // The time of the run is not known here, so its form is matched: two digits each for the first
    // two parts of the date, four for the last, then the time.
    EXPECT_TRUE(std::regex_search(log, std::regex("^Start debug on \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\r\n"))) << log;
    // The line break in front shows that the strings begin on a line of their own, below the start
    // line.
    EXPECT_NE(log.find("\r\nA string from the program\r\nA wide string from the program\r\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Event ("), std::string::npos);
    // "Exit process 0x3" has 16 characters and the line break 2, which makes the 18. The size is
    // tested first so that the subtraction cannot wrap.
    EXPECT_TRUE(log.size() > 18 && log.compare(log.size() - 18, 18, "Exit process 0x3\r\n") == 0) << log;

    // Polled, because the caption may change back a moment after the exit line has appeared.
    EXPECT_TRUE(WaitFor([&] { return window.Caption() == L"Tracewin"; })) << window.Caption();
}

TEST_F(IOTest, WithoutTracehookTheWindowShowsAndStaysIdle)
{
    // A copy of the program in a folder of its own, registered in its place.
    const std::wstring alone = folder_ + L"without hook\\";
    // Tracewin.exe alone is copied here, so the registered program has no Tracehook.dll beside it.
    std::filesystem::create_directories(std::filesystem::path(alone));
    std::filesystem::copy_file(std::filesystem::path(TRACEWIN_EXE), std::filesystem::path(alone + L"Tracewin.exe"),
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(velkast::testing::RunProgram(L"\"" + alone + L"Tracewin.exe\" /RegServer"), 0);
    const ConsoleWindow window = Start(folder_ + kWriter);
    EXPECT_TRUE(window);
    // That nothing happens cannot be polled for, so a second is allowed in which a started program
    // would have left its traces.
    Sleep(1000);
    EXPECT_EQ(window.Caption(), L"Tracewin");
    EXPECT_EQ(window.Events(), L"");
    EXPECT_EQ(window.Messages(), L"");
    EXPECT_FALSE(ProgramRuns(kWriter));
    // Called by hand so that the copy's process has ended before the usual program is registered
    // again. The test framework calls it once more afterwards; by then there is no object or
    // window left and it does nothing but look for one.
    TearDown();
    ASSERT_EQ(velkast::testing::RunProgram(L"\"" TRACEWIN_EXE L"\" /RegServer"), 0);
}

TEST_F(IOTest, AGivenStartFolderAndParametersReachTheProgram)
{
    const std::wstring other = folder_ + L"other place";
    std::filesystem::create_directories(std::filesystem::path(other));
    // The inner quotes are part of the parameters and have to arrive unchanged, not split or
    // stripped.
    const ConsoleWindow window = Start(folder_ + kWriter, other, L"-x \"y z\"");
    ASSERT_TRUE(window && Ended(window, L"Exit process 0x3")) << window.Events();
    EXPECT_TRUE(Holds(window.Messages(), L"Folder: " + other + L"\r\n")) << window.Messages();
    EXPECT_TRUE(Holds(window.Messages(), L"Arguments: -x \"y z\"\r\n")) << window.Messages();
}

TEST_F(IOTest, ChildrenAreDebuggedOnlyWhenTheConfigurationAsks)
{
    const std::wstring parent = folder_ + kParent;
    SaveSetting(L"Tracewin", L"default", L"DebugChildren", L"0");
    ConsoleWindow window = Start(parent);
    ASSERT_TRUE(window && Ended(window, L"Exit process 0x0")) << window.Events();
    // The child's own string is absent, though the parent did start it.
    EXPECT_EQ(window.Messages(), L"The parent starts its child\r\nThe parent ends\r\n");
    EXPECT_FALSE(Holds(window.Events(), L"End of child process"));

    // The console process of the first run is still held, so this also shows that the setting is
    // read anew for a run.
    SaveSetting(L"Tracewin", L"default", L"DebugChildren", L"1");
    window = Start(parent);
    ASSERT_TRUE(Ended(window, L"Exit process 0x0")) << window.Events();
    // The pane holds the second run alone: the texts of the first are gone, and the child's string
    // stands between the two of its parent.
    EXPECT_EQ(window.Messages(), L"The parent starts its child\r\n"
                                 L"A string from the child, read from its own memory\r\n"
                                 L"The parent ends\r\n");
    const std::wstring events = window.Events();
    // The id of the child changes from run to run and is matched as a pattern, while its exit code
    // 7 is fixed. The wording differs from the exit line of the main program, which is what Ended
    // looks for.
    EXPECT_TRUE(std::regex_search(events, std::wregex(L"Event \\(5\\) End of child process 0x[0-9A-F]+, code 0x7\r\n")))
        << events;
}

TEST_F(IOTest, AProgramThatCannotStartIsReportedInThePaneAndTheLog)
{
    SaveSetting(L"Tracewin", L"default", L"LOGFile", log_);
    const std::wstring missing = folder_ + L"no such program.exe";
    const ConsoleWindow window = Start(missing);
    ASSERT_TRUE(window);
    // The whole pane is compared, so the failure is its single line and no create or exit event
    // accompanies it.
    EXPECT_TRUE(WaitFor([&] { return window.Events() == L"Event (1) Could not start " + missing + L"\r\n"; }))
        << window.Events();
    EXPECT_TRUE(WaitFor([&] { return window.Caption() == L"Tracewin"; }));
    const std::string log = ReadWhole(log_);
    // The log is written in the ANSI code page, so the wide path is converted before it is looked
    // for.
    EXPECT_NE(log.find("\r\nCould not start " + velkast::com::AnsiFromWide(missing) + "\r\n"), std::string::npos) << log;
}

// The program sends "Exit process 0x1" as a debug string and later ends with code 0. The string
// that follows the marker arrives only if the console went on taking events.
TEST_F(IOTest, ADebugStringHoldingTheExitMarkerDoesNotEndTheRun)
{
    const ConsoleWindow window = Start(folder_ + kMarker);
    ASSERT_TRUE(window && Ended(window, L"Exit process 0x0")) << window.Events();
    EXPECT_EQ(window.Messages(), L"Exit process 0x1\r\nStill running after the marker\r\n");
}

TEST_F(IOTest, ASecondCallDuringARunAsksAndOnYesStopsTheRunAndStartsTheNewOne)
{
    const std::wstring waiter = folder_ + kWaiter;
    const ConsoleWindow window = Start(waiter);
    ASSERT_TRUE(window);
    // The first run must be under way before the second call, or there would be nothing to ask
    // about.
    ASSERT_TRUE(WaitFor([&] { return window.Messages() == L"Waiting\r\n"; })) << window.Messages();
    // During a run the caption carries the full path of the program.
    EXPECT_EQ(window.Caption(), L"Tracewin - " + waiter);

    {
        std::wstring question;
        // The helper has to wait before the call is made, because the call does not return while
        // the box is open. The text is declared before the helper, whose destructor joins the
        // thread, so it outlives the thread that writes to it.
        OnWindow no(Box(window.ProcessId()), [&](HWND box) { question = AnswerBox(box, IDNO); });
        // Declining is no error for the client: the call still answers S_OK.
        EXPECT_EQ(Call(L"StartDebugee_AllArgs", {Text(folder_ + kWriter), L"", L""}), S_OK);
        // Done joins the helper's thread, so the text can be read afterwards without a race.
        EXPECT_TRUE(no.Done());
        EXPECT_EQ(question, kQuestion);
    }
    // Gives a run that was started in spite of the No time to show itself before the state is
    // compared with that of before the call.
    Sleep(600);
    EXPECT_EQ(window.Caption(), L"Tracewin - " + waiter);
    EXPECT_EQ(window.Messages(), L"Waiting\r\n");
    EXPECT_TRUE(ProgramRuns(kWaiter));

    {
        std::wstring question;
        OnWindow yes(Box(window.ProcessId()), [&](HWND box) { question = AnswerBox(box, IDYES); });
        EXPECT_EQ(Call(L"StartDebugee_AllArgs", {Text(folder_ + kWriter), L"", L""}), S_OK);
        EXPECT_TRUE(yes.Done());
        EXPECT_EQ(question, kQuestion);
    }
    // The old program has to be gone from the process list, not just detached from the window.
    EXPECT_TRUE(WaitFor([] { return !ProgramRuns(kWaiter); }, 10000));
    ASSERT_TRUE(Ended(window, L"Exit process 0x3")) << window.Events();
    EXPECT_EQ(window.Messages().rfind(L"A string from the program\r\n", 0), 0u) << window.Messages();
    // The create event names its program, so a line left over from the stopped run would show the
    // waiter's file name here.
    EXPECT_FALSE(Holds(window.Events(), L"tracewin_fixture_waiter")) << window.Events();
    EXPECT_TRUE(WaitFor([&] { return window.Caption() == L"Tracewin"; })) << window.Caption();
}

// Two conditions keep the console process alive, a shown window and an object held by a client.
// The test takes them away one after the other and sees the process end only after the second.
TEST_F(IOTest, TwoClientsDriveOneWindowInOneProcessWhichEndsAfterTheLastReleaseWithTheWindowClosed)
{
    const ConsoleWindow window = Start(folder_ + kWriter);
    ASSERT_TRUE(window && Ended(window, L"Exit process 0x3")) << window.Events();
    const DWORD process = window.ProcessId();

    // The client is a process of its own that starts the marker program through the console. Its
    // success is its exit code 0.
    EXPECT_EQ(velkast::testing::RunProgram(L"\"" + folder_ + kClient + L"\" \"" + folder_ + kMarker + L"\""), 0);
    ASSERT_TRUE(Ended(window, L"Exit process 0x0")) << window.Events();
    EXPECT_EQ(window.Messages(), L"Exit process 0x1\r\nStill running after the marker\r\n");
    // A second console process would have brought a window with another handle.
    EXPECT_EQ(ConsoleWindow::Find().Handle(), window.Handle());

    PostMessageW(window.Handle(), WM_CLOSE, 0, 0);
    // While an object is held, closing takes the window off the screen and leaves the process
    // running.
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(window.Handle()); }));
    // This client still holds its object.
    EXPECT_FALSE(ProcessEnds(process, 1500));
    console_ = {};
    EXPECT_TRUE(ProcessEnds(process));
}

// The second argument of StartDebugee names the section, and the parameters come from there
// instead of from the call.
TEST_F(IOTest, ANamedConfigurationIsReadFromItsSectionAndKeepsItsLastProgramThere)
{
    SaveSetting(L"Tracewin", L"custom", L"cmdLine", L"--from-custom");
    SaveSetting(L"Tracewin", L"custom", L"StartupDir", folder_);
    EXPECT_EQ(Call(L"StartDebugee", {Text(folder_ + kWriter), L"custom"}), S_OK);
    const ConsoleWindow window = ConsoleWindow::Find();
    ASSERT_TRUE(window && Ended(window, L"Exit process 0x3")) << window.Events();
    EXPECT_TRUE(Holds(window.Messages(), L"Arguments: --from-custom\r\n")) << window.Messages();
    EXPECT_EQ(GetSetting(L"Tracewin", L"custom", L"LastDebugee"), folder_ + kWriter);

    // The last argument is what GetSetting answers for a missing entry. SetUp deleted the section,
    // so getting it back proves that the run wrote no such entry there.
    EXPECT_EQ(GetSetting(L"Tracewin", L"default", L"LastDebugee", L"<missing>"), L"<missing>");
}

// (The menus of another process cannot be read under Wine: the window
// test chooses them in its own.)
TEST_F(IOTest, StartedAloneTheConsoleShowsItsWindowRunsNothingAndEndsWithIt)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(velkast::testing::StartProcess(L"\"" TRACEWIN_EXE L"\"", nullptr, startup, started));
    // Closing the handles does not end the process; it is found again through its window.
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    const ConsoleWindow window = ConsoleWindow::Find();
    ASSERT_TRUE(window);
    Sleep(1000);
    EXPECT_EQ(window.Caption(), L"Tracewin");
    EXPECT_EQ(window.Events(), L"");
    EXPECT_EQ(window.Messages(), L"");

    const DWORD process = window.ProcessId();
    PostMessageW(window.Handle(), WM_CLOSE, 0, 0);
    // No client holds an object in this test, so closing the window is enough to end the process.
    EXPECT_TRUE(ProcessEnds(process));
}
