// What the tests that drive the wizard's window from a second thread share:
// finding a child window and waiting without running messages.
#pragma once

#include <windows.h>

#include <cwchar>
#include <functional>

namespace tabulo::testing {

// The first child, through every level, of the class or with the caption
// (either may be null).
inline HWND FindChild(HWND window, const wchar_t* className, const wchar_t* caption)
{
    struct Search {
        const wchar_t* className;
        const wchar_t* caption;
        HWND found = nullptr;
    } search{className, caption};
    EnumChildWindows(window, [](HWND child, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        wchar_t text[128] = {}, kind[64] = {};
        GetWindowTextW(child, text, 128);
        GetClassNameW(child, kind, 64);
        if ((s->className && _wcsicmp(kind, s->className) == 0) || (s->caption && wcscmp(text, s->caption) == 0)) {
            s->found = child;
            return FALSE;
        }
        return TRUE;
    }, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Waits up to twenty seconds for the condition, for a thread whose windows
// are not the ones it waits on.
inline bool WaitFor(const std::function<bool()>& condition)
{
    for (int tries = 0; tries < 400; ++tries) {
        if (condition())
            return true;
        Sleep(50);
    }
    return false;
}

} // namespace tabulo::testing
