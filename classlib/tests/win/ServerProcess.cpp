/*
 * Starts a process or opens a running one, keeps its handle and id, and lets a test wait on it.
 * Windows and boxes are looked for by the id, again and again until one shows or the time is up.
 * The end, the exit code and the image path are asked through the handle, so Started() should be
 * checked first.
 */
#include "ServerProcess.h"

#include "OwnDialogs.h"
#include "ProcessStart.h"

#include <algorithm>

namespace classlib_test {

namespace {

struct WindowSearch {
    DWORD process;
    const wchar_t* title;
    HWND found;
};

// Returning FALSE stops EnumWindows, so the first match wins. A title longer than 255 characters
// is cut and cannot match.
BOOL CALLBACK MatchWindow(HWND window, LPARAM parameter)
{
    WindowSearch& search = *reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (owner == search.process && IsWindowVisible(window) && wcscmp(title, search.title) == 0) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// Polls until the search finds something or the time is up.
template <class Search> HWND WaitFor(Search search, DWORD milliseconds)
{
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 32.
    const DWORD start = GetTickCount();
    for (;;) {
        // Searching comes before the time check, so even a time of 0 gets a search.
        if (HWND found = search())
            return found;
        if (GetTickCount() - start > milliseconds)
            return nullptr;
        Sleep(50);
    }
}

} // namespace

ServerProcess ServerProcess::Start(const std::wstring& commandLine)
{
    ServerProcess server;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!velkast::testing::StartProcess(commandLine, nullptr, startup, process))
        return server;
    CloseHandle(process.hThread);
    server.handle_ = velkast::win32::UniqueHandle(process.hProcess);
    server.id_ = process.dwProcessId;
    return server;
}

ServerProcess ServerProcess::Open(DWORD processId)
{
    ServerProcess server;
    // SYNCHRONIZE is for WaitForEnd, the query right for ExitCode and ImagePath. When opening
    // fails, the id is set all the same and Started() is false.
    server.handle_ = velkast::win32::UniqueHandle(
        OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    server.id_ = processId;
    return server;
}

bool ServerProcess::WaitForEnd(DWORD milliseconds) const
{
    return WaitForSingleObject(handle_.Get(), milliseconds) == WAIT_OBJECT_0;
}

DWORD ServerProcess::ExitCode() const
{
    // This value stays when the query fails, and it is also what a running process reports.
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(handle_.Get(), &code);
    return code;
}

HWND ServerProcess::WaitForWindow(const wchar_t* title, DWORD milliseconds) const
{
    return WaitFor(
        [&] {
            WindowSearch search = {id_, title, nullptr};
            EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
            return search.found;
        },
        milliseconds);
}

HWND ServerProcess::WaitForBox(const wchar_t* title, DWORD milliseconds) const
{
    return WaitFor([&] { return velkast::testing::FindProcessBox(id_, title); }, milliseconds);
}

std::wstring ServerProcess::ImagePath() const
{
    wchar_t path[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    if (!QueryFullProcessImageNameW(handle_.Get(), 0, path, &size))
        return L"";
    return path;
}

std::wstring WindowsPath(std::wstring path)
{
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

std::wstring BoxText(HWND box)
{
    // The text of a message box is its static control 0xFFFF.
    wchar_t text[512] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 512);
    return text;
}

} // namespace classlib_test
