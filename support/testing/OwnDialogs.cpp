#include "OwnDialogs.h"

namespace velkast::testing {

HWND FindOwnBox(const wchar_t* title)
{
    return FindProcessBox(GetCurrentProcessId(), title);
}

HWND FindProcessBox(DWORD process, const wchar_t* title)
{
    for (HWND box = FindWindowW(L"#32770", title); box; box = FindWindowExW(nullptr, box, L"#32770", title)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(box, &owner);
        // A box counts once it shows: its controls are made after the box
        // window itself, and a reader must find them there.
        if (owner == process && IsWindowVisible(box))
            return box;
    }
    return nullptr;
}

} // namespace velkast::testing
