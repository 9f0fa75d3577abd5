/*
 * Has Windows build a dialog from a template in memory, records the client size and each child's
 * rectangle, and destroys the dialog again. A template that gives no window yields a layout with
 * created false, a client size of zero and no items.
 */
#include "DialogLayout.h"

namespace {

// FALSE for every message leaves the handling to the dialog manager.
INT_PTR CALLBACK NoDialogProcedure(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

} // namespace

RECT ChildRect(HWND hWnd)
{
    RECT rect;
    GetWindowRect(hWnd, &rect);
    // The rectangle is passed as two points, its top left and bottom right corners, and goes from
    // screen to parent coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(hWnd), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A dialog's children follow one another in the template's order.
DialogLayout LayOutDialog(const void* pTemplate)
{
    DialogLayout layout;
    layout.created = false;
    layout.client.cx = layout.client.cy = 0;
    const HWND hDialog = CreateDialogIndirectParamA(GetModuleHandleA(0),
                                                    static_cast<LPCDLGTEMPLATEA>(pTemplate), 0, NoDialogProcedure, 0);
    if (!hDialog)
        return layout;
    layout.created = true;
    RECT client;
    GetClientRect(hDialog, &client);
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    layout.client.cx = client.right;
    layout.client.cy = client.bottom;
    for (HWND hChild = GetWindow(hDialog, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        DialogItemLayout item;
        item.id = GetDlgCtrlID(hChild);
        item.rect = ChildRect(hChild);
        layout.items.push_back(item);
    }
    DestroyWindow(hDialog);
    return layout;
}
