// The child-process runner under Wine, with the probe program in place of
// the outside programs: what it collects of standard output and error, a
// failing program, one that is not found, the working folder, a large
// output, the child's priority, the Path as the only place where a bare
// name is looked for, and the messages that go on while it waits.
#include "ChildProcessRunner.h"

#include "Programs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

namespace {

struct ChildRun {
    std::string output;
    DWORD exitCode = 0;
    BOOL startFailed = FALSE;
};

std::string WithBackslashes(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

const std::string probe = WithBackslashes(CHILD_PROBE_EXE);

ChildRun RunCommand(const std::string& commandLine, const std::string& folder = "")
{
    ChildProcessRunner runner;
    EXPECT_EQ(runner.Start(commandLine.c_str(), folder.c_str()), 0u);
    runner.WaitPumping();
    return {static_cast<const char*>(runner.GetOutput()), runner.GetExitCode(), runner.StartFailed()};
}

std::string Probe(const std::string& arguments)
{
    return "\"" + probe + "\" " + arguments;
}

std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST(ChildProcessRunner, StandardErrorIsCollectedLikeStandardOutput)
{
    const ChildRun run = RunCommand(Probe("stderr \"errors only\""));
    EXPECT_EQ(run.output, "errors only");
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_FALSE(run.startFailed);
}

TEST(ChildProcessRunner, AFailingProgramsOutputEndsWithTheRunnersLine)
{
    const ChildRun run = RunCommand(Probe("fail \"one line\""));
    EXPECT_EQ(run.output, "one line\r\nErrors while building\r\n");
    EXPECT_EQ(run.exitCode, 1u);
    EXPECT_FALSE(run.startFailed);
}

TEST(ChildProcessRunner, AProgramThatIsNotFoundFailsToStart)
{
    for (const std::string& commandLine :
         {std::string("velkast-no-such-program /x"), std::string("\"C:\\no such folder\\program.exe\" /x"), std::string()}) {
        const ChildRun run = RunCommand(commandLine);
        EXPECT_EQ(run.output, "Can not start program - check your PATH variable\r\n") << commandLine;
        EXPECT_EQ(run.exitCode, 2u);
        EXPECT_TRUE(run.startFailed);
    }
}

TEST(ChildProcessRunner, AnEmptyWorkingFolderIsTheCurrentOne)
{
    const std::string first = Narrow(velkast::testing::MakeTemporaryFolder(L"runner-current"));
    const std::string second = Narrow(velkast::testing::MakeTemporaryFolder(L"runner-given"));
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    ASSERT_TRUE(SetCurrentDirectoryA(first.c_str()));
    const ChildRun current = RunCommand(Probe("folder"));
    const ChildRun given = RunCommand(Probe("folder"), second);
    SetCurrentDirectoryA(previous);
    EXPECT_EQ(Lower(current.output), Lower(first));
    EXPECT_EQ(Lower(given.output), Lower(second));
}

TEST(ChildProcessRunner, FiveMegabytesAreCollectedWhole)
{
    const long size = 5 * 1024 * 1024;
    const ChildRun run = RunCommand(Probe("bytes " + std::to_string(size)));
    ASSERT_EQ(run.output.size(), static_cast<std::size_t>(size));
    std::string expected(size, '\0');
    for (long i = 0; i < size; ++i)
        expected[i] = static_cast<char>('a' + i % 26);
    EXPECT_TRUE(run.output == expected);
    EXPECT_EQ(run.exitCode, 0u);
}

// The child runs at normal priority: a compiler in the realtime class could
// freeze the machine. Wine starts every process at normal priority whatever
// class CreateProcess is given, so only Windows itself can fail this.
TEST(ChildProcessRunner, TheChildRunsAtNormalPriority)
{
    EXPECT_EQ(RunCommand(Probe("priority")).output, "0x20");
}

// A bare name is looked for on the Path alone: a program of that name in
// the current or the working folder is not run.
TEST(ChildProcessRunner, ABareNameIsLookedForOnThePathAlone)
{
    const std::string folder = Narrow(velkast::testing::MakeTemporaryFolder(L"runner-path"));
    ASSERT_TRUE(CopyFileA(probe.c_str(), (folder + "\\velkprobe.exe").c_str(), FALSE));
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    SetCurrentDirectoryA(folder.c_str());
    const ChildRun planted = RunCommand("velkprobe folder", folder);
    char path[32767];
    GetEnvironmentVariableA("PATH", path, sizeof(path));
    SetEnvironmentVariableA("PATH", (std::string(path) + ";" + folder).c_str());
    const ChildRun onPath = RunCommand("velkprobe folder", folder);
    SetEnvironmentVariableA("PATH", path);
    SetCurrentDirectoryA(previous);
    EXPECT_EQ(planted.output, "Can not start program - check your PATH variable\r\n");
    EXPECT_TRUE(planted.startFailed);
    EXPECT_EQ(Lower(onPath.output), Lower(folder));
    EXPECT_EQ(onPath.exitCode, 0u);
}

int ticks = 0;

LRESULT CALLBACK CountingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER)
        ++ticks;
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(ChildProcessRunner, AWindowsTimerKeepsFiringDuringTheWait)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = CountingWindowProc;
    windowClass.hInstance = GetModuleHandleA(0);
    windowClass.lpszClassName = "RunnerTestWindow";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA("RunnerTestWindow", "timer", WS_OVERLAPPED, 0, 0, 100, 100, 0, 0,
                                GetModuleHandleA(0), 0);
    ASSERT_TRUE(window);
    ticks = 0;
    SetTimer(window, 1, 20, 0);
    const ChildRun run = RunCommand(Probe("sleep 1500"));
    KillTimer(window, 1);
    DestroyWindow(window);
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_GE(ticks, 5);
}

// No message comes while the child runs, and the wait still ends when it
// does; a WM_QUIT taken from the queue on the way is there again after.
TEST(ChildProcessRunner, TheWaitEndsWhenNoMessageComes)
{
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    }
    const DWORD thread = GetCurrentThreadId();
    std::atomic<bool> done{false};
    std::atomic<bool> rescued{false};
    std::thread watchdog([&] {
        for (int i = 0; i < 600 && !done; ++i)
            Sleep(100);
        if (!done) {
            rescued = true;
            PostThreadMessageA(thread, WM_APP, 0, 0);
        }
    });
    PostQuitMessage(7);
    const ChildRun run = RunCommand(Probe("sleep 300"));
    done = true;
    watchdog.join();
    EXPECT_FALSE(rescued);
    EXPECT_EQ(run.exitCode, 0u);
    ASSERT_TRUE(PeekMessageA(&msg, 0, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
}

} // namespace
