// The class-tree control's events: key, mouse and click messages of either
// tree view are raised as the control's own events, their arguments passed
// by reference as the event interface declares them.
#include "TreeView.h"

#include "InputState.h"

#include <windowsx.h>

namespace codescan::win {

using velkast::activex::ButtonOf;
using velkast::activex::MouseButtons;
using velkast::activex::ShiftState;

namespace {

enum TreeViewEvent : DISPID {
    KeyDownEvent = 1,
    KeyPressEvent = 2,
    KeyUpEvent = 3,
    MouseDownEvent = 4,
    MouseMoveEvent = 5,
    MouseUpEvent = 6,
    ClickEvent = 7,
    DblClickEvent = 8,
};

constexpr UINT_PTR EventSubclassId = 0x4353;

} // namespace

void TreeView::ForwardViewEvents(bool forward)
{
    for (HWND view : {window_->ClassViewWindow(), window_->FileViewWindow()}) {
        if (forward)
            SetWindowSubclass(view, &TreeView::ViewProcedure, EventSubclassId, reinterpret_cast<DWORD_PTR>(this));
        else
            RemoveWindowSubclass(view, &TreeView::ViewProcedure, EventSubclassId);
    }
}

LRESULT CALLBACK TreeView::ViewProcedure(HWND view, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR data)
{
    // The view handles the message first, so that a tooltip change is raised
    // before the mouse move that caused it.
    const LRESULT result = DefSubclassProc(view, message, wParam, lParam);
    auto* tree = reinterpret_cast<TreeView*>(data);
    tree->RaiseViewEvent(message, wParam, lParam);
    tree->RaiseReleaseTakenByTheView(view, message, lParam);
    return result;
}

// A tree view follows a pressed button in a loop of its own until the button
// is released or the mouse starts a drag, and takes the release out of the
// queue: the view never gets it. The press of a click is thus over, its
// button up again, when the view comes back; the control raises the release
// then, as a user's click raises it, so that MouseUp and Click come before
// the double-click's DblClick. A drag leaves the button down, and its
// release comes to the view as usual; so does a release still waiting in
// the queue.
void TreeView::RaiseReleaseTakenByTheView(HWND view, UINT message, LPARAM lParam)
{
    const UINT release = message == WM_LBUTTONDOWN ? WM_LBUTTONUP : message == WM_RBUTTONDOWN ? WM_RBUTTONUP : 0;
    if (release == 0)
        return;
    const int button = release == WM_LBUTTONUP ? VK_LBUTTON : VK_RBUTTON;
    MSG pending;
    if ((GetKeyState(button) & 0x8000) || PeekMessageW(&pending, view, release, release, PM_NOREMOVE))
        return;
    RaiseViewEvent(release, 0, lParam);
}

void TreeView::RaiseViewEvent(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        RaiseKeyEvent(KeyDownEvent, wParam);
        break;
    case WM_KEYUP:
        RaiseKeyEvent(KeyUpEvent, wParam);
        break;
    case WM_CHAR: {
        short keyAscii = static_cast<short>(wParam);
        VARIANT argument;
        argument.vt = VT_I2 | VT_BYREF;
        argument.piVal = &keyAscii;
        FireEventRaw(KeyPressEvent, &argument, 1);
        break;
    }
    case WM_MOUSEMOVE:
        RaiseMouseEvent(MouseMoveEvent, MouseButtons(wParam), lParam);
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        RaiseMouseEvent(MouseDownEvent, ButtonOf(message), lParam);
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        RaiseMouseEvent(MouseUpEvent, ButtonOf(message), lParam);
        if (message == WM_LBUTTONUP)
            FireEvent(ClickEvent);
        break;
    case WM_LBUTTONDBLCLK:
        FireEvent(DblClickEvent);
        break;
    default:
        break;
    }
}

void TreeView::RaiseKeyEvent(DISPID id, WPARAM virtualKey)
{
    short keyCode = static_cast<short>(virtualKey);
    short shift = ShiftState();
    // Laid out last first, each by reference.
    VARIANT arguments[2];
    arguments[1].vt = VT_I2 | VT_BYREF;
    arguments[1].piVal = &keyCode;
    arguments[0].vt = VT_I2 | VT_BYREF;
    arguments[0].piVal = &shift;
    FireEventRaw(id, arguments, 2);
}

void TreeView::RaiseMouseEvent(DISPID id, short button, LPARAM position)
{
    short shift = ShiftState();
    float x = static_cast<float>(GET_X_LPARAM(position));
    float y = static_cast<float>(GET_Y_LPARAM(position));
    VARIANT arguments[4];
    arguments[3].vt = VT_I2 | VT_BYREF;
    arguments[3].piVal = &button;
    arguments[2].vt = VT_I2 | VT_BYREF;
    arguments[2].piVal = &shift;
    arguments[1].vt = VT_R4 | VT_BYREF;
    arguments[1].pfltVal = &x;
    arguments[0].vt = VT_R4 | VT_BYREF;
    arguments[0].pfltVal = &y;
    FireEventRaw(id, arguments, 4);
}

} // namespace codescan::win
