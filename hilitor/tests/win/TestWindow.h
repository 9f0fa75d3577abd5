// A hidden top-level window for tests that need one: the clipboard's owner,
// the caret's window.
#pragma once

#include <windows.h>

namespace velkast::hilitor::testing {

class TestWindow {
public:
    TestWindow()
        : window_(CreateWindowExW(0, L"STATIC", L"hilitor test", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr))
    {
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    ~TestWindow() { DestroyWindow(window_); }

    HWND Get() const { return window_; }

private:
    HWND window_;
};

}  // namespace velkast::hilitor::testing
