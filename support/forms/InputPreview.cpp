// Key and mouse events of controls, raised from the message loops before
// the messages reach the controls' windows.
#include "InputPreview.h"

#include "Form.h"
#include "ManualDrag.h"

#include <windowsx.h>

namespace velkast::forms {

namespace {

// Turns raw key and mouse messages into control events and menu shortcuts ahead of normal
// dispatch. PreviewInput gives a manual drag the first look, finds the control through
// Form::FindInputTarget, and then raises the mouse or key handler. Mouse events are only observed
// and still reach the window, while a key handler can swallow its key by setting the code to 0.
// TranslateShortcut works apart from this, on the top-level form instead of the control. Both
// share ShiftState for the modifier keys.
int MouseButton(UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        return vbLeftButton;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        return vbRightButton;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        return vbMiddleButton;
    default:
        return ((wParam & MK_LBUTTON) ? vbLeftButton : 0) | ((wParam & MK_RBUTTON) ? vbRightButton : 0) |
               ((wParam & MK_MBUTTON) ? vbMiddleButton : 0);
    }
}

void RaiseMouse(Form& form, Control& control, const MSG& msg)
{
    // A pointer to the control's handler avoids copying the std::function for each mouse move.
    const std::function<void(int, int, double, double)>* handler = nullptr;
    switch (msg.message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        handler = &control.MouseDown;
        break;
    case WM_MOUSEMOVE:
        handler = &control.MouseMove;
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        handler = &control.MouseUp;
        break;
    default:
        return;
    }
    if (!*handler)
        return;
    // The message's point is relative to the window that got it, which may be a child of the
    // control, so it is mapped to the control before being converted to the form's scale.
    POINT at{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    MapWindowPoints(msg.hwnd, control.hWnd(), &at, 1);
    // Mouse messages carry Shift and Ctrl in wParam but not Alt, which has to be asked for
    // separately.
    const int shift = ((msg.wParam & MK_SHIFT) ? vbShiftMask : 0) | ((msg.wParam & MK_CONTROL) ? vbCtrlMask : 0) |
                      (GetKeyState(VK_MENU) < 0 ? vbAltMask : 0);
    (*handler)(MouseButton(msg.message, msg.wParam), shift, form.PixelsToScaleX(at.x), form.PixelsToScaleY(at.y));
}

}

int ShiftState()
{
    // GetKeyState gives the state as of the message being handled, not of the physical keyboard,
    // and is negative while a key is down.
    return (GetKeyState(VK_SHIFT) < 0 ? vbShiftMask : 0) | (GetKeyState(VK_CONTROL) < 0 ? vbCtrlMask : 0) |
           (GetKeyState(VK_MENU) < 0 ? vbAltMask : 0);
}

std::pair<Form*, Control*> Form::FindInputTarget(HWND window)
{
    // A combo box's edit field is a child of the control itself.
    for (HWND target : {window, GetParent(window)}) {
        // All forms are searched for the window itself before its parent is tried, so an exact
        // match wins. The null check covers a window without a parent.
        for (Form* form : Forms()) {
            if (Control* control = target ? form->FindControl(target) : nullptr)
                return {form, control};
        }
    }
    return {nullptr, nullptr};
}

bool PreviewInput(const MSG& msg)
{
    const bool key = msg.message == WM_KEYDOWN || msg.message == WM_KEYUP || msg.message == WM_CHAR;
    const bool mouse = msg.message >= WM_MOUSEFIRST && msg.message <= WM_MBUTTONUP;
    if (!key && !mouse)
        return false;
    if (ManualDrag::Preview(msg))
        return true;
    const auto [form, control] = Form::FindInputTarget(msg.hwnd);
    if (!form)
        return false;
    if (mouse) {
        RaiseMouse(*form, *control, msg);
        return false;
    }
    int code = static_cast<int>(msg.wParam);
    int shift = ShiftState();
    if (msg.message == WM_CHAR) {
        if (control->KeyPress)
            control->KeyPress(code);
        // A handler that sets the code to 0 cancels the character; the true result keeps the
        // message from being dispatched.
        return code == 0;
    }
    // With KeyPreview on, the form sees the key before the control does, and a key it swallows
    // never reaches the control's KeyDown. Both get the same code and shift variables.
    if (msg.message == WM_KEYDOWN && form->KeyPreview && form->RaiseKeyDown(code, shift))
        return true;
    auto& handler = msg.message == WM_KEYDOWN ? control->KeyDown : control->KeyUp;
    if (handler)
        handler(code, shift);
    return code == 0;
}

bool TranslateShortcut(const MSG& msg)
{
    // Keys pressed with Alt arrive as WM_SYSKEYDOWN, so shortcuts containing Alt need that message
    // too.
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
        return false;
    const HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    const int shift = ShiftState();
    // The modifiers are recoded as accelerator table flags: Ctrl+Shift+S becomes FCONTROL | FSHIFT
    // with the key code of S.
    const BYTE modifiers = static_cast<BYTE>(((shift & vbCtrlMask) ? FCONTROL : 0) |
                                             ((shift & vbShiftMask) ? FSHIFT : 0) | ((shift & vbAltMask) ? FALT : 0));
    for (Form* form : Forms()) {
        if (root && form->hWnd() == root)
            return form->ChooseShortcut(modifiers, static_cast<WORD>(msg.wParam));
    }
    return false;
}

}
