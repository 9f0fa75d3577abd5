/*
 * Turns Windows key and mouse state into small bit masks; ShiftState asks for the keys itself, the
 * others decode what a mouse message carries.
 */
#include "InputState.h"

namespace velkast::activex {

short ShiftState()
{
    short state = 0;
    // GetKeyState is negative while the key is down; Shift with Alt gives 1 | 4 = 5.
    if (GetKeyState(VK_SHIFT) < 0)
        state |= 1;
    if (GetKeyState(VK_CONTROL) < 0)
        state |= 2;
    if (GetKeyState(VK_MENU) < 0)
        state |= 4;
    return state;
}

short MouseButtons(WPARAM wParam)
{
    short buttons = 0;
    if (wParam & MK_LBUTTON)
        buttons |= 1;
    if (wParam & MK_RBUTTON)
        buttons |= 2;
    if (wParam & MK_MBUTTON)
        buttons |= 4;
    return buttons;
}

short ButtonOf(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        return 1;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        return 2;
    default:
        return 4;
    }
}

} // namespace velkast::activex
