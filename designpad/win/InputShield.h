// InputShield: a transparent child window laid over the whole design
// surface, so that clicks and key strokes over hosted controls reach the
// designer. It paints nothing and hands every key and mouse message to the
// surface window.
#pragma once

#include <windows.h>

namespace designpad::win {

class InputShield {
public:
    explicit InputShield(HWND surface);
    ~InputShield();
    InputShield(const InputShield&) = delete;
    InputShield& operator=(const InputShield&) = delete;

    HWND Window() const { return window_; }
    // Covers the given client area of the surface, without repainting.
    void Cover(const RECT& bounds);
    // Above every hosted control's window again.
    void BringToTop();

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
};

} // namespace designpad::win
