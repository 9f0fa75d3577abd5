// DialogCloser: while it lives, closes every top-level dialog made on this
// thread (a modal frame returns at once) and counts them.
#pragma once

#include <windows.h>

#include <string>

namespace designpad::test {

class DialogCloser {
public:
    DialogCloser()
        : hook_(SetWindowsHookExW(WH_CBT, &Hook, nullptr, GetCurrentThreadId()))
    {
        made = 0;
    }
    ~DialogCloser() { UnhookWindowsHookEx(hook_); }

    static inline int made = 0;

private:
    static bool IsTopLevelDialog(const CREATESTRUCTW& creation)
    {
        constexpr ATOM dialogClass = 32770;
        const bool dialog = IS_INTRESOURCE(creation.lpszClass) ? LOWORD(creation.lpszClass) == dialogClass
                                                                : std::wstring(creation.lpszClass) == L"#32770";
        return dialog && !(creation.style & WS_CHILD);
    }

    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_CREATEWND && IsTopLevelDialog(*reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs)) {
            ++made;
            PostMessageW(reinterpret_cast<HWND>(wParam), WM_CLOSE, 0, 0);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HHOOK hook_;
};

} // namespace designpad::test
