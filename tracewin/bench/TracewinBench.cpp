// The debug console's speed: the fixture program that writes 20,000 debug
// strings, run under Tracewin.exe with a log file and timed from the call
// that starts it until its last string shows in the Messages pane, beside
// the same program under a bare loop of WaitForDebugEvent and
// ContinueDebugEvent. Prints both times and their ratio (goal: no more than
// 1.5), and between them the time of the console's worker alone: a loop of
// Tracehook's WaitForEvent, which reads each string from the program. It
// registers Tracewin.exe as its tests do and unregisters it after.
//
//     scripts/wine-exec build/win/wineprefix build/win/tracewin/bench/tracewin_bench.exe
#include "ConsoleWindow.h"

#include "DispatchDriver.h"
#include "Programs.h"
#include "Settings.h"

#include <windows.h>
#include <ole2.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

const std::wstring kProgram = std::wstring(FIXTURE_DIR) + L"\\tracewin_fixture_many.exe";
constexpr wchar_t kLastLine[] = L"String 20000\r\n";

double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// Starts the program under the debugging interface as the console does;
// answers its process id, 0 when it could not be started.
DWORD StartUnderDebugger()
{
    std::wstring line = L"\"" + kProgram + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0x32, nullptr, nullptr, &startup, &process))
        return 0;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return process.dwProcessId;
}

// The program under the debugging interface, each event continued at
// once; answers the strings it wrote.
int BareLoop()
{
    const DWORD processId = StartUnderDebugger();
    if (processId == 0)
        return -1;
    int strings = 0;
    for (;;) {
        DEBUG_EVENT event{};
        if (!WaitForDebugEvent(&event, INFINITE))
            break;
        strings += event.dwDebugEventCode == OUTPUT_DEBUG_STRING_EVENT ? 1 : 0;
        const bool breakpoint = event.dwDebugEventCode == EXCEPTION_DEBUG_EVENT &&
                                event.u.Exception.ExceptionRecord.ExceptionCode == EXCEPTION_BREAKPOINT;
        ContinueDebugEvent(event.dwProcessId, event.dwThreadId,
                           event.dwDebugEventCode != EXCEPTION_DEBUG_EVENT || breakpoint ? DBG_CONTINUE
                                                                                          : DBG_EXCEPTION_NOT_HANDLED);
        if (event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT && event.dwProcessId == processId)
            break;
    }
    return strings;
}

// The loop of the console's worker without its window: Tracehook's
// WaitForEvent until the program's exit; answers the strings it gave.
int TracehookLoop()
{
    const HMODULE tracehook = LoadLibraryW(TRACEHOOK_DLL);
    using WaitForEvent = long(WINAPI*)(long, long, char*, long*);
    using SetTimeout = void(WINAPI*)(long);
    const auto wait = reinterpret_cast<WaitForEvent>(reinterpret_cast<void*>(GetProcAddress(tracehook, "WaitForEvent")));
    const auto setTimeout = reinterpret_cast<SetTimeout>(reinterpret_cast<void*>(GetProcAddress(tracehook, "SetTimeout")));
    if (!wait || !setTimeout)
        return -1;
    setTimeout(100);
    const DWORD processId = StartUnderDebugger();
    if (processId == 0)
        return -1;
    std::string text(16384, '\0');
    int strings = 0;
    for (;;) {
        long code = 0;
        const long length = wait(static_cast<long>(processId), 8192, text.data(), &code);
        strings += length > 0 && code == OUTPUT_DEBUG_STRING_EVENT ? 1 : 0;
        if (length > 0 && code == EXIT_PROCESS_DEBUG_EVENT && text.rfind("Exit process 0x", 0) == 0)
            break;
    }
    return strings;
}

// Seconds until the last string shows under the console; negative when it
// did not within two minutes.
double UnderTracewin(const std::wstring& log)
{
    velkast::forms::DeleteSetting(L"Tracewin", L"default");
    velkast::forms::SaveSetting(L"Tracewin", L"default", L"LOGFile", log);
    velkast::com::DispatchDriver console;
    if (FAILED(velkast::com::DispatchDriver::Create(L"Tracewin.IO", console)))
        return -1;
    const Clock::time_point start = Clock::now();
    console.Call(L"StartDebugee_AllArgs", {velkast::com::Variant(std::wstring_view(kProgram)), L"", L""});
    const tracewin::testing::ConsoleWindow window = tracewin::testing::ConsoleWindow::Find();
    const bool shown = window && tracewin::testing::WaitFor([&] {
        const std::wstring messages = window.Messages();
        return messages.size() >= std::size(kLastLine) - 1 &&
               messages.compare(messages.size() - (std::size(kLastLine) - 1), std::wstring::npos, kLastLine) == 0;
    }, 120000);
    const double seconds = Seconds(Clock::now() - start);
    if (window) {
        const DWORD process = window.ProcessId();
        PostMessageW(window.Handle(), WM_CLOSE, 0, 0);
        console = {};
        tracewin::testing::ProcessEnds(process);
    }
    velkast::forms::DeleteSetting(L"Tracewin", L"default");
    return shown ? seconds : -1;
}

} // namespace

int main()
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    if (velkast::testing::RunProgram(L"\"" TRACEWIN_EXE L"\" /RegServer") != 0) {
        std::printf("Tracewin.exe did not register\n");
        return 1;
    }
    const std::wstring log = velkast::testing::MakeTemporaryFolder(L"tracewin-bench") + L"\\run.log";

    Clock::time_point start = Clock::now();
    const int strings = BareLoop();
    const double bare = Seconds(Clock::now() - start);
    start = Clock::now();
    const int hookStrings = TracehookLoop();
    const double hook = Seconds(Clock::now() - start);
    const double console = UnderTracewin(log);

    velkast::testing::RunProgram(L"\"" TRACEWIN_EXE L"\" /UnregServer");
    CoUninitialize();
    std::printf("20,000 debug strings (%d seen by the bare loop)\n", strings);
    std::printf("  bare WaitForDebugEvent/ContinueDebugEvent loop: %7.2f s\n", bare);
    std::printf("  Tracehook's WaitForEvent alone (%d strings):  %7.2f s (%.2f)\n", hookStrings, hook, hook / bare);
    if (console < 0) {
        std::printf("  Tracewin with a log, to the last line shown:   did not finish\n");
        return 1;
    }
    std::printf("  Tracewin with a log, to the last line shown:   %7.2f s\n", console);
    std::printf("  ratio: %.2f (goal: no more than 1.5)\n", console / bare);
    return 0;
}
