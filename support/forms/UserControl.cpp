// The composite control: its parts created with it, its resize, and the
// focus entering and leaving it, seen on every part's window.
#include "UserControl.h"

#include "Form.h"
#include "Screen.h"

#include <commctrl.h>

namespace velkast::forms {

namespace {

constexpr UINT_PTR kFocusWatch = 0x55434657;  // one subclass id for every part

// Posted to the control's window when the focus moved on one of its windows:
// the control looks where the focus is once the move is over. Posting keeps
// the part's own handling of the focus whole, and nothing of the control is
// called while its parts are being destroyed.
UINT FocusMovedMessage()
{
    static const UINT message = RegisterWindowMessageW(L"VelkastUserControlFocusMoved");
    return message;
}

}

void UserControl::AfterCreate()
{
    PictureBox::AfterCreate();
    Form& form = *Parent();
    for (ControlLayout line : Parts()) {
        if (!line.container)
            line.container = this;
        // The layout is in twips; the form places controls in its own scale.
        line.left = form.PixelsToScaleX(Screen::PixelsX(line.left));
        line.top = form.PixelsToScaleY(Screen::PixelsY(line.top));
        line.width = form.PixelsToScaleX(Screen::PixelsX(line.width));
        line.height = form.PixelsToScaleY(Screen::PixelsY(line.height));
        form.LoadControl(line);
        WatchFocus(line.control->hWnd());
    }
    UserControl_Resize();
}

void UserControl::WatchFocus(HWND part)
{
    if (!part)
        return;
    SetWindowSubclass(part, PartProcedure, kFocusWatch, reinterpret_cast<DWORD_PTR>(hWnd()));
    // A combo box's edit field has the focus rather than the combo box.
    for (HWND inner = GetWindow(part, GW_CHILD); inner; inner = GetWindow(inner, GW_HWNDNEXT))
        WatchFocus(inner);
}

double UserControl::ScaleWidth() const
{
    RECT client{};
    GetClientRect(hWnd(), &client);
    return Screen::TwipsX(client.right);
}

double UserControl::ScaleHeight() const
{
    RECT client{};
    GetClientRect(hWnd(), &client);
    return Screen::TwipsY(client.bottom);
}

void UserControl::PlacePart(Control& part, double left, double top, double width, double height)
{
    if (part.hWnd())
        MoveWindow(part.hWnd(), Screen::PixelsX(left), Screen::PixelsY(top), Screen::PixelsX(width),
                   Screen::PixelsY(height), TRUE);
}

bool UserControl::Contains(HWND window) const
{
    return window && hWnd() && (window == hWnd() || IsChild(hWnd(), window));
}

bool UserControl::HasFocus() const
{
    return Contains(GetFocus());
}

void UserControl::FocusMoved()
{
    const bool inside = HasFocus();
    if (inside == focusInside_)
        return;
    focusInside_ = inside;
    if (inside)
        UserControl_EnterFocus();
    else
        UserControl_ExitFocus();
}

LRESULT CALLBACK UserControl::PartProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR control)
{
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS)
        PostMessageW(reinterpret_cast<HWND>(control), FocusMovedMessage(), 0, 0);
    else if (message == WM_NCDESTROY)
        RemoveWindowSubclass(hwnd, PartProcedure, kFocusWatch);
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT UserControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == FocusMovedMessage()) {
        FocusMoved();
        return 0;
    }
    switch (message) {
    case WM_SIZE:
        UserControl_Resize();
        return PictureBox::WindowProc(message, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        PostMessageW(hWnd(), FocusMovedMessage(), 0, 0);
        return 0;
    default:
        return PictureBox::WindowProc(message, wParam, lParam);
    }
}

}
