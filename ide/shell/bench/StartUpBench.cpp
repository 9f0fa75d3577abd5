// Times the IDE's start-up and shut-down beside Wine's notepad in the same
// prefix: from the start of the process to its main window shown, and from
// the last answer to a "save changes" question to the end of the process,
// with two changed code windows in the IDE and a changed text in notepad.
// The two programs take turns, so that a busy machine slows both alike, and
// the medians are printed. Exits non-zero when the IDE's main window takes
// more than twice notepad's time to show, or its close more than a second.
// Usage (in the prefix where the IDE's servers are registered):
//   ide_startup_bench <Velkast.exe> <code file> <other code file>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 5;
constexpr double kStartGoal = 2.0;     // times notepad's
constexpr double kCloseGoal = 1000.0;  // milliseconds
constexpr auto kPatience = std::chrono::seconds(60);

double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The first visible top-level window of the process with that class name.
HWND VisibleWindow(DWORD process, const std::wstring& className)
{
    struct Search {
        DWORD process;
        const std::wstring& className;
        HWND found = nullptr;
    } search{process, className};
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(context);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == search.process && IsWindowVisible(window) && ClassOf(window) == search.className) {
                search.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForWindow(DWORD process, const std::wstring& className, HANDLE processHandle)
{
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline && WaitForSingleObject(processHandle, 0) == WAIT_TIMEOUT) {
        if (const HWND window = VisibleWindow(process, className))
            return window;
        Sleep(1);
    }
    return nullptr;
}

struct Program {
    std::wstring commandLine;
    const wchar_t* mainClass;
    const wchar_t* containerClass;  // of the texts' window below the main window, or null
    const wchar_t* textClass;
    std::size_t texts;  // how many the program shows
};

// The windows of the class below parent.
std::vector<HWND> WindowsBelow(HWND parent, const wchar_t* className)
{
    struct Search {
        const wchar_t* className;
        std::vector<HWND> found;
    } search{className, {}};
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM context) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(context);
            if (ClassOf(window) == search.className)
                search.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Waits for the program's text windows (the IDE's code windows open once its
// command line is handled, after the main window shows) and types a
// character into each.
bool ChangeTexts(HWND main, const Program& program)
{
    const auto deadline = Clock::now() + kPatience;
    std::vector<HWND> texts;
    while (Clock::now() < deadline) {
        const HWND container = program.containerClass ? FindWindowExW(main, nullptr, program.containerClass, nullptr) : main;
        texts = container ? WindowsBelow(container, program.textClass) : std::vector<HWND>{};
        if (texts.size() >= program.texts)
            break;
        Sleep(10);
    }
    for (HWND text : texts)
        SendMessageW(text, WM_CHAR, L'x', 1);
    return texts.size() >= program.texts;
}

struct Run {
    double shown = 0;  // milliseconds from the process's start
    double closed = 0; // milliseconds from the last answer to the process's end
    int answers = 0;
    bool ok = false;
};

// Starts the program, waits for its main window, changes its text, closes
// it and answers No to every question it asks.
Run TimeProgram(Program program)
{
    Run run;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    const auto started = Clock::now();
    if (!CreateProcessW(nullptr, program.commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return run;
    const HWND main = WaitForWindow(process.dwProcessId, program.mainClass, process.hProcess);
    run.shown = Milliseconds(started, Clock::now());
    auto answered = Clock::now();
    if (main && ChangeTexts(main, program)) {
        PostMessageW(main, WM_CLOSE, 0, 0);
        const auto deadline = Clock::now() + kPatience;
        while (WaitForSingleObject(process.hProcess, 1) == WAIT_TIMEOUT && Clock::now() < deadline) {
            const HWND question = VisibleWindow(process.dwProcessId, L"#32770");
            if (!question || !GetDlgItem(question, IDNO))
                continue;
            SendMessageW(GetDlgItem(question, IDNO), BM_CLICK, 0, 0);
            answered = Clock::now();
            ++run.answers;
        }
    }
    run.ok = main && WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
    run.closed = Milliseconds(answered, Clock::now());
    if (!run.ok)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
}

// No tip of the day stands in the way of the main window.
void SwitchTipsOff()
{
    const wchar_t off[] = L"0";
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\VB and VBA Program Settings\\Velkast\\Options",
                    L"Show Tips at Startup", REG_SZ, off, sizeof(off));
}

}

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: ide_startup_bench <Velkast.exe> <code file> <other code file>\n");
        return 2;
    }
    SwitchTipsOff();
    const std::wstring ide = std::wstring(L"\"") + argv[1] + L"\" " + argv[2] + L" " + argv[3];
    std::vector<double> notepadShown, notepadClosed, ideShown, ideClosed;
    bool ok = true;
    for (int round = 0; round < kRounds; ++round) {
        const Run notepad = TimeProgram({L"notepad.exe", L"Notepad", nullptr, L"Edit", 1});
        const Run velkast = TimeProgram({ide, L"VelkastMDIForm", L"MDIClient", L"VelkastControlWindow", 2});
        ok = ok && notepad.ok && notepad.answers == 1 && velkast.ok && velkast.answers == 2;
        notepadShown.push_back(notepad.shown);
        notepadClosed.push_back(notepad.closed);
        ideShown.push_back(velkast.shown);
        ideClosed.push_back(velkast.closed);
        std::printf("round %d: shown, closed: notepad %.0f, %.0f ms (%d answers); Velkast %.0f, %.0f ms (%d answers)\n",
                    round + 1, notepad.shown, notepad.closed, notepad.answers, velkast.shown, velkast.closed,
                    velkast.answers);
    }
    const double start = Median(ideShown), close = Median(ideClosed), peer = Median(notepadShown);
    std::printf("main window shown: notepad milliseconds %.0f, Velkast milliseconds %.0f, %.2f times notepad's "
                "(goal: at most %.1f)\n", peer, start, start / peer, kStartGoal);
    std::printf("closed after the last answer: notepad milliseconds %.0f, Velkast milliseconds %.0f (goal: at most "
                "%.0f)\n", Median(notepadClosed), close, kCloseGoal);
    if (!ok)
        std::printf("a run did not show its window, ask its two questions or end\n");
    return ok && start <= kStartGoal * peer && close <= kCloseGoal ? 0 : 1;
}
