// The program a test built and started, seen from outside as the user sees
// it: its top-level window found by caption.
#pragma once

#include <windows.h>

#include <string>

namespace velkast::shell::testing {

// A shown top-level window of that caption; null when none shows.
inline HWND WindowCaptioned(const std::wstring& caption)
{
    HWND window = FindWindowW(nullptr, caption.c_str());
    return window && IsWindowVisible(window) ? window : nullptr;
}

// The same, only when another process shows it: the built program, not a
// window of the IDE that happens to bear its caption.
inline HWND ProgramWindowCaptioned(const std::wstring& caption)
{
    HWND window = WindowCaptioned(caption);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return window && process != GetCurrentProcessId() ? window : nullptr;
}

} // namespace velkast::shell::testing
