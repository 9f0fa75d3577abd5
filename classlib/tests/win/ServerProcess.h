// A server program that a test starts or that COM started for it: waiting
// for its windows and boxes, and for its end.
#pragma once

#include "UniqueHandle.h"

#include <windows.h>

#include <string>

namespace classlib_test {

class ServerProcess {
public:
    // Starts the command line; Started() tells whether it could.
    static ServerProcess Start(const std::wstring& commandLine);
    // A process that runs already, by its id.
    static ServerProcess Open(DWORD processId);

    bool Started() const { return handle_.Get() != nullptr; }
    DWORD Id() const { return id_; }
    // TRUE when the process ended within the time; its exit code is then
    // ExitCode().
    bool WaitForEnd(DWORD milliseconds) const;
    DWORD ExitCode() const;
    // A visible top-level window of the process, or its message box, with
    // the title; null when none showed within the time.
    HWND WaitForWindow(const wchar_t* title, DWORD milliseconds) const;
    HWND WaitForBox(const wchar_t* title, DWORD milliseconds) const;
    // The image the process runs.
    std::wstring ImagePath() const;

private:
    velkast::win32::UniqueHandle handle_;
    DWORD id_ = 0;
};

// A path as Windows writes it, with backslashes.
std::wstring WindowsPath(std::wstring path);

// The text of a message box.
std::wstring BoxText(HWND box);

// How long a server may take to start or end under a loaded machine.
const DWORD ServerTimeout = 60000;

} // namespace classlib_test
