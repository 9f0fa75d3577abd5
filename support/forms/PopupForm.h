// A borderless window that floats over another window which owns it (a
// child window's top-level window becomes the owner), shown without taking
// the activation and kept off the taskbar: the drop-downs of a menu that the
// program draws itself. Its scale is pixels; it is placed on the screen.
#pragma once

#include "Form.h"

namespace velkast::forms {

class PopupForm : public Form {
public:
    explicit PopupForm(std::wstring name);

    // The window it floats over; the owner goes before it does.
    void SetOwnerWindow(HWND owner);
    HWND OwnerWindow() const { return owner_; }
    // Shows it where it is, leaving the active window active.
    void ShowWithoutActivation();
    // Its top-left corner at a screen point, its size kept.
    void MoveToScreen(POINT corner);
    // Its outer size in pixels.
    void SetPixelSize(int width, int height);

protected:
    HWND CreateFormWindow(DWORD style, DWORD exStyle, RECT place) override;

private:
    HWND owner_ = nullptr;
};

}
