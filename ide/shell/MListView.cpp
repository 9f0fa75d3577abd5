// Extended styles of a list view.
#include "MListView.h"

#include <commctrl.h>

namespace velkast::shell {

bool LVSetStyleEx(const forms::Control& lv, long NewStyle, bool NewVal)
{
    const HWND list = lv.hWnd();
    if (!list)
        return false;
    DWORD styles = static_cast<DWORD>(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    styles = NewVal ? (styles | static_cast<DWORD>(NewStyle)) : (styles & ~static_cast<DWORD>(NewStyle));
    return SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(styles)) != 0;
}

}
