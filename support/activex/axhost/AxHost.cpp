// axhost: a small test host. It creates a control by ProgID in a window,
// activates it in place, runs a script of calls by name and input against
// it, and logs the results and the control's events.
//
//   axhost [/design] [/log <file>] [/script <file>] [/show <ms>] <ProgID>
//
// Without /script the commands are read from standard input. /design hosts
// the control with the UserMode ambient false; /show keeps the window up
// for that long after the script (to look at it). The exit code is 0 when
// every command succeeded, 1 when one failed, 2 when the control could not
// be created.
#include "HostLog.h"
#include "ScriptRunner.h"

#include <windows.h>
#include <shellapi.h>

#include <iostream>
#include <sstream>
#include <string>

namespace {

using velkast::activex::axhost::HostLog;
using velkast::activex::axhost::ScriptRunner;

struct Options {
    bool design = false;
    std::wstring logPath;
    std::wstring scriptPath;
    DWORD showMilliseconds = 0;
    std::wstring progId;
};

bool ParseOptions(Options& options)
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int index = 1; index < count; ++index) {
        const std::wstring argument = arguments[index];
        const bool hasValue = index + 1 < count;
        if (argument == L"/design")
            options.design = true;
        else if (argument == L"/log" && hasValue)
            options.logPath = arguments[++index];
        else if (argument == L"/script" && hasValue)
            options.scriptPath = arguments[++index];
        else if (argument == L"/show" && hasValue)
            options.showMilliseconds = static_cast<DWORD>(std::wcstoul(arguments[++index], nullptr, 10));
        else
            options.progId = argument;
    }
    LocalFree(arguments);
    return !options.progId.empty();
}

HWND CreateHostWindow()
{
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"VelkastAxHost";
    RegisterClassExW(&windowClass);
    return CreateWindowExW(0, windowClass.lpszClassName, L"axhost",
                           WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 660, 500, nullptr, nullptr,
                           windowClass.hInstance, nullptr);
}

// The script file's text, read as UTF-8; false when it cannot be read.
bool ReadScript(const std::wstring& path, std::wstring& text)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    CloseHandle(file);
    const int length = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    text.assign(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), length);
    return true;
}

// Runs every line; answers whether all succeeded.
bool RunScript(ScriptRunner& runner, std::wistream& script)
{
    bool allSucceeded = true;
    std::wstring line;
    while (std::getline(script, line)) {
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        allSucceeded = runner.Run(line) && allSucceeded;
    }
    return allSucceeded;
}

} // namespace

int main()
{
    Options options;
    if (!ParseOptions(options)) {
        std::wcerr << L"usage: axhost [/design] [/log <file>] [/script <file>] [/show <ms>] <ProgID>\n";
        return 2;
    }
    if (FAILED(OleInitialize(nullptr)))
        return 2;
    int exitCode = 2;
    {
        HostLog log(options.logPath);
        HWND host = CreateHostWindow();
        RECT client;
        GetClientRect(host, &client);
        InflateRect(&client, -10, -10);
        ScriptRunner runner(log, host, client, options.progId);
        if (log.IsOpen() && runner.Start(!options.design)) {
            bool succeeded = true;
            if (options.scriptPath.empty()) {
                succeeded = RunScript(runner, std::wcin);
            } else {
                std::wstring text;
                std::wistringstream script;
                succeeded = ReadScript(options.scriptPath, text);
                script.str(text);
                succeeded = succeeded && RunScript(runner, script);
            }
            runner.Run(L"wait " + std::to_wstring(options.showMilliseconds));
            runner.Stop();
            log.Line(L"closed");
            exitCode = succeeded ? 0 : 1;
        }
        DestroyWindow(host);
    }
    CoFreeUnusedLibraries();
    OleUninitialize();
    return exitCode;
}
