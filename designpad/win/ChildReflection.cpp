// Finding the child window that a notification to the surface belongs to.
#include "ChildReflection.h"

namespace designpad::win {

// The source of the window depends on the message: the first group carries it in lParam, the
// owner-draw and notify messages in a structure that lParam points to. A WM_COMMAND from a menu
// has a zero lParam and so yields null.
HWND ChildReflection::Target(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        return reinterpret_cast<HWND>(lParam);
    case WM_DRAWITEM:
        return lParam ? reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem : nullptr;
    case WM_DELETEITEM:
        return lParam ? reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)->hwndItem : nullptr;
    case WM_COMPAREITEM:
        return lParam ? reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam)->hwndItem : nullptr;
    case WM_NOTIFY:
        return lParam ? reinterpret_cast<const NMHDR*>(lParam)->hwndFrom : nullptr;
    // This message carries only the control's identifier, no window handle, which is why the map
    // is kept.
    case WM_MEASUREITEM: {
        const auto found = children_.find(static_cast<UINT>(wParam));
        return found == children_.end() ? nullptr : found->second;
    }
    // The event is in the low word and the child's identifier in the high word. A later child with
    // the same identifier replaces the earlier entry.
    case WM_PARENTNOTIFY:
        if (LOWORD(wParam) == WM_CREATE)
            children_[HIWORD(wParam)] = reinterpret_cast<HWND>(lParam);
        else if (LOWORD(wParam) == WM_DESTROY)
            children_.erase(HIWORD(wParam));
        return nullptr;
    default:
        return nullptr;
    }
}

} // namespace designpad::win
