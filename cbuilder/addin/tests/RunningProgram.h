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

} // namespace velkast::shell::testing
